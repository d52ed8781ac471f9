// Qt Quick Test of the repository, restore, granular selection, pool management and urgent
// backup pages: a real session logged in through the substitute server and the shell's models; the test
// seeds records of its own in the server's catalogue (names carry the process id).
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "datawatcher.h"
#include "guiconfig.h"
#include "model.h"
#include "notifier.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"
#include "shell_context.h"
#include "sim_server_fixture.h"
#include "treemodel.h"

#include <QApplication>
#include <QEventLoop>
#include <QJSValue>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace {

// Lets the test documents script replies and read the request log.
class SimServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loggedIn MEMBER loggedIn CONSTANT)
    Q_PROPERTY(QString user MEMBER user CONSTANT)
    Q_PROPERTY(QString password MEMBER password CONSTANT)
public:
    bool loggedIn = false;
    QString user;
    QString password;

public slots:
    void reply(const QString& prefix, const QString& keyword, const QString& type, const QVariant& value)
    {
        // A script's array arrives wrapped, and would read as null.
        const QVariant plain =
            value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
        ksmtest::addScriptedReply(
            prefix, keyword,
            type.isEmpty() ? QJsonObject()
                           : QJsonObject{{QStringLiteral("type"), type},
                                         {QStringLiteral("value"), QJsonValue::fromVariant(plain)}});
    }
    QStringList requests() const { return ksmtest::requestLogLines(); }
    int pid() const { return int(QCoreApplication::applicationPid() % 100000); }

    // Rows of a statement on the server's catalogue, values joined by '|'; a failure gives one
    // row starting with "<failed".
    QStringList sql(const QString& statement) const
    {
        const QString name = QStringLiteral("repository_pages_server");
        if (!QSqlDatabase::contains(name)) {
            const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(p.host);
            db.setPort(p.port);
            db.setUserName(p.superuser);
            db.setPassword(p.password);
            db.setDatabaseName(ksmtest::simServerParams().dbName);
        }
        QSqlDatabase db = QSqlDatabase::database(name);
        QSqlQuery q(db);
        QStringList out;
        if (!db.isOpen() || !q.exec(statement))
            return {QStringLiteral("<failed: %1>").arg(q.lastError().text())};
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }
};

bool logIn()
{
    const ksmtest::CatalogueParams db = ksmtest::catalogueParams();
    Authorizer* authorizer = Authorizer::getInstance();
    bool ok = false;
    QEventLoop wait;
    QObject::connect(authorizer, &Authorizer::loggedIn, &wait, [&] {
        ok = true;
        wait.quit();
    });
    QObject::connect(authorizer, &Authorizer::failed, &wait, &QEventLoop::quit);
    QTimer::singleShot(30000, &wait, &QEventLoop::quit);
    authorizer->auth({QStringLiteral("127.0.0.1"), db.superuser, db.password});
    if (!ok)
        wait.exec();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The notifier lives on the thread that first asks for it; the test document connects to it.
    Notifier::getInstance();
    SimServer server;
    const bool serverRunning = ksmtest::useSimServer();
    ksmtest::installStagedGuiFiles({QStringLiteral("themes"), QStringLiteral("info")});
    GuiConfig::init(GuiConfig::ksm);
    // Staged after start-up, which would switch to Russian: the pages speak English until a test
    // asks for Russian.
    ksmtest::installStagedGuiFiles({QStringLiteral("langs")});
    registerQmlTypes();
    registerQmlEnumTypes();
    server.user = ksmtest::catalogueParams().superuser;
    server.password = ksmtest::catalogueParams().password;
    server.loggedIn = serverRunning && ksmtest::catalogueAvailable() && logIn();
    const int rc = ksmtest::runQuickTests(
        argc, argv, "repository_pages", QUICK_TEST_SOURCE_DIR, [&server](QQmlEngine* engine) {
            QQmlContext* ctx =
                ksmtest::exposeShellObjects(engine, Authorizer::getInstance(), DataWatcher::getInstance());
            // The models the shell publishes at login.
            for (const char* name : {"Model"})
                ctx->setContextProperty(QLatin1String(name), new Model(engine));
            ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
            ctx->setContextProperty(QStringLiteral("imageSource"), ksmtest::makeFakeImageSources(engine));
            ctx->setContextProperty(QStringLiteral("SimServer"), &server);
            ksmtest::exposeScreenshotDir(ctx);
        });
    Authorizer::getInstance()->logOut();
    return rc;
}

#include "test_repository_pages_qml.moc"
