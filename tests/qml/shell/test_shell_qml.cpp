// Qt Quick Test of the shell documents: the real settings, notifier, utilities and assertion
// objects; recording fakes of the session and the command catalogues; the real SQL resource
// against the test catalogue for the previous-login dialog.
#include "catalogue_fixture.h"
#include "guiconfig.h"
#include "notifier.h"
#include "qmlasserts.h"
#include "resourcecontainer.h"
#include "session.h"
#include "sqlbuilders.h"
#include "utils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlError>
#include <QSqlQuery>
#include <QtQuickTest>

#include <exception>

namespace {

// The session as the shell sees it; the tests set the role flags and table privileges.
class FakeAuthorizer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int roleFlags MEMBER mRoleFlags)
    Q_PROPERTY(bool superUser MEMBER mSuperUser)
    Q_PROPERTY(bool msAdUser MEMBER mMsAdUser)
    Q_PROPERTY(QVariantList authCalls MEMBER mAuthCalls)
    Q_PROPERTY(int logOutCalls MEMBER mLogOutCalls)
public:
    explicit FakeAuthorizer(QObject* parent) : QObject(parent) {}
signals:
    void loggedIn();
    void loggedOut();
    void failed(int code);

public slots:
    void auth(QVariantList params) { mAuthCalls.append(QVariant(params)); }
    void logOut()
    {
        ++mLogOutCalls;
        emit loggedOut();
    }
    void reset()
    {
        mAuthCalls.clear();
        mLogOutCalls = 0;
        mRoleFlags = 0x11;
        mSuperUser = false;
        mMsAdUser = false;
    }
    QString getDevPassword() const { return QString(); }
    QString getHostname() const { return QStringLiteral("localhost"); }
    QString getUsernameWithDomain() const { return QStringLiteral("operator"); }
    QString getUserGroup() const { return QStringLiteral("Everybody"); }
    QString getDataBaseName() const { return QStringLiteral("kestrova"); }
    QString getUserRole() const { return QStringLiteral("Super user"); }
    bool isSuperUser() const { return mSuperUser; }
    bool isMsAdUser() const { return mMsAdUser; }
    bool checkUserPermission(uchar mask) const { return (mRoleFlags & mask) != 0; }
    bool checkDomainUsers(QString userName, QString = QString()) const
    {
        return userName.startsWith(QLatin1String("_ms_ad_")) || userName.startsWith(QLatin1String("_ald_"));
    }
    QString withSqlValue(QString statement, QString value) const
    {
        try {
            return statement.replace(QStringLiteral("%1"), KSGUI::sqlQuoted(value));
        } catch (const std::exception&) {
            return QString();
        }
    }

private:
    int mRoleFlags = 0x11;
    bool mSuperUser = false;
    bool mMsAdUser = false;
    QVariantList mAuthCalls;
    int mLogOutCalls = 0;
};

// Catalogue commands: records exec and answers table privileges from a list the test sets.
class FakeKSDb : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls MEMBER mCalls)
    Q_PROPERTY(QStringList tables MEMBER mTables)
public:
    enum Command { Count = 253 };
    Q_ENUM(Command)
    Q_INVOKABLE QVariant exec(int command, const QVariantList& args)
    {
        mCalls.append(QVariant(QVariantList{command, QVariant(args)}));
        return true;
    }
    Q_INVOKABLE bool checkUsersPermissions(int, const QString& table) const { return mTables.contains(table); }

private:
    QVariantList mCalls;
    QStringList mTables;
};

class FakeKSServ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls MEMBER mCalls)
public:
    enum Command { Count = 341 };
    Q_ENUM(Command)
    Q_INVOKABLE QVariant exec(int command, const QVariantList& args)
    {
        mCalls.append(QVariant(QVariantList{command, QVariant(args)}));
        return true;
    }
signals:
    void started();
    void finished();

private:
    QVariantList mCalls;
};

