// Qt Quick Test of the task queue and plan pages: a real session logged in through a substitute
// server of the test's own (its request log holds only this run's requests and the rows it writes
// land in the test's database), the real command catalogues and the shared table model.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "datawatcher.h"
#include "guiconfig.h"
#include "model.h"
#include "moduleparametersparser.h"
#include "private_sim_server.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"
#include "shell_context.h"
#include "test_paths.h"

#include <QApplication>
#include <QEventLoop>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QTimer>
#include <QTranslator>

namespace {

// Lets the test documents read the request log of the test's server.
class SimServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loggedIn MEMBER loggedIn CONSTANT)
public:
    explicit SimServer(const ksmtest::PrivateSimServer& server) : mServer(server) {}
    bool loggedIn = false;

public slots:
    QStringList requests() const { return mServer.requestLogLines(); }

private:
    const ksmtest::PrivateSimServer& mServer;
};

// Puts one of the built translations in place while a test reads the texts it gives.
class Translations : public QObject
{
    Q_OBJECT
public slots:
    bool use(const QString& language)
    {
        QCoreApplication::removeTranslator(&mTranslator);
        if (language.isEmpty())
            return true;
        return mTranslator.load(ksmtest::binaryDir() +
                                QStringLiteral("/gui/rc/langs/ksm2_%1.qm").arg(language)) &&
               QCoreApplication::installTranslator(&mTranslator);
    }

private:
    QTranslator mTranslator;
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
    ksmtest::PrivateSimServer privateServer;
    const bool serverRunning = privateServer.start() > 0 && privateServer.use();
    SimServer server(privateServer);
    Translations translations;
    ksmtest::installStagedGuiFiles({QStringLiteral("themes"), QStringLiteral("info")});
    GuiConfig::init(GuiConfig::ksm);
    registerQmlTypes();
    registerQmlEnumTypes();
    server.loggedIn = serverRunning && ksmtest::catalogueAvailable() && logIn();
    const int rc = ksmtest::runQuickTests(
        argc, argv, "task_pages", QUICK_TEST_SOURCE_DIR, [&server, &translations](QQmlEngine* engine) {
            QQmlContext* ctx =
                ksmtest::exposeShellObjects(engine, Authorizer::getInstance(), DataWatcher::getInstance());
            ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                    new ModuleParametersParser(engine));
            ctx->setContextProperty(QStringLiteral("imageSource"), ksmtest::makeFakeImageSources(engine));
            ctx->setContextProperty(QStringLiteral("SimServer"), &server);
            ctx->setContextProperty(QStringLiteral("Translations"), &translations);
            ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
            ksmtest::exposeScreenshotDir(ctx);
        });
    Authorizer::getInstance()->logOut();
    return rc;
}

#include "test_task_pages_qml.moc"
