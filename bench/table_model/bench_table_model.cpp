// What a user waits for on a table page of 10 columns (with time stamps), next to a plain libpq
// read (PQexec) of the same statement: a real CustomTableView, offscreen, over Model, with the
// view's own sort (column 0 descending) and a soft filter set. Kinds of read, each in rounds
// that alternate with the plain read, the first side alternating too:
//   first load      a page opens into the empty page area: the page is made, clears the model and
//                   reads;
//   first load, cold  the same with nothing kept from earlier reads (the model's spare memory and
//                   the heap given back), beside a plain read with no previous result and its heap
//                   given back;
//   page switch     what a user waits for when they open another page: the page shown, with its
//                   rows, is torn down as the shell's loader does it (hidden, deleted later),
//                   and a new page is made that clears the model and reads; the plain read
//                   frees its previous result and reads the new one;
//   page pushed     another page pushed over the page shown, as a page stack does: the page
//                   shown is hidden and kept, and the new one clears the model and reads;
//   all changed     a refresh in which every row changed (one cell each);
//   one changed     a refresh in which one row changed;
//   unchanged       a refresh in which nothing changed (nothing is handed to the GUI thread).
// Before these, what the cells cost: the shown table lets go of its rows and lays a screen of
// them out again from the rows the model holds, until the first frame drawn, with its own cells
// and with cells of one text each (the GUI thread's CPU and the wall time, per-round ratios).
// A page that opens (the first four) costs from the page's start until the first frame drawn
// with its rows (wall); a refresh until the view has swapped the new rows in, its redraw
// afterwards in neither side; both until the result replaced is freed (CPU). The
// plain read keeps its previous result until the new one is complete and frees it afterwards, in
// its CPU but not its wall time; a round's figure is the cheaper of two plain reads in a row (on a
// worker thread glibc lands every second large result in fresh pages). Each side is counted on
// both ends of its connection: the process's CPU (all threads; the GUI thread's share printed
// apart), the CPU of the catalogue backend that served it (/proc/<pid>/schedstat), their sum, and
// the wall time, as per-round ratios. While a side is measured the GUI thread only waits, in its
// event loop or blocked: nothing of the benchmark runs on it inside the window, and no watching
// timer. The GUI thread's longest block is measured in rounds of their own, under a 1-ms timer,
// the frame after the swap included, beside an unchanged refresh (no GUI work) as the machine's
// noise. Each size reads a table of its own, whole, whichever other sizes are asked. The heap runs
// with glibc's own thresholds and the refresh pool with its own thread settings, as in ksm.
// Memory is the resident size over that of the view shown without rows and nothing kept for
// later reads: after a first load, at the peak of each kind of refresh and between refreshes,
// and the plain read's own (its previous and its new result, nothing of the model).
// After each size, a page opened in a fresh process (logged in, the window shown, nothing read)
// until its rows are drawn, beside a fresh process that connects and reads with PQexec, in
// alternating rounds; each child meters itself and its backends as above.
//   bench_table_model [rows ...]    (default 100000 1000000, at most 5000000; runs its own
//                                    PostgreSQL cluster)
#include "builtinnames.h"
#include "cpu.h"
#include "guiconfig.h"
#include "model.h"
#include "poolhandoff.h"
#include "qml_test_setup.h"
#include "rounds.h"
#include "rowmemory.h"
#include "session.h"
#include "universalmodel.h"
#include "utils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <libpq-fe.h>
#include <malloc.h>
#include <sys/resource.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

const int kMaxRows = 5000000;

QString envValue(const QString& file, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

bool run(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(KSM_SOURCE_DIR "/sim/catalogue/pg-cluster"), args);
    p.waitForFinished(600000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

long minorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The machine's load, as uptime shows it.
std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + ", " + five + ", " + fifteen;
}

// What one read cost, on both ends of the connection.
struct Cost
{
    double client = 0, server = 0, wall = 0; // seconds
    double gui = 0;                          // the GUI thread's CPU, seconds
    double faults = 0;                       // the client's minor page faults
};

// Meters one read: the process's CPU, the CPU of the backends that served it, the wall time, the
// page faults. The backends are listed before the window opens and again after it closed, so one
// that a refresh thread opened meanwhile counts whole.
class CostMeter
{
public:
    using Backends = std::function<std::vector<int>()>;
    explicit CostMeter(Backends backends) : mBackends(std::move(backends))
    {
        for (int pid : mBackends())
            mStart[pid] = ksbench::peerCpuNs(pid);
        mFaults = minorFaults();
        mGui = threadCpuNs();
        mClient = ksbench::selfCpuNs();
        mWall.start();
    }
    void wallDone() { mWallNs = mWall.nsecsElapsed(); }
    Cost done()
    {
        Cost c;
        c.client = (ksbench::selfCpuNs() - mClient) / 1e9;
        c.gui = (threadCpuNs() - mGui) / 1e9;
        c.wall = (mWallNs ? mWallNs : mWall.nsecsElapsed()) / 1e9;
        c.faults = double(minorFaults() - mFaults);
        qint64 ns = 0;
        // A backend gone meanwhile (a finished client's) served none of this read.
        for (auto& [pid, start] : mStart)
            if (const qint64 now = ksbench::peerCpuNs(pid))
                ns += now - start;
        for (int pid : mBackends())
            if (!mStart.count(pid))
                ns += ksbench::peerCpuNs(pid);
        c.server = ns / 1e9;
        return c;
    }

private:
    Backends mBackends;
    std::map<int, qint64> mStart;
    QElapsedTimer mWall;
    qint64 mClient = 0, mGui = 0, mWallNs = 0;
    long mFaults = 0;
};

// Resident and peak resident bytes of the process (VmRSS, VmHWM).
qint64 residentBytes(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atoll(line.c_str() + n + 1) * 1024;
    return 0;
}

// Starts the peak over from the current resident size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Waits for the model's refreshes and for what they handed the pool threads to free. The
// refresh pool's threads stay, with their connections, as they do in ksm.
void waitForPools(Model& model)
{
    model.waitForRefreshes();
    ksm::waitForPool(*QThreadPool::globalInstance());
}

// Frees, besides, what the heap and the model keep for later reads.
void dropKeptMemory(Model& model)
{
    waitForPools(model);
    ResultData::releaseSpareMemory();
    malloc_trim(0);
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        spin(5);
    return done();
}

// The longest time the GUI thread went without turning its event loop, under a 1-ms timer: as
// wall time (what a user sees, a loaded machine's scheduling included) and as the thread's own
// CPU within that gap (the work done there in one go). Runs only in rounds of its own.
struct StallMeter
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0, lastCpu = 0, longestCpu = 0;
    StallMeter()
    {
        timer.setInterval(1);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    }
    void tick()
    {
        const qint64 now = clock.nsecsElapsed(), cpu = threadCpuNs();
        if (now - last > longest) {
            longest = now - last;
            longestCpu = cpu - lastCpu;
        }
        last = now;
        lastCpu = cpu;
    }
    void start()
    {
        clock.start();
        last = longest = longestCpu = 0;
        lastCpu = threadCpuNs();
        timer.start();
    }
    void stop()
    {
        timer.stop();
        tick();
    }
};

