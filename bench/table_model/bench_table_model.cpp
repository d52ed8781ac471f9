// A refresh of a 10-column table (with time stamps) as users meet it: a real CustomTableView,
// offscreen, over Model, with the view's own sort (column 0 descending) and a soft filter set.
// Each round changes one row, then times a refresh until the view has swapped the new rows in,
// against a plain libpq read (PQexec) of the same rows; ours and the reference alternate. Both
// read with the previous result still alive, as a refresh does beside the shown rows. Both read
// on a pool thread while the GUI thread waits in its event loop under the same 1 ms watching
// timer, so the timer's and the loop's CPU are in both figures. The catalogue is shared by every
// manager and the backup server, so each side's cost is counted on both ends: the process's CPU
// (all threads), the CPU of the catalogue backend that served it (/proc/<pid>/schedstat), their
// sum, and the wall time, each as per-round ratios. The heap runs with glibc's own thresholds and
// the refresh pool with its own thread settings, as in ksm. Prints the minor page faults of each
// side, the longest time the GUI thread went without turning its event loop beside the same for
// an unchanged refresh (the no-work control), the GUI thread's own CPU per refresh, and the
// resident memory during and between refreshes over the size of the raw result, with the heap's
// kept free bytes.
//   bench_table_model [rows ...]    (default 100000 1000000, at most 5000000; runs its own
//                                    PostgreSQL cluster)
#include "cpu.h"
#include "guiconfig.h"
#include "model.h"
#include "qml_test_setup.h"
#include "rounds.h"
#include "session.h"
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

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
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

// Watches the GUI thread: the longest gap between two turns of a 1 ms timer, as wall-clock
// time (what a user sees, scheduler delays of a loaded machine included) and as the GUI
// thread's own CPU time within a gap (the work done there in one go).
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
    double faults = 0;                       // the client's minor page faults
};

// Meters one read: the process's CPU, the CPU of the backends that served it, the wall time, the
// page faults. The backends are listed again at the end, so one that a refresh thread opened during
// the read counts whole.
class CostMeter
{
public:
    using Backends = std::function<std::vector<int>()>;
    explicit CostMeter(Backends backends) : mBackends(std::move(backends))
    {
        for (int pid : mBackends())
            mStart[pid] = ksbench::peerCpuNs(pid);
        mFaults = minorFaults();
        mClient = ksbench::selfCpuNs();
        mWall.start();
    }
    void wallDone() { mWallNs = mWall.nsecsElapsed(); }
    Cost done()
    {
        Cost c;
        c.client = (ksbench::selfCpuNs() - mClient) / 1e9;
        c.wall = (mWallNs ? mWallNs : mWall.nsecsElapsed()) / 1e9;
        c.faults = double(minorFaults() - mFaults);
        qint64 ns = 0;
        for (int pid : mBackends()) {
            const auto start = mStart.find(pid);
            ns += ksbench::peerCpuNs(pid) - (start == mStart.end() ? 0 : start->second);
        }
        c.server = ns / 1e9;
        return c;
    }

private:
    Backends mBackends;
    std::map<int, qint64> mStart;
    QElapsedTimer mWall;
    qint64 mClient = 0, mWallNs = 0;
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

// Bytes the heap holds free in its arenas (resident or not): what of the resident size may be
// slack rather than live data.
double heapFreeBytes()
{
    return double(mallinfo2().fordblks);
}

// Starts the peak over from the current resident size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Waits for results let go of on the pool threads to be freed.
void drainReleases()
{
    QThreadPool::globalInstance()->waitForDone();
}

void spin(int ms);

// Waits in the event loop until done() holds, turning it as the refresh's wait does, so a wait
// of the benchmark's own never blocks the GUI thread under the watching timer.
void waitTurning(const std::function<bool()>& done)
{
    while (!done())
        spin(1);
}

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
        longest = std::max(longest, now - last);
        longestCpu = std::max(longestCpu, cpu - lastCpu);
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
    double wallMs() const { return longest / 1e6; }
    double cpuMs() const { return longestCpu / 1e6; }
};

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

void exec(PGconn* conn, const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    PQclear(r);
}

