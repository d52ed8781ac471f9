// Qt Quick Test of every action of every page: the program's root document with the context the
// program gives it, a substitute server and demo catalogue of the test's own, and the demo's
// users made as run-demo makes them, their names ending in this run's process id (roles belong
// to the catalogue's cluster, which the tests share). The sweep of each demo role's pages uses
// it too, and reads which statements the catalogue refused that role's sessions.
#include "catalogue_fixture.h"
#include "dashboarddatawatcher.h"
#include "demo_users.h"
#include "page_test_driver.h"
#include "session_context.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTimer>

#include <ctime>

namespace {

class Sweep : public ksmtest::PageTestDriver
{
    Q_OBJECT
public:
    Sweep() : PageTestDriver(Server::Private, 0, Login::ByDocument) {}

public slots:
    // The demo's users; the first failure's text, or an empty text.
    QString makeDemoUsers() { return demo::createDemoUsers(QStringLiteral("demo"), suffix()); }
    // The processor seconds this process has used so far, which the sweep's log lines carry so
    // that what each page costs can be read from a run's log.
    double cpuSeconds() const { return double(std::clock()) / CLOCKS_PER_SEC; }

    // From now on the sessions of catalogue login `user` are noted as they come, so that the
    // errors the cluster's shared log holds can be told to be theirs (its lines name only the
    // backend's process id, which another test's session may take once this one has ended).
    void watchSessions(const QString& user)
    {
        QFile log(ksmtest::catalogueParams().serverLog);
        mLogRead = log.exists() ? log.size() : 0;
        mWatched = user;
        mSessions.clear();
        noteSessions();
        connect(&mSampler, &QTimer::timeout, this, &Sweep::noteSessions, Qt::UniqueConnection);
        mSampler.start(100);
    }
    // The errors the catalogue answered the watched login's sessions since the last call, each
    // with its statement: "ERROR: <text> | STATEMENT: <statement>".
    QStringList refusedStatements()
    {
        noteSessions();
        QFile log(ksmtest::catalogueParams().serverLog);
        if (!log.open(QIODevice::ReadOnly))
            return {QStringLiteral("the catalogue's log is not readable: ") + log.fileName()};
        log.seek(mLogRead);
        const QByteArray text = log.readAll();
        // A line cut off by the server still writing it is read the next time.
        const int end = text.lastIndexOf('\n') + 1;
        mLogRead += end;
        static const QRegularExpression line(
            QStringLiteral("^(\\S+ \\S+) \\S+ \\[(\\d+)\\] (ERROR|FATAL|STATEMENT):  (.*)$"));
        QStringList out;
        QHash<qint64, int> last; // the refusal each process wrote last, by its place in `out`
        for (const QString& l : QString::fromUtf8(text.left(end)).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = line.match(l);
            if (!m.hasMatch())
                continue;
            const qint64 pid = m.captured(2).toLongLong();
            if (m.captured(3) == QLatin1String("STATEMENT")) {
                if (last.contains(pid))
                    out[last.take(pid)] += QStringLiteral(" | STATEMENT: ") + m.captured(4);
                continue;
            }
            if (!watchedAt(pid, m.captured(1)))
                continue;
            last[pid] = out.size();
            out << m.captured(3) + QStringLiteral(": ") + m.captured(4);
        }
        return out;
    }

protected:
    void finish() override
    {
        mSampler.stop();
        DashboardDataWatcher::getInstance()->stop();
        for (const demo::DemoUser& u : demo::demoUsers(suffix()))
            run(QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN "
                               "DROP OWNED BY %1; DROP ROLE %1; END IF; END $$")
                    .arg(u.name));
    }

private:
    // A session of the watched login: when it started and when it was last seen, as the log
    // writes its times.
    struct Seen
    {
        QString started, last;
    };
    void noteSessions()
    {
        if (mWatched.isEmpty())
            return;
        const QString format = QStringLiteral("'YYYY-MM-DD HH24:MI:SS.MS'");
        const QString zone = QStringLiteral("current_setting('log_timezone')");
        const QVariantList found = rows(
            QStringLiteral("SELECT pid, to_char(backend_start AT TIME ZONE %1, %2), "
                           "to_char(clock_timestamp() AT TIME ZONE %1, %2) FROM pg_stat_activity WHERE usename = '%3'")
                .arg(zone, format, QString(mWatched).replace(QLatin1Char('\''), QStringLiteral("''"))));
        for (const QVariant& r : found) {
            const QVariantList row = r.toList();
            if (row.size() < 3)
                continue;
            QList<Seen>& of = mSessions[row[0].toLongLong()];
            if (of.isEmpty() || of.last().started != row[1].toString())
                of.append({row[1].toString(), row[2].toString()});
            else
                of.last().last = row[2].toString();
        }
    }
    // Whether process `pid` was a watched session at log time `at` (the texts compare as times).
    bool watchedAt(qint64 pid, const QString& at) const
    {
        for (const Seen& s : mSessions.value(pid))
            if (s.started <= at && at <= s.last)
                return true;
        return false;
    }

    QString mWatched;
    qint64 mLogRead = 0;
    QHash<qint64, QList<Seen>> mSessions;
    QTimer mSampler;

    static QString suffix() { return QString::number(QCoreApplication::applicationPid()); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Sweep sweep;
    return sweep.exec(argc, argv, "action_sweep", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                      ksmtest::publishSessionObjects);
}

#include "test_action_sweep_qml.moc"
