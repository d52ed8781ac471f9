// Qt Quick Test of the image sources and the page registry with the real settings object, whose
// themes come from the build's staged installation folder.
#include "guiconfig.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    // The page test reads the documents' own text from the resources.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    QApplication app(argc, argv);
    // The staged themes, so the light theme and the icon tinting are available.
    ksmtest::installStagedGuiFiles({QStringLiteral("themes")});
    GuiConfig::init(GuiConfig::ksm);
    // Pages import the program's own modules: register them as the program does.
    registerQmlTypes();
    registerQmlEnumTypes();
    return ksmtest::runQuickTests(argc, argv, "registry", QUICK_TEST_SOURCE_DIR, [](QQmlEngine* engine) {
        QQmlContext* ctx = engine->rootContext();
        ctx->setContextProperty(QStringLiteral("GuiConfig"), GuiConfig::getInstance());
        ksmtest::exposeScreenshotDir(ctx);
    });
}