// One table size: the view loaded over the model, then the rounds.
bool measure(QQmlEngine* engine, Model& model, PGconn* conn, int rows)
{
    const QString condition = QStringLiteral("id <= %1").arg(rows);
    const QByteArray query =
        QStringLiteral(
            "SELECT id, name, host, state, size, amount, created, updated, note, flag FROM bench_rows "
            "WHERE %1")
            .arg(condition)
            .toUtf8();
    // What the process holds without any result or view.
    model.clear();
    drainReleases();
    malloc_trim(0);
    const qint64 baseline = residentBytes("VmRSS");
    engine->rootContext()->setContextProperty(QStringLiteral("BenchCondition"), condition);
    QQuickView view(engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/BenchPage.qml")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "%s\n", qPrintable(view.errors().value(0).toString()));
        return false;
    }
    view.show();
    QAbstractItemModel* proxy = model.getModel();
    QObject* table = view.rootObject()->property("table").value<QObject*>();
    if (!waitUntil([&] { return table->property("modelIsLoaded").toBool() && proxy->rowCount() == rows; },
                   120000)) {
        std::fprintf(stderr, "the view did not load %d rows\n", rows);
        return false;
    }
    // A soft filter that keeps every row: the most work for the filter and the view.
    model.setSoftFilter(2, QStringLiteral("ORG"));
    spin(50);
    // The view's own memory, shown but without rows, belongs to no result: the memory figures
    // start from it, and it is printed apart.
    model.clear();
    spin(50);
    drainReleases();
    malloc_trim(0);
    const qint64 viewBaseline = residentBytes("VmRSS");
    model.select();
    if (!waitUntil([&] { return proxy->rowCount() == rows; }, 120000)) {
        std::fprintf(stderr, "the view did not load %d rows again\n", rows);
        return false;
    }

    int swaps = 0;
    // Ends the wait the moment the swap is told, so polling adds nothing to the measured time.
    QEventLoop swapLoop;
    // A swap resets the proxy or tells it changed cells (or rows added or removed at the end).
    auto swapped = [&swaps, &swapLoop] {
        ++swaps;
        swapLoop.quit();
    };
    // Tied to the loop, so the next table size's model signals no longer reach this one's.
    QObject::connect(proxy, &QAbstractItemModel::modelReset, &swapLoop, swapped);
    QObject::connect(proxy, &QAbstractItemModel::rowsInserted, &swapLoop, swapped);
    QObject::connect(proxy, &QAbstractItemModel::rowsRemoved, &swapLoop, swapped);
    QObject::connect(proxy, &QAbstractItemModel::dataChanged, &swapLoop, swapped);
    StallMeter meter;
    std::vector<double> stalls, unchangedStalls, cpuStalls, unchangedCpuStalls;
    std::vector<Cost> oursCost, referenceCost, unchangedCost;
    // The GUI thread's own CPU time of a changed and of an unchanged refresh, the frame after
    // included in both, and how long each took: the watching timer and the event loop cost the
    // GUI thread CPU for as long as a refresh lasts, so the control is a rate.
    std::vector<double> guiCpu, guiMs, unchangedGuiCpu, unchangedMs;
    int changed = 0;
    const int referencePid = PQbackendPID(conn);
    // The model's backends: every client backend but the reference's (the refresh threads'
    // connections and the idle ones of the GUI thread).
    auto modelBackends = [&] {
        std::vector<int> pids;
        PGresult* r = PQexec(conn, "SELECT pid FROM pg_stat_activity WHERE backend_type = 'client backend' "
                                   "AND pid <> pg_backend_pid()");
        for (int i = 0; i < PQntuples(r); ++i)
            pids.push_back(std::atoi(PQgetvalue(r, i, 0)));
        PQclear(r);
        return pids;
    };
    // A refresh costs from select() until the result it replaced is freed (on the pool that
    // frees it), all threads together; its wall time ends at the swap, and the frame after the
    // swap is in neither.
    auto ours = [&]() -> double {
        // A new value in one row: the refresh differs from what the view shows.
        exec(conn, QStringLiteral("UPDATE bench_rows SET amount = amount + 1 WHERE id = %1")
                       .arg(1 + (++changed * 7919) % rows));
        const int before = swaps;
        CostMeter cost(modelBackends);
        meter.start();
        const qint64 gui = threadCpuNs();
        QElapsedTimer t;
        t.start();
        model.select();
        QTimer::singleShot(120000, &swapLoop, &QEventLoop::quit);
        while (swaps == before && t.elapsed() < 120000)
            swapLoop.exec();
        cost.wallDone();
        waitTurning([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
        oursCost.push_back(cost.done());
        spin(20); // the frame drawn after the swap counts too
        meter.stop();
        guiCpu.push_back((threadCpuNs() - gui) / 1e6);
        guiMs.push_back(meter.last / 1e6);
        stalls.push_back(meter.wallMs());
        cpuStalls.push_back(meter.cpuMs());
        return oursCost.back().wall;
    };
    // Like a refresh, the read keeps the previous result until the new one is complete, and
    // frees it afterwards, in its CPU time but not in its wall time. It runs on a pool thread of
    // its own, as a refresh does, while the GUI thread turns its loop under the same timer.
    PGresult* previous = nullptr;
    size_t rawBytes = 0;
    QThreadPool readPool;
    readPool.setMaxThreadCount(1);
    readPool.setExpiryTimeout(-1);
    auto reference = [&]() -> double {
        std::atomic<bool> done{false};
        CostMeter cost([referencePid] { return std::vector<int>{referencePid}; });
        meter.start();
        readPool.start([&] {
            PGresult* r = PQexec(conn, query.constData());
            size_t bytes = 0;
            for (int row = 0; row < PQntuples(r); ++row)
                for (int c = 0; c < PQnfields(r); ++c)
                    bytes += PQgetlength(r, row, c) + static_cast<unsigned char>(PQgetvalue(r, row, c)[0]);
            if (bytes)
                cost.wallDone();
            PQclear(previous);
            previous = r;
            rawBytes = PQresultMemorySize(r);
            done = true;
        });
        waitTurning([&] { return done.load(); });
        referenceCost.push_back(cost.done());
        meter.stop();
        return referenceCost.back().wall;
    };
    // Memory first, before the timed rounds leave freed memory behind in the heap: the resident
    // size over the baseline at its peak during a refresh and once it is done, and the plain
    // read's peak (the previous and the new result) beside it, later set against the raw size.
    std::vector<double> peakRefresh, between, heapFree, peakPlain;
    for (int i = 0; i < ksbench::rounds(); ++i) {
        resetPeak();
        ours();
        peakRefresh.push_back(double(residentBytes("VmHWM") - viewBaseline));
        between.push_back(double(residentBytes("VmRSS") - viewBaseline));
        heapFree.push_back(heapFreeBytes());
    }
    for (int i = 0; i < ksbench::rounds(); ++i) {
        resetPeak();
        reference();
        peakPlain.push_back(double(residentBytes("VmHWM") - viewBaseline));
    }
    PQclear(previous);
    previous = nullptr;
    for (std::vector<double>* v : {&peakRefresh, &between, &heapFree, &peakPlain})
        for (double& x : *v)
            x /= rawBytes;
    stalls.clear();
    cpuStalls.clear();
    guiCpu.clear();
    guiMs.clear();
    oursCost.clear();
    referenceCost.clear();

    const std::string loadBefore = loadAverage();
    const std::vector<ksbench::Pair> pairs = ksbench::alternate(ksbench::rounds(), 1, ours, reference);
    stalls.erase(stalls.begin()); // the warm-up round
    cpuStalls.erase(cpuStalls.begin());
    guiCpu.erase(guiCpu.begin());
    guiMs.erase(guiMs.begin());
    oursCost.erase(oursCost.begin());
    referenceCost.erase(referenceCost.begin());

    // Unchanged refreshes: the query and the comparison, nothing handed to the GUI thread; each
    // set against the same round's plain read.
    for (size_t i = 0; i < pairs.size(); ++i) {
        CostMeter cost(modelBackends);
        meter.start();
        const qint64 gui = threadCpuNs();
        model.select();
        // Waits in the event loop, as the changed refresh does, not polling in a busy loop.
        waitTurning([] { return Model::refreshPool()->activeThreadCount() == 0; });
        unchangedCost.push_back(cost.done());
        spin(20);
        meter.stop();
        unchangedGuiCpu.push_back((threadCpuNs() - gui) / 1e6);
        unchangedMs.push_back(meter.last / 1e6);
        unchangedStalls.push_back(meter.wallMs());
        unchangedCpuStalls.push_back(meter.cpuMs());
    }
    const std::string loadAfter = loadAverage();
    if (proxy->rowCount() != rows)
        std::fprintf(stderr, "rows shown: %d, expected %d\n", proxy->rowCount(), rows);

    std::printf(
        "rows: %d, columns: 10 (two time stamp columns); real CustomTableView offscreen, sort column 0 "
        "descending, soft filter on column 2; %zu rounds after a warm-up; heap thresholds glibc's own, as "
        "in ksm\n  load average (uptime) before the rounds: %s; after: %s\n",
        rows, pairs.size(), loadBefore.c_str(), loadAfter.c_str());
    auto field = [](const std::vector<Cost>& costs, double Cost::*member, double scale) {
        std::vector<double> v;
        for (const Cost& c : costs)
            v.push_back(c.*member * scale);
        return ksbench::spread(v);
    };
    ksbench::printSpread("plain read, wall", field(referenceCost, &Cost::wall, 1e3), " ms", "");
    ksbench::printSpread("plain read, client CPU", field(referenceCost, &Cost::client, 1e3), " ms",
                         "(all threads)");
    ksbench::printSpread("plain read, server CPU", field(referenceCost, &Cost::server, 1e3), " ms",
                         "(its catalogue backend)");
    // Per-round ratios of one kind of refresh to the same round's plain read.
    auto printRatios = [&](const char* what, const std::vector<Cost>& costs, const char* cpuTarget,
                           const char* wallTarget) {
        std::vector<double> client, server, sum, wall;
        for (size_t i = 0; i < costs.size() && i < referenceCost.size(); ++i) {
            const Cost& o = costs[i];
            const Cost& r = referenceCost[i];
            client.push_back(o.client / r.client);
            server.push_back(o.server / r.server);
            sum.push_back((o.client + o.server) / (r.client + r.server));
            wall.push_back(o.wall / r.wall);
        }
        std::printf("  %s / plain read:\n", what);
        ksbench::printSpread("  client CPU", ksbench::spread(client), "x", "");
        ksbench::printSpread("  server CPU", ksbench::spread(server), "x", "");
        ksbench::printSpread("  client + server CPU", ksbench::spread(sum), "x", cpuTarget);
        ksbench::printSpread("  wall", ksbench::spread(wall), "x", wallTarget);
    };
    printRatios("refresh, one row changed", oursCost, "(target median <= 2)", "(target median <= 2)");
    printRatios("unchanged refresh", unchangedCost, "(target median <= 1.2)", "(target median <= 1.3)");
    ksbench::printSpread("page faults, plain read", field(referenceCost, &Cost::faults, 1), "", "(minor)");
    ksbench::printSpread("page faults, one row changed", field(oursCost, &Cost::faults, 1), "", "");
    ksbench::printSpread("page faults, unchanged", field(unchangedCost, &Cost::faults, 1), "", "");
    const ksbench::Spread block = ksbench::spread(stalls), control = ksbench::spread(unchangedStalls);
    std::printf("  GUI thread's longest block, wall: refresh max %.1f ms (median %.1f), no-work control max "
                "%.1f ms (median %.1f); max above the control's %.1f ms (target <= 16)\n",
                block.max, block.median, control.max, control.median, block.max - control.max);
    ksbench::printSpread("GUI block, refresh, wall", block, " ms", "");
    ksbench::printSpread("GUI block, refresh, CPU", ksbench::spread(cpuStalls), " ms",
                         "(the thread's own work)");
    ksbench::printSpread("GUI block, unchanged, wall", control, " ms", "(no GUI work: the machine's noise)");
    ksbench::printSpread("GUI block, unchanged, CPU", ksbench::spread(unchangedCpuStalls), " ms", "");
    std::vector<double> controlRates, guiAbove;
    for (size_t i = 0; i < unchangedGuiCpu.size(); ++i)
        controlRates.push_back(unchangedGuiCpu[i] / unchangedMs[i]);
    const double controlRate = ksbench::spread(controlRates).median;
    for (size_t i = 0; i < guiCpu.size(); ++i)
        guiAbove.push_back(guiCpu[i] - controlRate * guiMs[i]);
    ksbench::printSpread("GUI thread CPU, refresh", ksbench::spread(guiCpu), " ms", "(whole refresh)");
    ksbench::printSpread("GUI thread CPU, unchanged", ksbench::spread(unchangedGuiCpu), " ms",
                         "(the no-work control)");
    std::printf("  the control's GUI thread CPU: %.1f%% of its wall time, set against each refresh's\n",
                controlRate * 100);
    ksbench::printSpread("GUI thread CPU above control", ksbench::spread(guiAbove), " ms", "(target < 16)");
    std::printf("  raw result (PQresultMemorySize): %.1f MB; the view shown without rows takes %.2fx of it;\n"
                "  resident over the size with the view shown without rows:\n",
                rawBytes / 1e6, double(viewBaseline - baseline) / rawBytes);
    ksbench::printSpread("peak during refresh / raw", ksbench::spread(peakRefresh), "x", "(target <= 1.5)");
    ksbench::printSpread("between refreshes / raw", ksbench::spread(between), "x", "(target <= 1.1)");
    ksbench::printSpread("heap's free bytes / raw", ksbench::spread(heapFree), "x",
                         "(between refreshes; kept by malloc, in the figure above where resident)");
    ksbench::printSpread("peak of plain read / raw", ksbench::spread(peakPlain), "x",
                         "(previous and new result)");
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::min(kMaxRows, std::max(1, std::atoi(argv[i]))));
    if (sizes.empty())
        sizes = {100000, 1000000};
    const int tableRows = *std::max_element(sizes.begin(), sizes.end());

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
    run({QStringLiteral("psql"), env, QStringLiteral("-q"), QStringLiteral("-d"), QStringLiteral("postgres"),
         QStringLiteral("-c"),
         QStringLiteral(
             "CREATE TABLE bench_rows AS SELECT g AS id, 'name ' || g AS name, 'host-' || (g % 977) "
             "|| '.example.org' AS host, (ARRAY['ok','failed','running'])[1 + g % 3] AS state, "
             "g::bigint * 4096 AS size, g % 1000 AS amount, "
             "timestamp '2024-01-01' + g * interval '1 minute' AS created, "
             "timestamptz '2024-01-01 00:00+00' + g * interval '1 second' AS updated, "
             "md5(g::text) AS note, g % 2 = 0 AS flag FROM generate_series(1, %1) g")
             .arg(tableRows)});
    for (const char* sql : {"CREATE INDEX ON bench_rows (id)", "VACUUM ANALYZE bench_rows"})
        run({QStringLiteral("psql"), env, QStringLiteral("-q"), QStringLiteral("-d"),
             QStringLiteral("postgres"), QStringLiteral("-c"), QString::fromLatin1(sql)});

    GuiConfig::init(GuiConfig::ksm);
    AuthData& a = KSGUI::SessionState::instance().authRef();
    a.db_host = envValue(env, QStringLiteral("KSM_CATALOGUE_HOST"));
    a.db_port = envValue(env, QStringLiteral("KSM_CATALOGUE_PORT"));
    a.db_name = QStringLiteral("postgres");
    a.username = envValue(env, QStringLiteral("KSM_CATALOGUE_SUPERUSER"));
    a.password = envValue(env, QStringLiteral("KSM_CATALOGUE_PASSWORD"));
    if (KSGUI::SessionState::instance().initDb() != KSGUI::DbInitSuccess)
        return 1;
    const QByteArray conninfo = QStringLiteral("host=%1 port=%2 dbname=postgres user=%3 password=%4")
                                    .arg(a.db_host, a.db_port, a.username, a.password)
                                    .toUtf8();
    PGconn* conn = PQconnectdb(conninfo.constData());

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/common_gui/qml"));
    QQmlContext* ctx = engine.rootContext();
    ksmtest::installFakeGuiConfig(&engine, QStringLiteral("qrc:/tvfakes/fakes/FakeGuiConfig.qml"));
    ctx->setContextProperty(
        "Authorizer",
        ksmtest::createQmlObject(&engine, QStringLiteral("qrc:/tvfakes/fakes/FakeAuthorizer.qml")));
    ksmtest::installFakeShell(&engine, QStringLiteral("qrc:/tvfakes/fakes/FakeShell.qml"));
    ctx->setContextProperty("Utils", Utils::getInstance());
    ctx->setContextProperty("imageSource", ksmtest::makeFakeImageSources(&engine));
    Model model(nullptr);
    ctx->setContextProperty("Model", &model);

    int status = 0;
    for (int rows : sizes)
        if (!measure(&engine, model, conn, rows))
            status = 1;
    PQfinish(conn);
    return status;
}