// The shown table's rows let go of and laid out again from the rows the model holds, with the
// given cell, until the first frame drawn after: the GUI thread's CPU and the wall time, ms.
struct LayoutCost
{
    double gui = 0, wall = 0;
};

// An event loop that ends at the next frame drawn, or when `giveUp` fires, counting the frames.
struct FrameLoop
{
    QEventLoop loop;
    QTimer giveUp;
    int frames = 0;
    explicit FrameLoop(QQuickWindow& view)
    {
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [this] {
            ++frames;
            loop.quit();
        });
    }
};

LayoutCost layOutRows(QQuickView& view, QObject* table, const QVariant& cell)
{
    table->setProperty("__cleared", false);
    table->setProperty("itemDelegate", cell);
    spin(100); // the rows torn down and that frame drawn
    FrameLoop waiting(view);
    QEventLoop& loop = waiting.loop;
    QTimer& giveUp = waiting.giveUp;
    int& frames = waiting.frames;
    QElapsedTimer wall;
    const qint64 cpu = threadCpuNs();
    wall.start();
    table->setProperty("__cleared", true);
    giveUp.start(60000);
    while (frames == 0 && giveUp.isActive())
        loop.exec();
    LayoutCost c;
    c.gui = (threadCpuNs() - cpu) / 1e6;
    c.wall = wall.nsecsElapsed() / 1e6;
    if (frames == 0)
        std::fprintf(stderr, "rows laid out: no frame within the time allowed\n");
    return c;
}

void exec(PGconn* conn, const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    PQclear(r);
}

enum Kind { FirstLoad, ColdLoad, PageSwitch, PagePushed, AllChanged, OneChanged, Unchanged, Kinds };
const char* const kindNames[Kinds] = {"first load",       "first load, cold", "page switch", "page pushed",
                                      "all rows changed", "one row changed",  "unchanged"};

// A page opens: the user waits until its rows are drawn, not only until they are handed over.
bool opensPage(Kind kind)
{
    return kind == FirstLoad || kind == ColdLoad || kind == PageSwitch || kind == PagePushed;
}

// A plain read on a thread of its own while the GUI thread waits, blocked.
class PlainRead
{
public:
    explicit PlainRead(PGconn* conn, QByteArray query) : mConn(conn), mQuery(std::move(query))
    {
        mPool.setMaxThreadCount(1);
        mPool.setExpiryTimeout(-1);
    }
    ~PlainRead() { PQclear(mPrevious); }

    // Keeps the previous result until the new one is complete, then frees it (not in the wall
    // time); touches every cell, as a reader of the rows would.
    Cost read()
    {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        const int pid = PQbackendPID(mConn);
        CostMeter cost([pid] { return std::vector<int>{pid}; });
        mPool.start([&] {
            PGresult* r = PQexec(mConn, mQuery.constData());
            size_t bytes = 0;
            for (int row = 0; row < PQntuples(r); ++row)
                for (int c = 0; c < PQnfields(r); ++c)
                    bytes += PQgetlength(r, row, c) + static_cast<unsigned char>(PQgetvalue(r, row, c)[0]);
            if (bytes)
                cost.wallDone();
            PQclear(mPrevious);
            mPrevious = r;
            mRawBytes = PQresultMemorySize(r);
            std::lock_guard<std::mutex> lock(m);
            done = true;
            cv.notify_one();
        });
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return done; });
        Cost c = cost.done();
        return c;
    }
    // A read with nothing kept from before: no previous result, the heap given back.
    Cost coldRead()
    {
        release();
        malloc_trim(0);
        return read();
    }
    // The cheaper of two reads in a row: on a worker thread glibc's heap lands every second
    // read of a large result in fresh pages, which the plain read does not have to pay.
    Cost cheaperOfTwo()
    {
        const Cost a = read(), b = read();
        return a.client + a.server <= b.client + b.server ? a : b;
    }
    void release()
    {
        PQclear(mPrevious);
        mPrevious = nullptr;
    }
    size_t rawBytes() const { return mRawBytes; }

