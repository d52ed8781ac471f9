// Qt Quick Test of the shell with the real session object, the real command catalogues and the
// real notifier: logins typed into the login page go to the substitute server, and the session
// opens the test catalogue under the typed user.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "datawatcher.h"
#include "guiconfig.h"
#include "notifier.h"
#include "qmlasserts.h"
#include "qmlregistration.h"
#include "resourcecontainer.h"
#include "session.h"
#include "sim_server_fixture.h"
#include "test_paths.h"
#include "utils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlError>
#include <QSqlQuery>
#include <QtQuickTest>

namespace {

const QString userPassword = QStringLiteral("h17-Shell-pass1");

// Creates catalogue users and runs statements on the session's own connection.
class Catalogue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(QString superuser READ superuser CONSTANT)
    Q_PROPERTY(QString superPassword READ superPassword CONSTANT)
public:
    void open(bool serverRunning)
    {
        if (!serverRunning || !ksmtest::catalogueAvailable())
            return;
        const QString db =
            ksmtest::fixtureValue(ksmtest::env("KSM_TEST_STATE") + QStringLiteral("/server.env"),
                                  QStringLiteral("KSM_SIM_DB_NAME"));
        mAdmin = ksmtest::openDatabase(db, QStringLiteral("h17_admin"));
        mReady = mAdmin.isOpen();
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
        const QString name = QStringLiteral("h17%1%2x").arg(base).arg(QCoreApplication::applicationPid());
        const bool ok =
            run(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(name, userPassword)) &&
            run(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(name)) &&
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
    QString sessionUser()
    {
        QSqlQuery q(KSGUI::getDataBase());
        return q.exec(QStringLiteral("SELECT current_user")) && q.next() ? q.value(0).toString() : QString();
    }

private:
    bool run(const QString& statement)
    {
        QSqlQuery q(mAdmin);
        if (q.exec(statement))
            return true;
        qWarning() << q.lastError().text();
        return false;
    }

    bool mReady = false;
    QSqlDatabase mAdmin;
};

// Themes and page hints from the build's staged folder. No translations: the texts stay as written.
void installGuiFiles()
{
    const QString from = qEnvironmentVariable("KSM_BINARY_DIR") + QStringLiteral("/gui/rc/");
    const QString to = qEnvironmentVariable("KESTROVA_ROOT") + QStringLiteral("/gui/rc/");
    for (const QString& sub : {QStringLiteral("themes/"), QStringLiteral("info/")}) {
        QDir().mkpath(to + sub);
        for (const QString& name : QDir(from + sub).entryList(QDir::Files))
            QFile::copy(from + sub + name, to + sub + name);
    }
}

class Setup : public QObject
{
    Q_OBJECT
public:
    Catalogue catalogue;

public slots:
    // The context the program gives its root document.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/common_gui/qml"));
        QQmlContext* ctx = engine->rootContext();
        ctx->setContextProperty(QStringLiteral("GuiConfig"), GuiConfig::getInstance());
        ctx->setContextProperty(QStringLiteral("Utils"), Utils::getInstance());
        ctx->setContextProperty(QStringLiteral("Authorizer"), Authorizer::getInstance());
        ctx->setContextProperty(QStringLiteral("Notifier"), Notifier::getInstance());
        ctx->setContextProperty(QStringLiteral("QmlAsserts"), QmlAsserts::getInstance(engine));
        ctx->setContextProperty(QStringLiteral("DataWatcher"), DataWatcher::getInstance());
        ctx->setContextProperty(QStringLiteral("ResourceContainer"), new ResourceContainer(engine));
        ctx->setContextProperty(QStringLiteral("Catalogue"), &catalogue);
        ctx->setContextProperty(QStringLiteral("serverHost"), QStringLiteral("127.0.0.1"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool serverRunning = ksmtest::useSimServer();
    installGuiFiles();
    GuiConfig::init(GuiConfig::ksm);
    registerQmlTypes();
    registerQmlEnumTypes();
    Setup setup;
    setup.catalogue.open(serverRunning);
    const int rc = quick_test_main_with_setup(argc, argv, "shell_login", QUICK_TEST_SOURCE_DIR, &setup);
    Authorizer::getInstance()->logOut();
    return rc;
}

#include "test_shell_login_qml.moc"
