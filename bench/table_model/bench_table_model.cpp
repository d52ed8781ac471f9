// Refresh of a 100,000-row, 10-column table (with time stamps) through Model, against a plain
// libpq read of the same rows in the same run; and the longest time the GUI thread went without
// turning its event loop during a refresh. Prints the figures and their ratio.
//   bench_table_model [rows]    (runs its own temporary PostgreSQL cluster)
#include "guiconfig.h"
#include "model.h"
#include "session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const kQuery =
    "SELECT id, name, host, state, size, amount, created, updated, note, flag FROM bench_rows";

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
    p.waitForFinished(120000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Watches the GUI thread: the longest gap between two turns of a 1 ms timer.
struct StallMeter
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    StallMeter()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    void start()
    {
        clock.start();
        last = 0;
        longest = 0;
        timer.start();
    }
    double stopMs()
    {
        timer.stop();
        longest = std::max(longest, clock.nsecsElapsed() - last);
        return longest / 1e6;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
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
             .arg(rows)});

    GuiConfig::init(GuiConfig::ksm);
    AuthData& a = KSGUI::SessionState::instance().authRef();
    a.db_host = envValue(env, QStringLiteral("KSM_CATALOGUE_HOST"));
    a.db_port = envValue(env, QStringLiteral("KSM_CATALOGUE_PORT"));
    a.db_name = QStringLiteral("postgres");
    a.username = envValue(env, QStringLiteral("KSM_CATALOGUE_SUPERUSER"));
    a.password = envValue(env, QStringLiteral("KSM_CATALOGUE_PASSWORD"));
    if (KSGUI::SessionState::instance().initDb() != KSGUI::DbInitSuccess)
        return 1;

    // The reference: one plain libpq read of every cell.
    const QByteArray conninfo = QStringLiteral("host=%1 port=%2 dbname=postgres user=%3 password=%4")
                                    .arg(a.db_host, a.db_port, a.username, a.password)
                                    .toUtf8();
    PGconn* conn = PQconnectdb(conninfo.constData());
    std::vector<double> plain, viaModel, unchanged, stalls;
    const int rounds = 7;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        PGresult* r = PQexec(conn, kQuery);
        size_t bytes = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int c = 0; c < PQnfields(r); ++c)
                bytes += PQgetlength(r, row, c) + static_cast<unsigned char>(PQgetvalue(r, row, c)[0]);
        PQclear(r);
        plain.push_back(t.nsecsElapsed() / 1e6);
        if (bytes == 0)
            return 1;
    }
    PQfinish(conn);

    Model model(nullptr);
    StallMeter meter;
    for (int i = 0; i < rounds; ++i) {
        // A full refresh: the data differs from the (emptied) front, so it is swapped in.
        model.clear();
        QEventLoop loop;
        QMetaObject::Connection c = QObject::connect(&model, &Model::modelIsLoaded, &loop, [&] {
            model.swapModel();
            loop.quit();
        });
        meter.start();
        QElapsedTimer t;
        t.start();
        model.setQuery(QString::fromLatin1(kQuery));
        loop.exec();
        viaModel.push_back(t.nsecsElapsed() / 1e6);
        QObject::disconnect(c);
        // Let the meter see the loop turn once more after the swap.
        QEventLoop settle;
        QTimer::singleShot(5, &settle, &QEventLoop::quit);
        settle.exec();
        stalls.push_back(meter.stopMs());
        if (model.getModel()->rowCount() != rows)
            return 1;

        // An unchanged refresh: query and cell-by-cell comparison, nothing emitted.
        t.restart();
        model.select();
        Model::refreshPool()->waitForDone();
        unchanged.push_back(t.nsecsElapsed() / 1e6);
    }
    const double ref = median(plain), full = median(viaModel), same = median(unchanged);
    std::printf("rows: %d, columns: 10 (two time stamp columns), median of %d rounds\n", rows, rounds);
    std::printf("plain libpq read:            %8.1f ms\n", ref);
    std::printf("Model refresh and swap:      %8.1f ms   ratio %.2f (target <= 1.5)\n", full, full / ref);
    std::printf("Model unchanged refresh:     %8.1f ms   ratio %.2f\n", same, same / ref);
    std::printf("longest GUI-thread stall:    %8.1f ms   (worst round; target <= 16)\n",
                *std::max_element(stalls.begin(), stalls.end()));
    return 0;
}