private:
    PGconn* mConn;
    QByteArray mQuery;
    QThreadPool mPool;
    PGresult* mPrevious = nullptr;
    size_t mRawBytes = 0;
};

QString tableOf(int rows)
{
    return QStringLiteral("bench_rows_%1").arg(rows);
}

QString selectOf(int rows)
{
    return QStringLiteral("SELECT id, name, host, state, size, amount + (SELECT bump FROM bench_bump) AS "
                          "amount, created, updated, note, flag FROM %1")
        .arg(tableOf(rows));
}

// Turns the loop until done() and, for a page that opens, until the first frame drawn after its
// rows came (`framesAtRows`: the frames drawn when they came); false when the time allowed ran
// out. A page made in steps may have drawn its rows before it was handed over.
bool untilDrawn(QEventLoop& loop, QTimer& giveUp, const std::function<bool()>& done, const int& frames,
                bool drawn, const int& framesAtRows)
{
    giveUp.start(300000);
    while (!done() && giveUp.isActive())
        loop.exec();
    while (drawn && frames <= framesAtRows && giveUp.isActive())
        loop.exec();
    const bool inTime = giveUp.isActive();
    giveUp.stop();
    return inTime;
}

// The model's backends: every client backend but those given (the benchmark's own); listed on
// the calling thread outside the window.
CostMeter::Backends backendsBut(PGconn* conn, const QString& others)
{
    const QByteArray list = QStringLiteral("SELECT pid FROM pg_stat_activity WHERE backend_type = "
                                           "'client backend' AND pid NOT IN (pg_backend_pid()%1)")
                                .arg(others.isEmpty() ? QString() : QStringLiteral(", ") + others)
                                .toUtf8();
    return [conn, list] {
        std::vector<int> pids;
        PGresult* r = PQexec(conn, list.constData());
        for (int i = 0; i < PQntuples(r); ++i)
            pids.push_back(std::atoi(PQgetvalue(r, i, 0)));
        PQclear(r);
        return pids;
    };
}

ksbench::Spread field(const std::vector<Cost>& costs, double Cost::*member, double scale)
{
    std::vector<double> v;
    for (const Cost& c : costs)
        v.push_back(c.*member * scale);
    return ksbench::spread(v);
}

// Ours beside the plain read, round by round: CPU on each end, their sum, the wall time.
void printVersus(const char* name, const std::vector<Cost>& ours, const std::vector<Cost>& plain,
                 const char* target)
{
    std::vector<double> client, server, sum, wall;
    for (size_t i = 0; i < ours.size(); ++i) {
        const Cost& o = ours[i];
        const Cost& r = plain[i];
        client.push_back(o.client / r.client);
        server.push_back(o.server / r.server);
        sum.push_back((o.client + o.server) / (r.client + r.server));
        wall.push_back(o.wall / r.wall);
    }
    std::printf(
        "  %s: client CPU median %.1f ms (plain read %.1f), server %.1f ms (%.1f), wall %.1f ms (%.1f); "
        "per round / plain read of the same round:\n",
        name, field(ours, &Cost::client, 1e3).median, field(plain, &Cost::client, 1e3).median,
        field(ours, &Cost::server, 1e3).median, field(plain, &Cost::server, 1e3).median,
        field(ours, &Cost::wall, 1e3).median, field(plain, &Cost::wall, 1e3).median);
    ksbench::printSpread("  client CPU", ksbench::spread(client), "x", "");
    ksbench::printSpread("  server CPU", ksbench::spread(server), "x", "");
    ksbench::printSpread("  client + server CPU", ksbench::spread(sum), "x", target);
    ksbench::printSpread("  wall", ksbench::spread(wall), "x", target);
    ksbench::printSpread("  page faults", field(ours, &Cost::faults, 1), "", "(minor)");
    ksbench::printSpread("  GUI thread CPU", field(ours, &Cost::gui, 1e3), " ms", "(within the client CPU)");
}

