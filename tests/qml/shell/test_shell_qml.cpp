// Qt Quick Test of the shell documents: the real settings, notifier, utilities and assertion
// objects; recording fakes of the session and the command catalogues; the real counters watcher
// and SQL resource against the test catalogue.
#include "catalogue_session.h"
#include "datawatcher.h"
#include "guiconfig.h"
#include "ksdbenum.h"
#include "ksrequesttoserverenum.h"
#include "model.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"
#include "session.h"
#include "shell_context.h"
#include "sqlbuilders.h"
#include "test_paths.h"
#include "test_translations.h"
#include "treemodel.h"

#include <QApplication>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlError>
#include <QSqlQuery>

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
    // The session's client alive timeout, in seconds, that pages filter online clients with.
    quint32 clientTimeout() const { return 60; }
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
    QString sqlQuoted(QString value) const
    {
        try {
            return KSGUI::sqlQuoted(value);
        } catch (const std::exception&) {
            return QString();
        }
    }
    QStringList makeDomainUserNames(QStringList userNames) const { return userNames; }
    QString getSuperUserName() const { return QStringLiteral("postgres"); }
    QString nullIPv4Addr() const { return QStringLiteral("0.0.0.0"); }
    QString nullIPv6Addr() const { return QStringLiteral("::"); }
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
// The command catalogue's numbers, as the pages name them, with calls that are only recorded.
class FakeKSDb : public KSDbEnum
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls MEMBER mCalls)
    Q_PROPERTY(QStringList tables MEMBER mTables)
public:
    Q_INVOKABLE QVariant exec(int command, const QVariantList& args)
    {
        mCalls.append(QVariant(QVariantList{command, QVariant(args)}));
        // The global configuration page stays open only with a block size to offer.
        if (command == GetBlockSizesList)
            return QVariantList{65536};
        return true;
    }
    Q_INVOKABLE bool checkUsersPermissions(int, const QString& table) const
    {
        return mTables.contains(table);
    }
    // A command alone, as the pages ask before they offer it: the fake allows every one.
    Q_INVOKABLE bool checkUsersPermissions(int) const { return true; }

private:
    QVariantList mCalls;
    QStringList mTables;
};

class FakeKSServ : public KSRequestToServerEnum
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls MEMBER mCalls)
public:
    Q_INVOKABLE QVariant exec(int command, const QVariantList& args)
    {
        mCalls.append(QVariant(QVariantList{command, QVariant(args)}));
        return true;
    }

private:
    QVariantList mCalls;
};

// Seeds and reads the test catalogue for the QML cases.
class Catalogue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready CONSTANT)
public:
    bool ready() const { return mReady; }
    void open() { mReady = ksmtest::openSessionOnFreshCatalogue(nullptr, true); }
public slots:
    QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The session's role flags, which the real counters watcher checks before it writes.
    void setRoleFlags(int flags) { KSGUI::SessionState::instance().authRef().role_flags = uint8_t(flags); }
    QString serviceMode()
    {
        QSqlQuery q(KSGUI::getDataBase());
        q.exec(QStringLiteral("SELECT value FROM global_configuration WHERE param = 'service_mode'"));
        return q.next() ? q.value(0).toString() : QString();
    }
    // One refresh of the counters watcher, as its timer starts it.
    void refreshCounters()
    {
        DataWatcher::getInstance()->startRefresh();
        DataWatcher::getInstance()->waitForRefresh();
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::installStagedGuiFiles({QStringLiteral("themes"), QStringLiteral("info")});
    GuiConfig::init(GuiConfig::ksm);
    // The enum holders the program registers at start-up, which dialogs import.
    registerQmlEnumTypes();
    Catalogue catalogue;
    catalogue.open();
    // Under ctest the catalogue fixture is up: a run without it checks nothing, and fails.
    if (!catalogue.ready() && ksmtest::fixtureExpected(QStringLiteral("catalogue"))) {
        qCritical("FAIL: the test catalogue cannot be opened");
        return 1;
    }
    ksmtest::Translations translations;
    return ksmtest::runQuickTests(
        argc, argv, "shell", QUICK_TEST_SOURCE_DIR, [&catalogue, &translations](QQmlEngine* engine) {
            qmlRegisterSingletonType<FakeKSDb>(
                "KSDb", 1, 0, "KSDb", [](QQmlEngine*, QJSEngine*) -> QObject* { return new FakeKSDb; });
            qmlRegisterSingletonType<FakeKSServ>(
                "KSServ", 1, 0, "KSServ", [](QQmlEngine*, QJSEngine*) -> QObject* { return new FakeKSServ; });
            registerQmlPageTypes();
            QQmlContext* ctx =
                ksmtest::exposeShellObjects(engine, new FakeAuthorizer(engine), DataWatcher::getInstance());
            ctx->setContextProperty(QStringLiteral("Catalogue"), &catalogue);
            ctx->setContextProperty(QStringLiteral("Translations"), &translations);
            // The table and tree models the program publishes at login, which the pages use.
            for (const char* name :
                 {"Model", "RobotsModelApi", "TapeDrivesModelApi", "LoadedCartrigeModelApi", "SlotsModelApi"})
                ctx->setContextProperty(QLatin1String(name), new Model(engine));
            ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
            ctx->setContextProperty(QStringLiteral("settingsFile"),
                                    GuiConfig::getInstance()->configFolder() +
                                        QStringLiteral(".ks_gui_main_settings"));
            ksmtest::exposeScreenshotDir(ctx);
        });
}

#include "test_shell_qml.moc"
