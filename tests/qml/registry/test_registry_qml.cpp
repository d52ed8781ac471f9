// Qt Quick Test of the image sources and the page registry with the real settings object, whose
// themes come from the build's staged installation folder.
#include "guiconfig.h"
#include "qmlregistration.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

namespace {

// Installs the staged themes into this run's installation root, so the light theme and the
// icon tinting are available.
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
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/common_gui/qml"));
        QQmlContext* ctx = engine->rootContext();
        ctx->setContextProperty(QStringLiteral("GuiConfig"), GuiConfig::getInstance());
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
    // Pages import the program's own modules: register them as the program does.
    registerQmlTypes();
    registerQmlEnumTypes();
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "registry", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "test_registry_qml.moc"