// One table size: the view loaded over the model, then the rounds.
// `conn` makes the changes and lists the model's backends; `reading` serves the plain read alone.
bool measure(QQmlEngine* engine, Model& model, PGconn* conn, PGconn* reading, int rows)
{
    const QString table = tableOf(rows);
    const QString select = selectOf(rows);
    engine->rootContext()->setContextProperty(QStringLiteral("BenchSelect"), select);
    QQuickView view(engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/BenchPage.qml")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "%s\n", qPrintable(view.errors().value(0).toString()));
        return false;
    }
    view.show();
    QAbstractItemModel* proxy = model.getModel();
    QQuickItem* page = view.rootObject();
    // The table the page area shows now, and whether it holds all its rows.
    auto loaded = [page, proxy, rows] {
        QObject* table = page->property("table").value<QObject*>();
        return table && table->property("modelIsLoaded").toBool() && proxy->rowCount() == rows;
    };
    if (!waitUntil(loaded, 300000)) {
        std::fprintf(stderr, "the view did not load %d rows\n", rows);
        return false;
    }
    // A soft filter that keeps every row: the most work for the filter and the view.
    model.setSoftFilter(2, QStringLiteral("ORG"));
    spin(50);

    // A screen of rows laid out again, the table's own cells beside one-text cells, in rounds
    // after a warm-up, the first side alternating; the table keeps its own cells afterwards.
    std::vector<double> layoutOwn, layoutPlain, layoutGui, layoutWall;
    {
        QObject* table = page->property("table").value<QObject*>();
        const QVariant own = table->property("itemDelegate"), plainCell = page->property("plainCell");
        for (int round = -1; round < ksbench::rounds(); ++round) {
            LayoutCost o, p;
            if (round % 2 == 0) {
                o = layOutRows(view, table, own);
                p = layOutRows(view, table, plainCell);
            } else {
                p = layOutRows(view, table, plainCell);
                o = layOutRows(view, table, own);
            }
            if (round < 0)
                continue;
            layoutOwn.push_back(o.gui);
            layoutPlain.push_back(p.gui);
            layoutGui.push_back(o.gui / p.gui);
            layoutWall.push_back(o.wall / p.wall);
        }
        layOutRows(view, table, own);
    }
    const std::string layoutLoad = loadAverage();

    int swaps = 0;
    // Ends the wait the moment the swap is told.
    QEventLoop swapLoop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &swapLoop, &QEventLoop::quit);
    // A swap resets the proxy or tells it changed cells.
    int frames = 0, framesAtRows = 0;
    auto swapped = [&swaps, &swapLoop, &frames, &framesAtRows] {
        ++swaps;
        framesAtRows = frames;
        swapLoop.quit();
    };
    // Tied to the loop, so the next table size's model signals no longer reach this one's.
    QObject::connect(proxy, &QAbstractItemModel::modelReset, &swapLoop, swapped);
    QObject::connect(proxy, &QAbstractItemModel::rowsInserted, &swapLoop, swapped);
    QObject::connect(proxy, &QAbstractItemModel::rowsRemoved, &swapLoop, swapped);
    QObject::connect(proxy, &QAbstractItemModel::dataChanged, &swapLoop, swapped);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &swapLoop, [&frames, &swapLoop] {
        ++frames;
        swapLoop.quit();
    });
    // A page made in steps may hold its rows, drawn, before it is handed over: the hand-over ends
    // the wait too.
    QObject::connect(page, SIGNAL(tableChanged()), &swapLoop, SLOT(quit()));

    // The model's backends: every client backend but the benchmark's two (the refresh threads'
    // connections and the idle ones of the GUI thread).
    const CostMeter::Backends modelBackends = backendsBut(conn, QString::number(PQbackendPID(reading)));
    int changedRow = 0, bump = 0;
    // Makes the change of the kind, outside the window. A page that opens clears the model when
    // it is made, before it sets its query: the view lets go of its rows and the model of its
    // result, which is freed on a pool thread; the read starts after that.
    auto prepare = [&](Kind kind) {
        // Back to the page under a pushed one, which reloads its rows (the same rows: a refresh
        // that hands nothing over).
        if (page->property("pushed").value<QObject*>()) {
            QMetaObject::invokeMethod(page, "back");
            waitForPools(model);
            spin(100);
        }
        if (kind == FirstLoad || kind == ColdLoad) {
            // The page area is empty, as before a page opens; a cold one has nothing kept
            // either, as in a fresh process.
            QMetaObject::invokeMethod(page, "closePage");
            model.clear();
            if (kind == ColdLoad)
                dropKeptMemory(model);
            else
                waitForPools(model);
            spin(100);
        } else if (kind == AllChanged)
            exec(conn, QStringLiteral("UPDATE bench_bump SET bump = %1").arg(++bump % 2));
        else if (kind == OneChanged)
            exec(conn, QStringLiteral("UPDATE %1 SET amount = amount + 1 WHERE id = %2")
                           .arg(table)
                           .arg(1 + (++changedRow * 7919) % rows));
    };
    // Starts a read of the kind: a page switch opens the other page, whose table starts it.
    auto start = [&](Kind kind) {
        if (kind == FirstLoad || kind == ColdLoad)
            QMetaObject::invokeMethod(page, "openPage");
        else if (kind == PageSwitch)
            QMetaObject::invokeMethod(page, "openAnother");
        else if (kind == PagePushed)
            QMetaObject::invokeMethod(page, "pushAnother");
        else
            model.select();
    };
    // Whether the read started has been swapped in: the new page's table holds its rows.
    auto swappedIn = [&](Kind kind, int before) { return opensPage(kind) ? loaded() : swaps != before; };
    // Runs one read of ours; the GUI thread waits in its event loop for the swap, or blocked for
    // a refresh that hands nothing over, then blocked for the pools that free what was replaced.
    auto ours = [&](Kind kind) -> Cost {
        prepare(kind);
        CostMeter cost(modelBackends);
        const int before = swaps;
        start(kind);
        if (kind != Unchanged) {
            if (!untilDrawn(
                    swapLoop, giveUp, [&] { return swappedIn(kind, before); }, frames, opensPage(kind),
                    framesAtRows))
                std::fprintf(stderr, "%s: no swap or no frame within the time allowed\n", kindNames[kind]);
            cost.wallDone();
        }
        waitForPools(model);
        const Cost c = cost.done();
        // A refresh's redraw is outside its window: a view's work after a swap is the same for
        // any number of rows, and a plain read draws nothing.
        spin(100);
        return c;
    };
    PlainRead plain(reading, select.toUtf8());

    // Memory, before the timed rounds, each side on its own: the resident size over that of the
    // view shown without rows and nothing kept for later reads.
    model.clear();
    dropKeptMemory(model);
    const qint64 viewBaseline = residentBytes("VmRSS");
    std::vector<double> shown, peak[Kinds], between[Kinds], plainPeak, plainBetween;
    for (int i = 0; i < 3; ++i) {
        plain.read();
        if (i == 0)
            resetPeak();
    }
    plainPeak.push_back(double(residentBytes("VmHWM") - viewBaseline));
    plainBetween.push_back(double(residentBytes("VmRSS") - viewBaseline));
    plain.release();
    for (int i = 0; i < ksbench::rounds(); ++i) {
        for (int k = 0; k < Kinds; ++k) {
            if (k == FirstLoad || k == ColdLoad) {
                model.clear();
                dropKeptMemory(model);
            }
            const qint64 before = residentBytes("VmRSS");
            resetPeak();
            ours(Kind(k));
            const qint64 after = residentBytes("VmRSS");
            peak[k].push_back(double(residentBytes("VmHWM") - viewBaseline));
            between[k].push_back(double(after - viewBaseline));
            if (k == FirstLoad)
                shown.push_back(double(after - before));
        }
    }
    const double raw = double(plain.rawBytes());
    for (std::vector<double>* v : {&shown, &plainPeak, &plainBetween})
        for (double& x : *v)
            x /= raw;
    for (int k = 0; k < Kinds; ++k)
        for (std::vector<double>* v : {&peak[k], &between[k]})
            for (double& x : *v)
                x /= raw;

    // The timed rounds: each kind beside a plain read of the same round, after a warm-up round.
    const std::string loadBefore = loadAverage();
    std::vector<Cost> oursCost[Kinds], plainCost[Kinds];
    for (int round = -1; round < ksbench::rounds(); ++round) {
        for (int k = 0; k < Kinds; ++k) {
            Cost o, p;
            auto reference = [&plain, k] { return k == ColdLoad ? plain.coldRead() : plain.cheaperOfTwo(); };
            if (round % 2 == 0) {
                o = ours(Kind(k));
                p = reference();
            } else {
                p = reference();
                o = ours(Kind(k));
            }
            if (round >= 0) {
                oursCost[k].push_back(o);
                plainCost[k].push_back(p);
            }
        }
    }
    plain.release();

    // Each home-made piece beside the ordinary way of doing its job, round by round, the first
    // side alternating: the row memory beside blocks from the ordinary heap (std::pmr's default
    // resource, nothing kept). Before a refresh each side reads once untimed its own way, so
    // that the rows shown were stored that way too.
    const char* const pieceNames[] = {"row memory / ordinary heap"};
    const Kind pieceKinds[] = {FirstLoad, ColdLoad, AllChanged, OneChanged, Unchanged};
    constexpr int pieces = 1, pieceKindCount = 5;
    auto setWay = [](int, bool ordinary) { ksm::RowMemory::setOrdinaryHeap(ordinary); };
    std::vector<double> wayCpu[pieces][pieceKindCount], wayWall[pieces][pieceKindCount],
        wayPeak[pieces][pieceKindCount];
    std::vector<Cost> homeMade[pieces][pieceKindCount], ordinary[pieces][pieceKindCount];
    for (int piece = 0; piece < pieces; ++piece) {
        for (int kk = 0; kk < pieceKindCount; ++kk) {
            const Kind kind = pieceKinds[kk];
            auto side = [&](bool plainWay, double& peakBytes) {
                setWay(piece, plainWay);
                if (!opensPage(kind))
                    ours(AllChanged);
                resetPeak();
                const Cost c = ours(kind);
                peakBytes = double(residentBytes("VmHWM") - viewBaseline);
                setWay(piece, false);
                return c;
            };
            for (int round = -1; round < ksbench::rounds(); ++round) {
                Cost h, o;
                double hPeak = 0, oPeak = 0;
                if (round % 2 == 0) {
                    h = side(false, hPeak);
                    o = side(true, oPeak);
                } else {
                    o = side(true, oPeak);
                    h = side(false, hPeak);
                }
                if (round < 0)
                    continue;
                homeMade[piece][kk].push_back(h);
                ordinary[piece][kk].push_back(o);
                wayCpu[piece][kk].push_back((h.client + h.server) / (o.client + o.server));
                wayWall[piece][kk].push_back(h.wall / o.wall);
                wayPeak[piece][kk].push_back(hPeak / oPeak);
            }
        }
    }

    // The GUI thread's longest block, in rounds of its own, under the watching timer.
    StallMeter meter;
    std::vector<double> blockWall[Kinds], blockCpu[Kinds];
    for (int i = 0; i < ksbench::rounds(); ++i) {
        for (int k = 0; k < Kinds; ++k) {
            prepare(Kind(k));
            meter.start();
            const int before = swaps;
            start(Kind(k));
            giveUp.start(300000);
            // Turns the loop under the timer until the swap, or until an unchanged refresh ended.
            while (giveUp.isActive() && (k == Unchanged ? Model::refreshPool()->activeThreadCount() > 0
                                                        : !swappedIn(Kind(k), before)))
                spin(1);
            giveUp.stop();
            spin(100); // the frame drawn after the swap counts too
            meter.stop();
            blockWall[k].push_back(meter.longest / 1e6);
            blockCpu[k].push_back(meter.longestCpu / 1e6);
            waitForPools(model);
        }
    }
    const std::string loadAfter = loadAverage();
    if (proxy->rowCount() != rows)
        std::fprintf(stderr, "rows shown: %d, expected %d\n", proxy->rowCount(), rows);

    std::printf("rows: %d, columns: 10 (two time stamp columns), table %s read whole; real CustomTableView "
                "offscreen, sort column 0 descending, soft filter on column 2; %d rounds after a warm-up; "
                "heap thresholds glibc's own, as in ksm\n  load average (uptime) before the rounds: %s; "
                "after: %s\n",
                rows, qPrintable(table), ksbench::rounds(), loadBefore.c_str(), loadAfter.c_str());
    std::printf("  a screen of rows laid out again from the rows held, until the first frame drawn "
                "(window 1200x800), the table's own cells / one-text cells; load average after: %s\n",
                layoutLoad.c_str());
    ksbench::printSpread("  GUI thread CPU, own cells", ksbench::spread(layoutOwn), " ms", "");
    ksbench::printSpread("  GUI thread CPU, one-text cells", ksbench::spread(layoutPlain), " ms", "");
    ksbench::printSpread("  GUI thread CPU", ksbench::spread(layoutGui), "x", "(own / one-text)");
    ksbench::printSpread("  wall", ksbench::spread(layoutWall), "x", "(own / one-text)");
    std::vector<Cost> allPlain;
    for (int k = 0; k < Kinds; ++k)
        if (k != ColdLoad)
            allPlain.insert(allPlain.end(), plainCost[k].begin(), plainCost[k].end());
    ksbench::printSpread("plain read, wall", field(allPlain, &Cost::wall, 1e3), " ms", "");
    ksbench::printSpread("plain read, client CPU", field(allPlain, &Cost::client, 1e3), " ms",
                         "(all threads)");
    ksbench::printSpread("plain read, server CPU", field(allPlain, &Cost::server, 1e3), " ms",
                         "(its catalogue backend)");
    ksbench::printSpread("page faults, plain read", field(allPlain, &Cost::faults, 1), "", "(minor)");
    const char* const targets[Kinds] = {"(target median <= 1.3)", "(target median <= 1.3)",
                                        "(target median <= 1.3)", "(target median <= 1.3)",
                                        "(target median <= 1.3)", "(target median <= 1.3)",
                                        "(target median <= 1.1)"};
    for (int k = 0; k < Kinds; ++k)
        printVersus(kindNames[k], oursCost[k], plainCost[k], targets[k]);
    std::printf("  home-made pieces beside the ordinary way, per round, home-made / ordinary (below 1 the "
                "home-made piece is cheaper):\n");
    for (int piece = 0; piece < pieces; ++piece) {
        for (int kk = 0; kk < pieceKindCount; ++kk) {
            const std::vector<Cost>&h = homeMade[piece][kk], &o = ordinary[piece][kk];
            std::printf("   %s, %s: medians client CPU %.1f ms (ordinary %.1f), server %.1f ms (%.1f), wall "
                        "%.1f ms (%.1f)\n",
                        pieceNames[piece], kindNames[pieceKinds[kk]], field(h, &Cost::client, 1e3).median,
                        field(o, &Cost::client, 1e3).median, field(h, &Cost::server, 1e3).median,
                        field(o, &Cost::server, 1e3).median, field(h, &Cost::wall, 1e3).median,
                        field(o, &Cost::wall, 1e3).median);
            ksbench::printSpread("    client + server CPU", ksbench::spread(wayCpu[piece][kk]), "x", "");
            ksbench::printSpread("    wall", ksbench::spread(wayWall[piece][kk]), "x", "");
            ksbench::printSpread("    peak resident", ksbench::spread(wayPeak[piece][kk]), "x",
                                 "(over the view shown without rows)");
        }
    }
    const ksbench::Spread control = ksbench::spread(blockWall[Unchanged]);
    std::printf("  GUI thread's longest block (rounds of their own under a 1-ms timer; target <= 16 ms):\n");
    for (int k = 0; k < Kinds; ++k) {
        const ksbench::Spread wall = ksbench::spread(blockWall[k]), cpu = ksbench::spread(blockCpu[k]);
        std::printf("    %-18s wall min %6.1f  median %6.1f  max %6.1f ms; its own CPU max %6.1f ms%s\n",
                    kindNames[k], wall.min, wall.median, wall.max, cpu.max,
                    k == Unchanged ? "  (no GUI work: the machine's noise)" : "");
    }
    double worst = 0;
    for (int k = 0; k < Unchanged; ++k)
        worst = std::max(worst, ksbench::spread(blockWall[k]).max);
    std::printf("    max above the no-work control's max: %.1f ms\n", worst - control.max);
    std::printf(
        "  raw result (PQresultMemorySize): %.1f MB; resident over the view shown without rows, / raw:\n",
        raw / 1e6);
    ksbench::printSpread("shown result", ksbench::spread(shown), "x",
                         "(after a first load with nothing kept; target <= 1)");
    for (int k = 0; k < Kinds; ++k) {
        const std::string label = std::string("peak, ") + kindNames[k];
        ksbench::printSpread(label.c_str(), ksbench::spread(peak[k]), "x",
                             k == Unchanged ? "" : "(target <= 2)");
    }
    ksbench::printSpread("between refreshes", ksbench::spread(between[AllChanged]), "x",
                         "(after all rows changed: memory kept for the next read included)");
    ksbench::printSpread("plain read's own peak", ksbench::spread(plainPeak), "x",
                         "(previous and new result)");
    ksbench::printSpread("plain read, between", ksbench::spread(plainBetween), "x",
                         "(its previous result and its heap)");
    std::fflush(stdout);
    model.clear();
    dropKeptMemory(model);
    return true;
}

