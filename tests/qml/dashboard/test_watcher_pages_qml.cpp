// Qt Quick Test driver of the dashboard and the servers page: a real session logged in through
// the substitute server, the real watchers, health request and tree facade against the test
// catalogue. Both test areas build it, each with its own test documents.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "dashboarddatawatcher.h"
#include "datawatcher.h"
#include "guiconfig.h"
#include "healthcheck.h"
#include "mediadashboard.h"
#include "model.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"
#include "shell_context.h"
#include "sim_server_fixture.h"
#include "treemodel.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QTimer>

namespace {

// Lets the test documents script the server's replies and read its request log.
class SimServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loggedIn MEMBER loggedIn CONSTANT)
public:
    bool loggedIn = false;

public slots:
    void reply(const QString& prefix, const QString& keyword) { ksmtest::addScriptedReply(prefix, keyword); }
    // The server closes the connection without a reply.
    void noReply(const QString& prefix) { ksmtest::addScriptedEntry(QJsonObject{{QStringLiteral("prefix"), prefix}}); }
    // Scripts the built-in health answer back (the script only grows).
    void restoreHealthAnswer()
    {
        QFile fixture(QStringLiteral(KSM_HEALTH_FIXTURE));
        fixture.open(QIODevice::ReadOnly);
        ksmtest::addScriptedReply(QStringLiteral("HEALTH CHECK:"), QStringLiteral("SEND HEALTH CHECK RESULTS"),
                                  QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                              {QStringLiteral("value"), QString::fromUtf8(fixture.readAll())}});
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
    server.loggedIn = serverRunning && ksmtest::catalogueAvailable() && logIn();
    const int rc = ksmtest::runQuickTests(
        argc, argv, KSM_TEST_NAME, QUICK_TEST_SOURCE_DIR, [&server](QQmlEngine* engine) {
            QQmlContext* ctx =
                ksmtest::exposeShellObjects(engine, Authorizer::getInstance(), DataWatcher::getInstance());
            ctx->setContextProperty(QStringLiteral("DashboardDataWatcher"), DashboardDataWatcher::getInstance());
            ctx->setContextProperty(QStringLiteral("MediaDashboard"), new MediaDashboard(engine));
            ctx->setContextProperty(QStringLiteral("HealthCheck"), new HealthCheck(engine));
            ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
            ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
            ctx->setContextProperty(QStringLiteral("imageSource"), ksmtest::makeFakeImageSources(engine));
            ctx->setContextProperty(QStringLiteral("SimServer"), &server);
            ksmtest::exposeScreenshotDir(ctx);
        });
    DashboardDataWatcher::getInstance()->stop();
    Authorizer::getInstance()->logOut();
    return rc;
}

#include "test_watcher_pages_qml.moc"
