// Qt Quick Test of the shell with the real session object, the real command catalogues and the
// real notifier: logins typed into the login page go to the substitute server, and the session
// opens the test catalogue under the typed user.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "datawatcher.h"
#include "eventfilter.h"
#include "guiconfig.h"
#include "private_sim_server.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"
#include "session.h"
#include "shell_context.h"
#include "test_paths.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

const QString userPassword = QStringLiteral("Shell-login-pass1");

// Creates catalogue users and runs statements on the session's own connection.
class Catalogue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(QString superuser READ superuser CONSTANT)
    Q_PROPERTY(QString superPassword READ superPassword CONSTANT)
    Q_PROPERTY(int idleRestarts MEMBER mIdleRestarts)
public:
    // The catalogue behind this run's own server (logins land in its database).
    void open(const ksmtest::PrivateSimServer& server)
    {
        mServer = &server;
        if (server.port() <= 0)
            return;
        mAdmin = ksmtest::openDatabase(server.dbName(), QStringLiteral("shell_login_admin"));
        mReady = mAdmin.isOpen();
        connect(EventFilter::getInstance(), &EventFilter::restartIdleTimer, this,
                [this] { ++mIdleRestarts; });
    }
    bool ready() const { return mReady; }
    QString password() const { return userPassword; }
    QString superuser() const { return ksmtest::catalogueParams().superuser; }
    QString superPassword() const { return ksmtest::catalogueParams().password; }

public slots:
    // A plain manager user: a catalogue role that may log in and read, and its users row. Role
    // names are cluster-wide, so they carry the process id.
    QString createUser(const QString& base)
    {
        const QString name = QStringLiteral("shell%1%2x").arg(base).arg(QCoreApplication::applicationPid());
        const bool ok =
            run(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(name, userPassword)) &&
            run(QStringLiteral("GRANT pg_read_all_data TO %1").arg(name)) &&
            run(QStringLiteral("INSERT INTO users (username, group_id) VALUES ('%1', 1)").arg(name));
        return ok ? name : QString();
    }
    // The SQLSTATE with which the session's connection refuses `statement`; empty when it ran.
    QString sessionRefusal(const QString& statement)
    {
        QSqlQuery q(KSGUI::getDataBase());
        if (q.exec(statement))
            return QString();
        const QString code = q.lastError().nativeErrorCode();
        return code.isEmpty() ? QStringLiteral("failed") : code;
    }
    // The requests this run's server received (passwords masked).
    QStringList requests() const { return mServer ? mServer->requestLogLines() : QStringList(); }
    // The idle timeout, in minutes, that the next login reads.
    bool setIdleTimeout(int minutes)
    {
        return run(QStringLiteral("UPDATE global_configuration SET value='%1' WHERE "
                                  "param='session_idle_timeout'")
                       .arg(minutes));
    }
    // A minute of the idle timer, shortened by the tests; it applies from the next timeout set.
    void setIdleMinuteMs(int ms) { Authorizer::getInstance()->setIdleMinuteMs(ms); }
    int idleTimerInterval() const { return Authorizer::getInstance()->idleTimer().interval(); }
    bool idleTimerActive() const { return Authorizer::getInstance()->idleTimer().isActive(); }
    QString sessionUser()
    {
        QSqlQuery q(KSGUI::getDataBase());
        return q.exec(QStringLiteral("SELECT current_user")) && q.next() ? q.value(0).toString() : QString();
    }

private:
    bool run(const QString& statement)
    {
        QSqlQuery q(mAdmin);
        // Grants of parallel tests on the same tables collide ("tuple concurrently updated");
        // such a statement succeeds when tried again.
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (q.exec(statement))
                return true;
            if (!q.lastError().databaseText().contains(QLatin1String("concurrently updated")))
                break;
            QThread::msleep(50);
        }
        qWarning() << q.lastError().text();
        return false;
    }

    bool mReady = false;
    QSqlDatabase mAdmin;
    const ksmtest::PrivateSimServer* mServer = nullptr;
    int mIdleRestarts = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A server and catalogue of this run's own: its request log holds only this run's requests.
    ksmtest::PrivateSimServer server;
    if (server.start() > 0)
        server.use();
    // Themes and page hints from the build's staged folder. No translations: the texts stay as written.
    ksmtest::installStagedGuiFiles({QStringLiteral("themes"), QStringLiteral("info")});
    GuiConfig::init(GuiConfig::ksm);
    registerQmlTypes();
    registerQmlEnumTypes();
    EventFilter::followSessionBlocking(&app);
    Catalogue catalogue;
    catalogue.open(server);
    // Under ctest the fixtures are up: a run without its server checks nothing, and fails.
    if (!catalogue.ready() && ksmtest::fixtureExpected(QStringLiteral("sim_server"))) {
        qCritical("FAIL: this run's substitute server or its catalogue did not start");
        return 1;
    }
    // The context the program gives its root document.
    const int rc = ksmtest::runQuickTests(
        argc, argv, "shell_login", QUICK_TEST_SOURCE_DIR, [&catalogue](QQmlEngine* engine) {
            QQmlContext* ctx =
                ksmtest::exposeShellObjects(engine, Authorizer::getInstance(), DataWatcher::getInstance());
            ctx->setContextProperty(QStringLiteral("Catalogue"), &catalogue);
            ctx->setContextProperty(QStringLiteral("serverHost"), QStringLiteral("127.0.0.1"));
        });
    Authorizer::getInstance()->logOut();
    return rc;
}

#include "test_shell_login_qml.moc"
