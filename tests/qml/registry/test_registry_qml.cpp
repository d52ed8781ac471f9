// Qt Quick Test of the image sources and the page registry with the real settings object, whose
// themes come from the build's staged installation folder.
#include "guiconfig.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"

#include <QApplication>
#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace {

// The OpenGL driver is unloaded with the application, before the leak check at exit; its data
// then no longer refers to what it allocated, which the check would take for leaks. Kept loaded
// to the end, the driver's allocations are checked as they are.
void keepLibrariesLoaded()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* list) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(list)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Every QML document and script the program carries, as qrc URLs.
QStringList appDocuments()
{
    QStringList urls;
    for (QDirIterator it(QStringLiteral(":/qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        urls << QStringLiteral("qrc") + it.next();
    urls.sort();
    return urls;
}

} // namespace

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
    const int failed =
        ksmtest::runQuickTests(argc, argv, "registry", QUICK_TEST_SOURCE_DIR, [](QQmlEngine* engine) {
            QQmlContext* ctx = engine->rootContext();
            ctx->setContextProperty(QStringLiteral("GuiConfig"), GuiConfig::getInstance());
            ksmtest::exposeScreenshotDir(ctx);
            ctx->setContextProperty(QStringLiteral("appDocuments"), appDocuments());
        });
    keepLibrariesLoaded();
    return failed;
}
