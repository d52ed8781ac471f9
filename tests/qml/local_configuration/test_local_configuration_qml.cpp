// Qt Quick Test of the local configuration page with the real GuiConfig and the translations of
// the build, logged in through the substitute server like the other page tests.
#include "guiconfig.h"
#include "page_test_driver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>

namespace {

// The main settings file as it lies on disk, read afresh on every call.
class SettingsFile : public QObject
{
    Q_OBJECT
public slots:
    QVariant value(const QString& key) const
    {
        const QSettings file(GuiConfig::getInstance()->configFolder() +
                                 QStringLiteral(".ks_gui_main_settings"),
                             QSettings::IniFormat);
        return file.value(QStringLiteral("Main/") + key);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver driver;
    ksmtest::Translations translations;
    SettingsFile settingsFile;
    return driver.exec(argc, argv, "local_configuration", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                       [&translations, &settingsFile](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                           ctx->setContextProperty(QStringLiteral("SettingsFile"), &settingsFile);
                           // As the program does: a stored language retranslates every binding.
                           QObject::connect(GuiConfig::getInstance(), &GuiConfig::retranslated, engine,
                                            [engine](bool) { engine->retranslate(); });
                       });
}

#include "test_local_configuration_qml.moc"
