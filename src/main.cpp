// Entry point of the manager: the usage text, the test mode or the main window.
#include "authorizer.h"
#include "coredumps.h"
#include "dashboarddatawatcher.h"
#include "datawatcher.h"
#include "eventfilter.h"
#include "globalconfiguration.h"
#include "guiconfig.h"
#include "healthcheck.h"
#include "logger.h"
#include "mediadashboard.h"
#include "moduleparametersparser.h"
#include "myquickview.h"
#include "notifier.h"
#include "qmlasserts.h"
#include "qmlregistration.h"
#include "resourcecontainer.h"
#include "sessionmodels.h"
#include "shelllog.h"
#include "utils.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QOpenGLContext>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#ifdef KSM_TOUR_DRIVER
#include <QFileInfo>
#include <QUrl>

#include <iostream>
#endif

namespace {

bool isHelpArgument(const QString& arg)
{
    return arg == QLatin1String("-h") || arg == QLatin1String("help") || arg == QLatin1String("-help") ||
           arg == QLatin1String("--help");
}

bool isPasswordArgument(const QString& arg)
{
    return arg == QLatin1String("-p") || arg == QLatin1String("password") ||
           arg == QLatin1String("-password") || arg == QLatin1String("--password");
}

void printUsage()
{
    const char* const lines[] = {
        "Kestrova manager KSM2, the desktop manager of the Kestrova backup system. Usage: ksm [args]",
        "Hints for KSM command line parameters!",
        "KSM options:",
        "   For depelopment mode:",
        "      -h [--help]      - is used to show current manual",
        "      -p [--password]  - is used to set password for developers",
        "      -platform        - is used to stream KSM via browser",
        "      -kstest [kstest] - is used to launch KSM in testing mode",
        "   For testing mode:",
        "      host  [-host]    - is used to set hostname for tests\n"
        "                        which contain @hostname tag",
        "      clear [-clear]   - is used to clear data base which KSM is connected",
        "      fill  [-fill]    - is used to fill database with data added by tests",
        "      path  [-path]    - with current flag KSM project uses the next path\n"
        "                         for tests: \"/opt/kestrova/rc/tests/testlists.json\"\n"
        "                         without it KSM uses default path from the project",
    };
    // The usage text is the program's output, not a log line: the default category keeps the
    // toolkit's default output from putting a category name before each line.
    for (const char* line : lines)
        qDebug("%s", line);
}

QString windowIconFile(const QString& authImagePath)
{
    if (authImagePath == QLatin1String("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg"))
        return QStringLiteral(":/common_gui/rc/images/logos/Pelmar icon.svg");
    if (authImagePath.startsWith(QLatin1String("file:")))
        return authImagePath.mid(5);
    // A resource URL: dropping "qrc" leaves the resource path that begins with a colon.
    return authImagePath.mid(3);
}

// Qt aborts when the scene graph cannot make an OpenGL context (the plain offscreen platform, a
// remote X display without GLX): check for one first and draw in software when there is none.
// True when it switched to software.
bool chooseSceneGraphBackend()
{
    if (!QQuickWindow::sceneGraphBackend().isEmpty() || qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return false;
    QOpenGLContext probe;
    if (probe.create())
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return true;
}

// The test mode runs in a program of its own beside this one, so that the window's start loads
// neither the test library nor the runner: exec keeps the process, its output and its status.
int runTestMode(char** argv)
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string runner = length > 0 ? std::string(self, size_t(length)) : std::string(argv[0]);
    runner = runner.substr(0, runner.rfind('/') + 1) + "ksm-test-mode";
    argv[0] = &runner[0];
    execv(runner.c_str(), argv);
    std::fprintf(stderr, "The test mode could not be started: %s: %s\n", runner.c_str(),
                 std::strerror(errno));
    return 1;
}

#ifdef KSM_TOUR_DRIVER
// The page tour's program (scripts/run-demo --tour), never installed: the driver file named after
// "-tour" runs inside the window. The manager itself loads QML only from its resources.
QString tourDriverUrl(const QStringList& arguments)
{
    const int at = arguments.indexOf(QStringLiteral("-tour"));
    if (at < 0 || at + 1 >= arguments.size() || !QFileInfo(arguments.at(at + 1)).isAbsolute())
        return QString();
    return QUrl::fromLocalFile(arguments.at(at + 1)).toString();
}

// The tour logs in with the password given on standard input, never on the command line.
QString tourPassword()
{
    std::string line;
    std::getline(std::cin, line);
    return QString::fromStdString(line);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // Before anything holds a password: the test mode logs in too.
    ksm::turnOffCoreDumps();

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);

    if (argc == 2 && isHelpArgument(arguments.first())) {
        printUsage();
        return 0;
    }