// The catalogue counters: the service mode as written, with the signal the header follows.
class FakeDataWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList sent MEMBER mSent)
    Q_PROPERTY(QVariantMap params MEMBER mParams)
public:
    explicit FakeDataWatcher(QObject* parent) : QObject(parent) {}
signals:
    void paramsChanged();
    void serviceModeChanged(bool serviceMode);
public slots:
    QVariantMap getParams() const { return mParams; }
    bool isServiceMode() const { return mServiceMode; }
    void sendServiceMode(bool value)
    {
        mSent.append(value);
        mServiceMode = value;
        emit serviceModeChanged(value);
    }

private:
    bool mServiceMode = false;
    QVariantList mSent;
    QVariantMap mParams;
};

// Seeds and reads the test catalogue for the QML cases.
class Catalogue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready CONSTANT)
public:
    bool ready() const { return mReady; }
    void open()
    {
        if (!ksmtest::catalogueAvailable())
            return;
        const QString db = ksmtest::createFreshDatabase();
        if (db.isEmpty())
            return;
        const auto p = ksmtest::catalogueParams();
        AuthData& a = KSGUI::SessionState::instance().authRef();
        a.db_host = p.host;
        a.db_port = QString::number(p.port);
        a.db_name = db;
        a.username = p.superuser;
        a.password = p.password;
        a.auth_ok = true;
        mReady = KSGUI::SessionState::instance().initDb() == KSGUI::DbInitSuccess;
    }
public slots:
    QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    bool exec(const QString& statement)
    {
        QSqlQuery q(KSGUI::getDataBase());
        if (q.exec(statement))
            return true;
        qWarning() << statement << q.lastError().text();
        return false;
    }

private:
    bool mReady = false;
};

void installThemes()
{
    const QString from = qEnvironmentVariable("KSM_BINARY_DIR") + QStringLiteral("/gui/rc/themes/");
    const QString to = qEnvironmentVariable("KESTROVA_ROOT") + QStringLiteral("/gui/rc/themes/");
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + name, to + name);
}

class Setup : public QObject
{
    Q_OBJECT
public:
    Catalogue catalogue;

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qmlRegisterSingletonType<FakeKSDb>("KSDb", 1, 0, "KSDb",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new FakeKSDb; });
        qmlRegisterSingletonType<FakeKSServ>("KSServ", 1, 0, "KSServ",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new FakeKSServ; });
        engine->addImportPath(QStringLiteral("qrc:/common_gui/qml"));
        QQmlContext* ctx = engine->rootContext();
        ctx->setContextProperty(QStringLiteral("GuiConfig"), GuiConfig::getInstance());
        ctx->setContextProperty(QStringLiteral("Utils"), Utils::getInstance());
        ctx->setContextProperty(QStringLiteral("Notifier"), Notifier::getInstance());
        ctx->setContextProperty(QStringLiteral("QmlAsserts"), QmlAsserts::getInstance(engine));
        ctx->setContextProperty(QStringLiteral("Authorizer"), new FakeAuthorizer(engine));
        ctx->setContextProperty(QStringLiteral("DataWatcher"), new FakeDataWatcher(engine));
        ctx->setContextProperty(QStringLiteral("ResourceContainer"), new ResourceContainer(engine));
        ctx->setContextProperty(QStringLiteral("Catalogue"), &catalogue);
        ctx->setContextProperty(QStringLiteral("settingsFile"),
                                GuiConfig::getInstance()->configFolder() + QStringLiteral(".ks_gui_main_settings"));
        const QString shots = qEnvironmentVariable("KSM_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QDir().mkpath(shots);
        ctx->setContextProperty(QStringLiteral("screenshotDir"), shots);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installThemes();
    GuiConfig::init(GuiConfig::ksm);
    Setup setup;
    setup.catalogue.open();
    return quick_test_main_with_setup(argc, argv, "shell", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "test_shell_qml.moc"