// The catalogue the cluster's env file names, for libpq.
QByteArray conninfoOf(const QString& env)
{
    return QStringLiteral("host=%1 port=%2 dbname=postgres user=%3 password=%4")
        .arg(envValue(env, QStringLiteral("KSM_CATALOGUE_HOST")),
             envValue(env, QStringLiteral("KSM_CATALOGUE_PORT")),
             envValue(env, QStringLiteral("KSM_CATALOGUE_SUPERUSER")),
             envValue(env, QStringLiteral("KSM_CATALOGUE_PASSWORD")))
        .toUtf8();
}

// Logs the session in to that catalogue, as a user does before any page opens.
bool logIn(const QString& env)
{
    GuiConfig::init(GuiConfig::ksm);
    AuthData& a = KSGUI::SessionState::instance().authRef();
    a.db_host = envValue(env, QStringLiteral("KSM_CATALOGUE_HOST"));
    a.db_port = envValue(env, QStringLiteral("KSM_CATALOGUE_PORT"));
    a.db_name = QStringLiteral("postgres");
    a.username = envValue(env, QStringLiteral("KSM_CATALOGUE_SUPERUSER"));
    a.password = envValue(env, QStringLiteral("KSM_CATALOGUE_PASSWORD"));
    return KSGUI::SessionState::instance().initDb() == KSGUI::DbInitSuccess;
}

