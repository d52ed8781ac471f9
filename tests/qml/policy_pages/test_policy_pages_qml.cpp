// Qt Quick Test of the policy, prepared-resources and replication pages: a real session logged in
// through the substitute server, the real command catalogues and the shared table model.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "datawatcher.h"
#include "guiconfig.h"
#include "model.h"
#include "moduleparametersparser.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"
#include "shell_context.h"
#include "sim_server_fixture.h"

#include <QApplication>
#include <QEventLoop>
#include <QJSValue>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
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
    void reply(const QString& prefix, const QString& keyword, const QString& type, const QVariant& given)
    {
        // A list from QML arrives as a script value, which JSON does not take as it is.
        const QVariant value =
            given.userType() == qMetaTypeId<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
        ksmtest::addScriptedReply(
            prefix, keyword,
            type.isEmpty() ? QJsonObject()
                           : QJsonObject{{QStringLiteral("type"), type},
                                         {QStringLiteral("value"), QJsonValue::fromVariant(value)}});
    }
    QStringList requests() const { return ksmtest::requestLogLines(); }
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
    SimServer server;
    const bool serverRunning = ksmtest::useSimServer();
    ksmtest::installStagedGuiFiles({QStringLiteral("themes"), QStringLiteral("info")});
    GuiConfig::init(GuiConfig::ksm);
    registerQmlTypes();
    registerQmlEnumTypes();
    server.user = ksmtest::catalogueParams().superuser;
    server.password = ksmtest::catalogueParams().password;
    server.loggedIn = serverRunning && ksmtest::catalogueAvailable() && logIn();
    const int rc = ksmtest::runQuickTests(
        argc, argv, "policy_pages", QUICK_TEST_SOURCE_DIR, [&server](QQmlEngine* engine) {
            QQmlContext* ctx =
                ksmtest::exposeShellObjects(engine, Authorizer::getInstance(), DataWatcher::getInstance());
            ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                    new ModuleParametersParser(engine));
            ctx->setContextProperty(QStringLiteral("imageSource"), ksmtest::makeFakeImageSources(engine));
            ctx->setContextProperty(QStringLiteral("SimServer"), &server);
            ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
            ctx->setContextProperty(QStringLiteral("processId"), QCoreApplication::applicationPid());
            ksmtest::exposeScreenshotDir(ctx);
        });
    Authorizer::getInstance()->logOut();
    return rc;
}

#include "test_policy_pages_qml.moc"