    for (const QString& arg : arguments) {
        if (arg.contains(QLatin1String("kstest")))
            return runTestMode(argv);
    }

    QApplication app(argc, argv);
    GuiConfig::init(GuiConfig::ksm);
    GuiConfig* config = GuiConfig::getInstance();

    const bool softwareScene = chooseSceneGraphBackend();
    MyQuickView view;
    // A failure the probe could not foresee is logged instead of ending the program.
    QObject::connect(&view, &QQuickWindow::sceneGraphError, &view,
                     [](QQuickWindow::SceneGraphError, const QString& message) {
                         qCCritical(lcShell, "Scene graph error: %s", qUtf8Printable(message));
                     });
    QQmlEngine* engine = view.engine();
    QObject::connect(engine, &QQmlEngine::quit, &view, &QWindow::close);

    registerQmlTypes();
    Authorizer* authorizer = Authorizer::getInstance();

    QQmlContext* context = view.rootContext();
    context->setContextProperty(QStringLiteral("GuiConfig"), config);
    context->setContextProperty(QStringLiteral("Utils"), Utils::getInstance());

    registerQmlEnumTypes();

    Logger::getInstance()->init(config->configFolder(), 3, config->getLogsLevel());
    qInstallMessageHandler(Logger::logger);
    if (softwareScene)
        qCWarning(lcShell, "No OpenGL context can be made: drawing with the software scene graph");

    context->setContextProperty(QStringLiteral("Authorizer"), authorizer);

    for (int i = 0; i < arguments.size(); ++i) {
        if (isPasswordArgument(arguments.at(i))) {
            if (i + 1 < arguments.size())
                authorizer->setDevPassword(arguments.at(i + 1));
            break;
        }
    }

#ifdef KSM_TOUR_DRIVER
    const QString tourDriver = tourDriverUrl(arguments);
    if (!tourDriver.isEmpty())
        authorizer->setDevPassword(tourPassword());
    context->setContextProperty(QStringLiteral("TourDriver"), tourDriver);
#endif

    context->setContextProperty(QStringLiteral("Notifier"), Notifier::getInstance());
    context->setContextProperty(QStringLiteral("QmlAsserts"), QmlAsserts::getInstance(engine));
    context->setContextProperty(QStringLiteral("DataWatcher"), DataWatcher::getInstance());
    context->setContextProperty(QStringLiteral("DashboardDataWatcher"), DashboardDataWatcher::getInstance());
    context->setContextProperty(QStringLiteral("MediaDashboard"), new MediaDashboard(&view));
    context->setContextProperty(QStringLiteral("HealthCheck"), new HealthCheck(&view));
    // Freed with the view at exit; its resources also when a session ends, so they do not pile up.
    auto* resources = new ResourceContainer(&view);
    QObject::connect(authorizer, &Authorizer::loggedOut, resources, &ResourceContainer::releaseAll);
    context->setContextProperty(QStringLiteral("ResourceContainer"), resources);
    context->setContextProperty(QStringLiteral("ModuleParametersParser"), new ModuleParametersParser(&view));

    // Connected before the root document is loaded, so the models exist before QML reacts.
    QObject::connect(authorizer, &Authorizer::loggedIn, &view,
                     [&view, context] { publishSessionModels(context, &view); });
    QObject::connect(config, &GuiConfig::retranslated, &view, [engine](bool) { engine->retranslate(); });
    EventFilter::followSessionBlocking(&app);
    // The program ends without a logout: service mode switched on by a recent save goes back first.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { KSGUI::restorePendingServiceMode(); });

    engine->addImportPath(QStringLiteral("qrc:/common_gui/qml"));
    view.setSource(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    view.setTitle(QStringLiteral("Kestrova manager"));
    view.setMinimumSize(config->minMainWindowSize());

    const QRect geometry = config->mainWindowGeometry();
    if (QGuiApplication::screenAt(geometry.topLeft())) {
        view.setGeometry(geometry);
    } else {
        config->setMainWindowGeometry(QRect(0, 0, geometry.width(), geometry.height()));
        view.setGeometry(config->mainWindowGeometry());
    }

    // The SVG icon loads the icon-engine plugin and the SVG module, which the login page does not
    // need: it is set once the first frame is out. Queued, so it runs on this thread whichever
    // thread draws.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &app,
        [config, done = false]() mutable {
            if (done)
                return;
            done = true;
            QApplication::setWindowIcon(QIcon(windowIconFile(config->authImagePath())));
        },
        Qt::QueuedConnection);
    view.show();
    QObject::connect(engine, &QQmlEngine::quit, &app, &QCoreApplication::quit);
    return app.exec();
}