// The engine as the shell sets it up, with the test fakes for its settings objects.
void setUpEngine(QQmlEngine& engine, Model& model, bool openAtStart)
{
    registerBuiltInNames();
    engine.addImportPath(QStringLiteral("qrc:/common_gui/qml"));
    QQmlContext* ctx = engine.rootContext();
    ksmtest::installFakeGuiConfig(&engine, QStringLiteral("qrc:/tvfakes/fakes/FakeGuiConfig.qml"));
    ctx->setContextProperty(
        "Authorizer",
        ksmtest::createQmlObject(&engine, QStringLiteral("qrc:/tvfakes/fakes/FakeAuthorizer.qml")));
    ksmtest::installFakeShell(&engine, QStringLiteral("qrc:/tvfakes/fakes/FakeShell.qml"));
    ctx->setContextProperty("Utils", Utils::getInstance());
    ctx->setContextProperty("imageSource", ksmtest::makeFakeImageSources(&engine));
    ctx->setContextProperty("Model", &model);
    ctx->setContextProperty("BenchOpenAtStart", openAtStart);
}

void report(const Cost& c)
{
    std::printf("%.9f %.9f %.9f %.9f %.0f\n", c.client, c.server, c.wall, c.gui, c.faults);
    std::fflush(stdout);
}

