// Creating the settings object, its settings folder and the folders of the installed GUI files.
#include "guiconfig.h"

#include <QDir>

GuiConfig* GuiConfig::instance = nullptr;

const QMap<GuiConfig::App, QString> GuiConfig::appFolders = {
    {GuiConfig::ksm, QStringLiteral("ksm2")},
    {GuiConfig::ksc, QStringLiteral("ksc2")},
    {GuiConfig::kskey, QStringLiteral("kskey2")},
    {GuiConfig::ksinit, QStringLiteral("ks_init2")},
};

void GuiConfig::init(App app)
{
    Q_ASSERT_X(!instance, "GuiConfig::init", "!instance");
    instance = new GuiConfig(app);
}

GuiConfig* GuiConfig::getInstance()
{
    Q_ASSERT_X(instance, "GuiConfig::getInstance", "instance");
    return instance;
}

GuiConfig::GuiConfig(App app)
    : QObject(nullptr), mStyle(new GuiStyle(this)), mUsingApp(app),
      mMainSettingsFileName(QStringLiteral(".ks_gui_main_settings")), mSSLMode(QStringLiteral("prefer")),
      mTheme(QStringLiteral("default_theme")), mMinMainWindowSize(800, 700),
      mMainWindowGeometry(0, 0, mPrefMainWindowWidth, mPrefMainWindowHeight),
      mColumnSettingsFileName(QStringLiteral(".ks_gui_column_settings")),
      mPagesInfoFileName(QStringLiteral("pages_info"))
{
    loadMain();
    loadThemesList();
    loadTheme();
    loadPagesInfo();
}

QString GuiConfig::configFolder() const
{
    return QDir::homePath() + QStringLiteral("/.") + appFolders.value(mUsingApp) + QLatin1Char('/');
}

QString GuiConfig::guiResourceFolder(const char* sub)
{
    // Tests and the demo move the installation root with KESTROVA_ROOT.
    const QString variable = qEnvironmentVariable("KESTROVA_ROOT");
    const QString root = variable.isEmpty() ? QStringLiteral("/opt/kestrova") : variable;
    return root + QStringLiteral("/gui/rc/") + QLatin1String(sub) + QLatin1Char('/');
}

GuiConfig::App GuiConfig::usingApp() const
{
    return mUsingApp;
}

GuiStyle* GuiConfig::style() const
{
    return mStyle;
}