// In a fresh process, logged in, the window shown with no page: a page opens, until the first
// frame drawn with its rows. Prints its cost and leaves at once (tearing down is not waited for).
int freshPage(int rows, const QString& env)
{
    if (!logIn(env))
        return 1;
    PGconn* listing = PQconnectdb(conninfoOf(env).constData());
    QQmlEngine engine;
    Model model(nullptr);
    setUpEngine(engine, model, false);
    engine.rootContext()->setContextProperty(QStringLiteral("BenchSelect"), selectOf(rows));
    QQuickView view(&engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/BenchPage.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    FrameLoop waiting(view);
    QEventLoop& loop = waiting.loop;
    QTimer& giveUp = waiting.giveUp;
    int& frames = waiting.frames;
    QAbstractItemModel* proxy = model.getModel();
    int framesAtRows = 0;
    QObject::connect(proxy, &QAbstractItemModel::modelReset, &loop, [&loop, &frames, &framesAtRows] {
        framesAtRows = frames;
        loop.quit();
    });
    view.show();
    if (!waitUntil([&frames] { return frames > 0; }, 60000))
        return 1;
    QQuickItem* page = view.rootObject();
    QObject::connect(page, SIGNAL(tableChanged()), &loop, SLOT(quit()));
    auto loaded = [page, proxy, rows] {
        QObject* table = page->property("table").value<QObject*>();
        return table && table->property("modelIsLoaded").toBool() && proxy->rowCount() == rows;
    };
    CostMeter cost(backendsBut(listing, QString()));
    QMetaObject::invokeMethod(page, "openPage");
    if (!untilDrawn(loop, giveUp, loaded, frames, true, framesAtRows))
        return 1;
    cost.wallDone();
    waitForPools(model);
    report(cost.done());
    std::_Exit(0);
}

// In a fresh process: connects, reads the same statement with PQexec and touches every cell.
int freshPlain(int rows, const QString& env)
{
    const QByteArray conninfo = conninfoOf(env), select = selectOf(rows).toUtf8();
    PGconn* listing = PQconnectdb(conninfo.constData());
    CostMeter cost(backendsBut(listing, QString()));
    PGconn* conn = PQconnectdb(conninfo.constData());
    PGresult* r = PQexec(conn, select.constData());
    size_t bytes = 0;
    for (int row = 0; row < PQntuples(r); ++row)
        for (int c = 0; c < PQnfields(r); ++c)
            bytes += PQgetlength(r, row, c) + static_cast<unsigned char>(PQgetvalue(r, row, c)[0]);
    if (!bytes || PQntuples(r) != rows)
        return 1;
    cost.wallDone();
    report(cost.done()); // before the connection closes, so its backend is still listed
    std::_Exit(0);
}

// Fresh processes, a page open and a plain read in turn, the first side alternating.
void measureFresh(const QString& self, const QString& env, int rows)
{
    // One child: its own cost as it printed it, and the process's whole life.
    auto child = [&](const char* mode, double& lifetime) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(self, {QString::fromLatin1(mode), QString::number(rows), env});
        p.waitForFinished(600000);
        lifetime = t.nsecsElapsed() / 1e9;
        Cost c;
        const QList<QByteArray> f = p.readAllStandardOutput().simplified().split(' ');
        if (f.size() != 5 || p.exitCode() != 0) {
            std::fprintf(stderr, "%s: the child failed\n", mode);
            return c;
        }
        c.client = f[0].toDouble();
        c.server = f[1].toDouble();
        c.wall = f[2].toDouble();
        c.gui = f[3].toDouble();
        c.faults = f[4].toDouble();
        return c;
    };
    const std::string loadBefore = loadAverage();
    std::vector<Cost> ours, plain;
    std::vector<double> lifeRatio, oursLife, plainLife;
    for (int round = -1; round < ksbench::rounds(); ++round) {
        double lo = 0, lp = 0;
        Cost o, p;
        if (round % 2 == 0) {
            o = child("--fresh-page", lo);
            p = child("--fresh-plain", lp);
        } else {
            p = child("--fresh-plain", lp);
            o = child("--fresh-page", lo);
        }
        if (round < 0)
            continue;
        ours.push_back(o);
        plain.push_back(p);
        oursLife.push_back(lo * 1e3);
        plainLife.push_back(lp * 1e3);
        lifeRatio.push_back(lo / lp);
    }
    std::printf("rows: %d, fresh processes: a page opened in a fresh ksm process (logged in, window shown, "
                "nothing read yet) until the first frame drawn with its rows, beside a fresh process that "
                "connects and reads the same statement with PQexec; %d rounds after a warm-up\n"
                "  load average (uptime) before the rounds: %s; after: %s\n",
                rows, ksbench::rounds(), loadBefore.c_str(), loadAverage().c_str());
    printVersus("fresh-process page open", ours, plain, "");
    ksbench::printSpread("process lifetime, page", ksbench::spread(oursLife), " ms",
                         "(start to exit: start-up and log-in included)");
    ksbench::printSpread("process lifetime, plain", ksbench::spread(plainLife), " ms", "");
    ksbench::printSpread("process lifetime / plain", ksbench::spread(lifeRatio), "x", "");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (argc == 4 && std::strcmp(argv[1], "--fresh-plain") == 0)
        return freshPlain(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--fresh-page") == 0)
        return freshPage(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::min(kMaxRows, std::max(1, std::atoi(argv[i]))));
    if (sizes.empty())
        sizes = {100000, 1000000};

    QTemporaryDir tmp;
    // The cluster may run as another system user, who must reach the folder.
    QFile::setPermissions(tmp.path(), QFile::permissions(tmp.path()) | QFile::ReadOther | QFile::ExeOther |
                                          QFile::ReadGroup | QFile::ExeGroup);
    const QString dir = tmp.path() + QStringLiteral("/cluster"),
                  env = tmp.path() + QStringLiteral("/cluster.env");
    if (!run({QStringLiteral("start"), dir, env})) {
        std::fprintf(stderr, "could not start the cluster\n");
        return 1;
    }
    struct Stop
    {
        QString dir;
        ~Stop() { run({QStringLiteral("stop"), dir}); }
    } stop{dir};
    auto psql = [&](const QString& sql) {
        return run({QStringLiteral("psql"), env, QStringLiteral("-q"), QStringLiteral("-d"),
                    QStringLiteral("postgres"), QStringLiteral("-c"), sql});
    };
    psql(QStringLiteral("CREATE TABLE bench_bump AS SELECT 0 AS bump"));
    for (int rows : std::set<int>(sizes.begin(), sizes.end())) {
        psql(QStringLiteral(
                 "CREATE TABLE bench_rows_%1 AS SELECT g AS id, 'name ' || g AS name, 'host-' || (g % 977) "
                 "|| '.example.org' AS host, (ARRAY['ok','failed','running'])[1 + g % 3] AS state, "
                 "g::bigint * 4096 AS size, g % 1000 AS amount, "
                 "timestamp '2024-01-01' + g * interval '1 minute' AS created, "
                 "timestamptz '2024-01-01 00:00+00' + g * interval '1 second' AS updated, "
                 "md5(g::text) AS note, g % 2 = 0 AS flag FROM generate_series(1, %1) g")
                 .arg(rows));
        psql(QStringLiteral("CREATE INDEX ON bench_rows_%1 (id)").arg(rows));
        psql(QStringLiteral("VACUUM ANALYZE bench_rows_%1").arg(rows));
    }

    if (!logIn(env))
        return 1;
    const QByteArray conninfo = conninfoOf(env);
    PGconn* conn = PQconnectdb(conninfo.constData());
    PGconn* reading = PQconnectdb(conninfo.constData());

    QQmlEngine engine;
    Model model(nullptr);
    setUpEngine(engine, model, true);

    int status = 0;
    for (int rows : sizes) {
        if (!measure(&engine, model, conn, reading, rows))
            status = 1;
        measureFresh(QCoreApplication::applicationFilePath(), env, rows);
    }
    PQfinish(reading);
    PQfinish(conn);
    return status;
}
