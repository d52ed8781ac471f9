#include "guiconfig.h"

#include "logger.h"
#include "shelllog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimeZone>

#include <iostream>

namespace {

// The installation root; tests and the demo move it with KESTROVA_ROOT.
QString installationRoot()
{
    const QString root = qEnvironmentVariable("KESTROVA_ROOT");
    return root.isEmpty() ? QStringLiteral("/opt/kestrova") : root;
}

const char* yesNo(bool value)
{
    return value ? "yes" : "no";
}

QString guiResourceFolder(const char* sub)
{
    return installationRoot() + QStringLiteral("/gui/rc/") + QLatin1String(sub) + QLatin1Char('/');
}

// Page name -> [title, text]; loading again adds to what is there.
QMap<QString, QStringList> pagesInfo;

} // namespace

GuiConfig* GuiConfig::instance = nullptr;

const QMap<GuiConfig::App, QString> GuiConfig::appFolders = {
    {GuiConfig::ksm, QStringLiteral("ksm2")},
    {GuiConfig::ksc, QStringLiteral("ksc2")},
    {GuiConfig::kskey, QStringLiteral("kskey2")},
    {GuiConfig::ksinit, QStringLiteral("ks_init2")},
};

const QMap<int, QList<GuiConfig::App>> GuiConfig::features = [] {
    const QList<App> all{ksm, ksc, kskey, ksinit};
    const QList<App> managers{ksm, ksc};
    const QList<App> manager{ksm};
    QMap<int, QList<App>> table;
    for (int f : {0, 3, 7, 8, 10})
        table.insert(f, all);
    for (int f : {4, 5, 6})
        table.insert(f, managers);
    for (int f : {1, 2, 9, 11, 12, 13, 14, 15, 16})
        table.insert(f, manager);
    return table;
}();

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

bool GuiConfig::isFeatureAvailable(int feature, App app)
{
    return features.value(feature).contains(app);
}

const std::vector<GuiConfig::ThemeValue>& GuiConfig::themeValues()
{
    // In the order in which a theme file is read.
    static const std::vector<ThemeValue> values = {
        {"ItemHeight", &GuiConfig::mItemHeight, 30, 30},
        {"ItemSpacing", &GuiConfig::mItemSpacing, 5, 5},
        {"ItemRadius", &GuiConfig::mItemRadius, 5, 5},
        {"ItemTextSize", &GuiConfig::mItemTextSize, 14, 14},
        {"ItemTextFont", &GuiConfig::mItemTextFont, QStringLiteral("System"), QStringLiteral("System")},
        {"TextColorOfDisabledItem1", &GuiConfig::mTextColorOfDisabledItem1, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfEnabledItem1", &GuiConfig::mTextColorOfEnabledItem1, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfDisabledItem2", &GuiConfig::mTextColorOfDisabledItem2, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#606060"))},
        {"TextColorOfEnabledItem2", &GuiConfig::mTextColorOfEnabledItem2, QColor(Qt::black),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TextColorOfDisabledItem3", &GuiConfig::mTextColorOfDisabledItem3, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfEnabledItem3", &GuiConfig::mTextColorOfEnabledItem3, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#009B82"))},
        {"TextColorOfDisabledItem4", &GuiConfig::mTextColorOfDisabledItem4, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TextColorOfEnabledItem4", &GuiConfig::mTextColorOfEnabledItem4, QColor(QStringLiteral("#7F7F7F")),
         QColor(QStringLiteral("#E4E4E4"))},
        {"FrameColorOfItem", &GuiConfig::mFrameColorOfItem, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#D9D9D9"))},
        {"BackgroundColorOfDefaultItem", &GuiConfig::mBackgroundColorOfDefaultItem,
         QColor(QStringLiteral("#00757A")), QColor(QStringLiteral("#009B82"))},
        {"BackgroundColorOfDisabledItem", &GuiConfig::mBackgroundColorOfDisabledItem,
         QColor(QStringLiteral("#D9D9D9")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfHoverItem", &GuiConfig::mBackgroundColorOfHoverItem,
         QColor(QStringLiteral("#22898E")), QColor(QStringLiteral("#007C68"))},
        {"BackgroundColorOfClickedItem", &GuiConfig::mBackgroundColorOfClickedItem,
         QColor(QStringLiteral("#005B60")), QColor(QStringLiteral("#006252"))},
        {"BackgroundColorOfItemInput", &GuiConfig::mBackgroundColorOfItemInput, QColor(Qt::white),
         QColor(QStringLiteral("transparent"))},
        {"BackgroundColorOfItemLabel", &GuiConfig::mBackgroundColorOfItemLabel, QColor(Qt::white),
         QColor(QStringLiteral("transparent"))},
        {"BackgroundColorOfHeader", &GuiConfig::mBackgroundColorOfHeader, QColor(Qt::white),
         QColor(QStringLiteral("#272727"))},
        {"LineColorOfHeaderDelimetr", &GuiConfig::mLineColorOfHeaderDelimetr, QColor(Qt::gray),
         QColor(QStringLiteral("#404040"))},
        {"HeaderHeight", &GuiConfig::mHeaderHeight, 50, 50},
        {"HeaderDelimetrLineHeight", &GuiConfig::mHeaderDelimetrLineHeight, 0, 1},
        {"HeaderImagePath", &GuiConfig::mHeaderImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar Kestrova (1).svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar Kestrova Dark theme.svg")},
        {"HeaderSmallImagePath", &GuiConfig::mHeaderSmallImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar alone.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar alone.svg")},
        {"AboutKestrovaImagePath", &GuiConfig::mAboutKestrovaImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar aboutKestrova.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/Pelmar aboutKestrova Dark theme.svg")},
        {"PagePlaceholderPath", &GuiConfig::mPagePlaceholderPath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PagePlaceholder.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PagePlaceholder.svg")},
        {"ServiceImagePath", &GuiConfig::mServiceImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg")},
        {"AuthImagePath", &GuiConfig::mAuthImagePath,
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg"),
         QStringLiteral("qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg")},
        {"MenuWidth", &GuiConfig::mMenuWidth, 280, 280},
        {"MenuSmallWidth", &GuiConfig::mMenuSmallWidth, 40, 40},
        {"MenuTopSpaceHeight", &GuiConfig::mMenuTopSpaceHeight, 30, 30},
        {"MenuBackgroundColor", &GuiConfig::mMenuBackgroundColor, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#272727"))},
        {"MenuWarningColor", &GuiConfig::mMenuWarningColor, QColor(QStringLiteral("#BF3B24")),
         QColor(QStringLiteral("#BF3B24"))},
        {"MenuButtonHeight", &GuiConfig::mMenuButtonHeight, 40, 40},
        {"MenuButtonMarkerWidth", &GuiConfig::mMenuButtonMarkerWidth, 5, 5},
        {"MenuButtonTextSize", &GuiConfig::mMenuButtonTextSize, 16, 16},
        {"TextColorOfMenuButton", &GuiConfig::mTextColorOfMenuButton, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"IconColorOfMenuButton", &GuiConfig::mIconColorOfMenuButton, QColor(Qt::white),
         QColor(QStringLiteral("#E4E4E4"))},
        {"MenuButtonDefaultColor", &GuiConfig::mMenuButtonDefaultColor, QColor(Qt::transparent),
         QColor(QStringLiteral("transparent"))},
        {"MenuButtonUnderMouseColor", &GuiConfig::mMenuButtonUnderMouseColor,
         QColor(QStringLiteral("#22898E")), QColor(QStringLiteral("#009B82"))},
        {"MenuButtonPressColor", &GuiConfig::mMenuButtonPressColor, QColor(QStringLiteral("#005B60")),
         QColor(QStringLiteral("#006252"))},
        {"MenuButtonSelectedColor", &GuiConfig::mMenuButtonSelectedColor, QColor(QStringLiteral("#22898E")),
         QColor(QStringLiteral("#009B82"))},
        {"MenuButtonSelectedMarkerColor", &GuiConfig::mMenuButtonSelectedMarkerColor,
         QColor(QStringLiteral("#005B60")), QColor(QStringLiteral("#006252"))},
        {"MenuButtonDefaultMarkerColor", &GuiConfig::mMenuButtonDefaultMarkerColor, QColor(Qt::transparent),
         QColor(QStringLiteral("transparent"))},
        {"PageBlockSpacing", &GuiConfig::mSpacingOfPageBlock, 10, 10},
        {"MarginsSizeOfPageBlock", &GuiConfig::mMarginsSizeOfPageBlock, 15, 15},
        {"BlockRadius", &GuiConfig::mBlockRadius, 5, 5},
        {"WidthOfPageGridColumn", &GuiConfig::mWidthOfPageGridColumn, 500, 700},
        {"BackgroundColorOfPage", &GuiConfig::mBackgroundColorOfPage, QColor(QStringLiteral("#F2F2F2")),
         QColor(QStringLiteral("#303030"))},
        {"BackgroundColorOfPageBlock", &GuiConfig::mBackgroundColorOfPageBlock, QColor(Qt::white),
         QColor(QStringLiteral("#404040"))},
        {"TextColorOfBlockHeader", &GuiConfig::mTextColorOfBlockHeader, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#E4E4E4"))},
        {"TableViewHeaderColor", &GuiConfig::mTableViewHeaderColor, QColor(QStringLiteral("#00757A")),
         QColor(QStringLiteral("#009B82"))},
        {"TableViewRowColor", &GuiConfig::mTableViewRowColor, QColor(Qt::white),
         QColor(QStringLiteral("#404040"))},
        {"TableViewSelectedRowColor", &GuiConfig::mTableViewSelectedRowColor,
         QColor(QStringLiteral("#C8C8C8")), QColor(QStringLiteral("#606060"))},
        {"TableViewHoveredRowColor", &GuiConfig::mTableViewHoveredRowColor, QColor(QStringLiteral("#C8C8C8")),
         QColor(QStringLiteral("#606060"))},
        {"TableViewRowBorderColor", &GuiConfig::mTableViewRowBorderColor, QColor(Qt::lightGray),
         QColor(QStringLiteral("#D9D9D9"))},
        {"TableViewBorderWidth", &GuiConfig::mTableViewBorderWidth, 1, 1},
        {"TableViewRowHeight", &GuiConfig::mTableViewRowHeight, 30, 30},
        {"BackgroundColorOfHoverTableButton", &GuiConfig::mBackgroundColorOfHoverTableButton,
         QColor(QStringLiteral("#D9D9D9")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfClickedTableButton", &GuiConfig::mBackgroundColorOfClickedTableButton,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#404040"))},
        {"BackgroundColorOfScrollbarTrack", &GuiConfig::mBackgroundColorOfScrollbarTrack,
         QColor(QStringLiteral("#F2F2F2")), QColor(QStringLiteral("#606060"))},
        {"BackgroundColorOfScrollbarHandle", &GuiConfig::mBackgroundColorOfScrollbarHandle,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#303030"))},
        {"FrameColorOfScrollbar", &GuiConfig::mFrameColorOfScrollbar, QColor(QStringLiteral("#D9D9D9")),
         QColor(QStringLiteral("#7F7F7F"))},
        {"BackgroundColorOfScrollbarArrow", &GuiConfig::mBackgroundColorOfScrollbarArrow,
         QColor(QStringLiteral("#BFBFBF")), QColor(QStringLiteral("#303030"))},
    };
    return values;
}

void GuiConfig::setThemeValue(const ThemeValue& value, const QVariant& setting)
{
    if (auto size = std::get_if<int GuiConfig::*>(&value.member))
        this->*(*size) = setting.toInt();
    else if (auto text = std::get_if<QString GuiConfig::*>(&value.member))
        this->*(*text) = setting.toString();
    else if (auto color = std::get_if<QColor GuiConfig::*>(&value.member))
        this->*(*color) =
            setting.userType() == QMetaType::QColor ? setting.value<QColor>() : QColor(setting.toString());
}

GuiConfig::GuiConfig(App app)
    : QObject(nullptr), mSSLMode(QStringLiteral("allow")), mMinMainWindowSize(800, 700),
      mMainWindowGeometry(0, 0, mPrefMainWindowWidth, mPrefMainWindowHeight),
      mTheme(QStringLiteral("default_theme")),
      mColumnSettingsFileName(QStringLiteral(".ks_gui_column_settings")),
      mPagesInfoFileName(QStringLiteral("pages_info")),
      mMainSettingsFileName(QStringLiteral(".ks_gui_main_settings")), mUsingApp(app)
{
    for (const ThemeValue& value : themeValues())
        setThemeValue(value, value.light);
    loadMain();
    loadThemesList();
    loadTheme();
    loadPagesInfo();
}

QString GuiConfig::configFolder() const
{
    return QDir::homePath() + QStringLiteral("/.") + appFolders.value(mUsingApp) + QLatin1Char('/');
}

QString GuiConfig::mainSettingsPath() const
{
    return configFolder() + mMainSettingsFileName;
}

void GuiConfig::fixOldSettingsFile()
{
    QString oldPath = configFolder();
    oldPath.chop(1);
    const QFileInfo info(oldPath);
    if (!info.exists() || info.isDir())
        return;

    std::cerr << "Fixing old config file" << std::endl;
    const QString backup =
        oldPath + QDateTime::currentDateTime().toString(QStringLiteral("_dd.MM.yyyy_hh:mm:ss.zzz"));
    if (!QFile::copy(oldPath, backup) || !QFile::remove(oldPath)) {
        std::cerr << "Can't move file: " << oldPath.toStdString() << " to " << backup.toStdString()
                  << std::endl;
        return;
    }
    if (!QDir().mkdir(configFolder())) {
        std::cerr << "Can't create folder: " << configFolder().toStdString() << std::endl;
        return;
    }
    if (!QFile::copy(backup, mainSettingsPath()))
        std::cerr << "Can't copy file: " << backup.toStdString() << " to " << mainSettingsPath().toStdString()
                  << std::endl;
}

void GuiConfig::loadMain()
{
    fixOldSettingsFile();

    if (!QFile::exists(mainSettingsPath())) {
        setLang(QStringLiteral("Ru"));
        saveMain();
        return;
    }

    const bool managerApp = mUsingApp == ksm || mUsingApp == ksc;
    {
        QSettings settings(mainSettingsPath(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Main"));
        mLang = settings.value(QStringLiteral("Lang"), mLang).toString();
        setLang(mLang);
        mTheme = settings.value(QStringLiteral("Theme"), mTheme).toString();
        mLogsLevel = settings.value(QStringLiteral("LogsLevel"), mLogsLevel).toInt();
        mExperimentalLogic = settings.value(QStringLiteral("ExperimentalLogic"), mExperimentalLogic).toBool();
        mInfoHints = settings.value(QStringLiteral("InfoHints"), mInfoHints).toBool();
        mRecordsPerPage = settings.value(QStringLiteral("RecordPerPage"), mRecordsPerPage).toInt();
        mUpdateTablePeriod = settings.value(QStringLiteral("UpdateTablePeriod"), mUpdateTablePeriod).toInt();
        if (mUsingApp == ksm) {
            mOldMenu = settings.value(QStringLiteral("OldMenu"), mOldMenu).toBool();
            mHostname = settings.value(QStringLiteral("Hostname"), mHostname).toString();
            mUsername = settings.value(QStringLiteral("Username"), mUsername).toString();
            mUsernameWithDomain =
                settings.value(QStringLiteral("UsernameWithDomain"), mUsernameWithDomain).toString();
            mSSLMode = settings.value(QStringLiteral("SSLMode"), mSSLMode).toString();
            mUseMsAdAuthByDefault =
                isUsedMsAd() &&
                settings.value(QStringLiteral("UseMsAdAuthByDefault"), mUseMsAdAuthByDefault).toBool();
            mShowLastHostnames =
                settings.value(QStringLiteral("ShowLastHostnames"), mShowLastHostnames).toBool();
            mLastHostnamesCount =
                settings.value(QStringLiteral("LastHostnamesCount"), mLastHostnamesCount).toInt();
            mLastHostnamesCount =
                qBound(mMinLastHostnamesCount, mLastHostnamesCount, mMaxLastHostnamesLength);
            mLastHostnames = settings.value(QStringLiteral("LastHostnames"), mLastHostnames).toStringList();
            trimLastHostnames();
        }
        if (managerApp) {
            mExitWithoutConfirmation =
                settings.value(QStringLiteral("ExitWithoutConfirmation"), mExitWithoutConfirmation).toBool();
            mHideMainMenu = settings.value(QStringLiteral("HideMainMenuOnStart"), mHideMainMenu).toBool();
            mMainWindowGeometry =
                settings.value(QStringLiteral("MainWindowGeometry"), mMainWindowGeometry).toRect();
        }
        if (mUsingApp == ksc) {
            mSessionBlocking = settings.value(QStringLiteral("SessionIsBlocked"), mSessionBlocking).toBool();
            mIdleTimeout = settings.value(QStringLiteral("IdleTimeoutInMinutes"), mIdleTimeout).toUInt();
            if (mIdleTimeout < 5 || mIdleTimeout > 30)
                mIdleTimeout = 5;
            emit sessionBlockingChanged(mSessionBlocking);
        }
        settings.endGroup();
    }

    if (mLogsLevel > 0) {
        QString text = QStringLiteral("####### loadMain function parameters:\n");
        text += QStringLiteral("  Language: %1\n").arg(mLang);
        text += QStringLiteral("  Theme: %1\n").arg(mTheme);
        text += QStringLiteral("  Logs level: %1\n").arg(mLogsLevel);
        text += QStringLiteral("  Experimental: %1\n").arg(yesNo(mExperimentalLogic));
        text += QStringLiteral("  Info hints is shown: %1\n").arg(mInfoHints ? 1 : 0);
        if (mUsingApp == ksm) {
            text += QStringLiteral("  Host name: %1\n").arg(mHostname);
            text += QStringLiteral("  User name: %1\n").arg(mUsername);
            text += QStringLiteral("  User name with domain: %1\n").arg(mUsernameWithDomain);
            text += QStringLiteral("  MS AD is used by default: %1\n").arg(yesNo(mUseMsAdAuthByDefault));
            text += QStringLiteral("  SSL mode: %1\n").arg(mSSLMode);
            text += QStringLiteral("  Use outdated main menu: %1\n").arg(yesNo(mOldMenu));
        }
        if (managerApp) {
            text += QStringLiteral("  No confirm: %1\n").arg(yesNo(mExitWithoutConfirmation));
            text += QStringLiteral("  Main window size: x = %1 y = %2 w = %3 h = %4\n")
                        .arg(mMainWindowGeometry.x())
                        .arg(mMainWindowGeometry.y())
                        .arg(mMainWindowGeometry.width())
                        .arg(mMainWindowGeometry.height());
        }
        if (mUsingApp == ksc) {
            text += QStringLiteral("  Session blocked: %1\n").arg(yesNo(mSessionBlocking));
            text += QStringLiteral("  Idle timeout: %1\n").arg(mIdleTimeout);
        }
        qCDebug(lcShell).noquote() << text;
    }

    saveMain();
}

void GuiConfig::saveMain()
{
    const QString folder = configFolder();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        qCWarning(lcShell) << folder << "coundn`t be created";
        return;
    }

    const bool managerApp = mUsingApp == ksm || mUsingApp == ksc;
    QSettings settings(mainSettingsPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Main"));
    settings.setValue(QStringLiteral("Lang"), mLang);
    settings.setValue(QStringLiteral("Theme"), mTheme);
    settings.setValue(QStringLiteral("LogsLevel"), mLogsLevel);
    settings.setValue(QStringLiteral("ExperimentalLogic"), mExperimentalLogic);
    settings.setValue(QStringLiteral("InfoHints"), mInfoHints);
    settings.setValue(QStringLiteral("OldMenu"), mOldMenu);
    settings.setValue(QStringLiteral("RecordPerPage"), mRecordsPerPage);
    settings.setValue(QStringLiteral("UpdateTablePeriod"), mUpdateTablePeriod);
    if (mUsingApp == ksm) {
        settings.setValue(QStringLiteral("Hostname"), mHostname);
        settings.setValue(QStringLiteral("Username"), mUsername);
        settings.setValue(QStringLiteral("UsernameWithDomain"), mUsernameWithDomain);
        settings.setValue(QStringLiteral("SSLMode"), mSSLMode);
        settings.setValue(QStringLiteral("UseMsAdAuthByDefault"), isUsedMsAd() && mUseMsAdAuthByDefault);
        settings.setValue(QStringLiteral("ShowLastHostnames"), mShowLastHostnames);
        settings.setValue(QStringLiteral("LastHostnamesCount"), mLastHostnamesCount);
        settings.setValue(QStringLiteral("LastHostnames"), mLastHostnames);
    }
    if (managerApp) {
        settings.setValue(QStringLiteral("ExitWithoutConfirmation"), mExitWithoutConfirmation);
        settings.setValue(QStringLiteral("HideMainMenuOnStart"), mHideMainMenu);
        settings.setValue(QStringLiteral("MainWindowGeometry"), mMainWindowGeometry);
    }
    if (mUsingApp == ksc) {
        settings.setValue(QStringLiteral("SessionIsBlocked"), mSessionBlocking);
        settings.setValue(QStringLiteral("IdleTimeoutInMinutes"), mIdleTimeout);
    }
    settings.endGroup();
    settings.sync();

    loadThemesList();
}

GuiConfig::App GuiConfig::usingApp() const
{
    return mUsingApp;
}

int GuiConfig::itemHeight() const
{
    return mItemHeight;
}

int GuiConfig::itemSpacing() const
{
    return mItemSpacing;
}

int GuiConfig::itemRadius() const
{
    return mItemRadius;
}

int GuiConfig::itemTextSize() const
{
    return mItemTextSize;
}

QString GuiConfig::itemTextFont() const
{
    return mItemTextFont;
}

QColor GuiConfig::textColorOfDisabledItem1() const
{
    return mTextColorOfDisabledItem1;
}

QColor GuiConfig::textColorOfEnabledItem1() const
{
    return mTextColorOfEnabledItem1;
}

QColor GuiConfig::textColorOfDisabledItem2() const
{
    return mTextColorOfDisabledItem2;
}

QColor GuiConfig::textColorOfEnabledItem2() const
{
    return mTextColorOfEnabledItem2;
}

QColor GuiConfig::textColorOfDisabledItem3() const
{
    return mTextColorOfDisabledItem3;
}

QColor GuiConfig::textColorOfEnabledItem3() const
{
    return mTextColorOfEnabledItem3;
}

QColor GuiConfig::textColorOfDisabledItem4() const
{
    return mTextColorOfDisabledItem4;
}

QColor GuiConfig::textColorOfEnabledItem4() const
{
    return mTextColorOfEnabledItem4;
}

QColor GuiConfig::frameColorOfItem() const
{
    return mFrameColorOfItem;
}

QColor GuiConfig::backgroundColorOfDefaultItem() const
{
    return mBackgroundColorOfDefaultItem;
}

QColor GuiConfig::backgroundColorOfDisabledItem() const
{
    return mBackgroundColorOfDisabledItem;
}

QColor GuiConfig::backgroundColorOfHoverItem() const
{
    return mBackgroundColorOfHoverItem;
}

QColor GuiConfig::backgroundColorOfClickedItem() const
{
    return mBackgroundColorOfClickedItem;
}

QColor GuiConfig::backgroundColorOfItemInput() const
{
    return mBackgroundColorOfItemInput;
}

QColor GuiConfig::backgroundColorOfItemLabel() const
{
    return mBackgroundColorOfItemLabel;
}

int GuiConfig::headerHeight() const
{
    return mHeaderHeight;
}

int GuiConfig::headerDelimetrLineHeight() const
{
    return mHeaderDelimetrLineHeight;
}

QColor GuiConfig::backgroundColorOfHeader() const
{
    return mBackgroundColorOfHeader;
}

QColor GuiConfig::lineColorOfHeaderDelimetr() const
{
    return mLineColorOfHeaderDelimetr;
}

QString GuiConfig::headerImagePath() const
{
    return mHeaderImagePath;
}

QString GuiConfig::headerSmallImagePath() const
{
    return mHeaderSmallImagePath;
}

QString GuiConfig::aboutKestrovaImagePath() const
{
    return mAboutKestrovaImagePath;
}

QString GuiConfig::pagePlaceholderPath() const
{
    return mPagePlaceholderPath;
}

QString GuiConfig::serviceImagePath() const
{
    return mServiceImagePath;
}

QString GuiConfig::authImagePath() const
{
    return mAuthImagePath;
}

int GuiConfig::menuWidth() const
{
    return mMenuWidth;
}

int GuiConfig::menuSmallWidth() const
{
    return mMenuSmallWidth;
}

int GuiConfig::menuTopSpaceHeight() const
{
    return mMenuTopSpaceHeight;
}

QColor GuiConfig::menuBackgroundColor() const
{
    return mMenuBackgroundColor;
}

QColor GuiConfig::menuWarningColor() const
{
    return mMenuWarningColor;
}

int GuiConfig::menuButtonHeight() const
{
    return mMenuButtonHeight;
}

int GuiConfig::menuButtonMarkerWidth() const
{
    return mMenuButtonMarkerWidth;
}

int GuiConfig::menuButtonTextSize() const
{
    return mMenuButtonTextSize;
}

QColor GuiConfig::textColorOfMenuButton() const
{
    return mTextColorOfMenuButton;
}

QColor GuiConfig::iconColorOfMenuButton() const
{
    return mIconColorOfMenuButton;
}

QColor GuiConfig::menuButtonDefaultColor() const
{
    return mMenuButtonDefaultColor;
}

QColor GuiConfig::menuButtonUnderMouseColor() const
{
    return mMenuButtonUnderMouseColor;
}

QColor GuiConfig::menuButtonPressColor() const
{
    return mMenuButtonPressColor;
}

QColor GuiConfig::menuButtonSelectedColor() const
{
    return mMenuButtonSelectedColor;
}

QColor GuiConfig::menuButtonSelectedMarkerColor() const
{
    return mMenuButtonSelectedMarkerColor;
}

QColor GuiConfig::menuButtonDefaultMarkerColor() const
{
    return mMenuButtonDefaultMarkerColor;
}

int GuiConfig::spacingOfPageBlock() const
{
    return mSpacingOfPageBlock;
}

int GuiConfig::marginsSizeOfPageBlock() const
{
    return mMarginsSizeOfPageBlock;
}

int GuiConfig::blockRadius() const
{
    return mBlockRadius;
}

int GuiConfig::widthOfPageGridColumn() const
{
    return mWidthOfPageGridColumn;
}

QColor GuiConfig::backgroundColorOfPage() const
{
    return mBackgroundColorOfPage;
}

QColor GuiConfig::backgroundColorOfPageBlock() const
{
    return mBackgroundColorOfPageBlock;
}

QColor GuiConfig::textColorOfBlockHeader() const
{
    return mTextColorOfBlockHeader;
}

int GuiConfig::tableViewBorderWidth() const
{
    return mTableViewBorderWidth;
}

int GuiConfig::tableViewRowHeight() const
{
    return mTableViewRowHeight;
}

QColor GuiConfig::tableViewHeaderColor() const
{
    return mTableViewHeaderColor;
}

QColor GuiConfig::tableViewRowColor() const
{
    return mTableViewRowColor;
}

QColor GuiConfig::tableViewSelectedRowColor() const
{
    return mTableViewSelectedRowColor;
}

QColor GuiConfig::tableViewHoveredRowColor() const
{
    return mTableViewHoveredRowColor;
}

QColor GuiConfig::tableViewRowBorderColor() const
{
    return mTableViewRowBorderColor;
}

QColor GuiConfig::backgroundColorOfHoverTableButton() const
{
    return mBackgroundColorOfHoverTableButton;
}

QColor GuiConfig::backgroundColorOfClickedTableButton() const
{
    return mBackgroundColorOfClickedTableButton;
}

QColor GuiConfig::backgroundColorOfScrollbarTrack() const
{
    return mBackgroundColorOfScrollbarTrack;
}

QColor GuiConfig::backgroundColorOfScrollbarHandle() const
{
    return mBackgroundColorOfScrollbarHandle;
}

QColor GuiConfig::frameColorOfScrollbar() const
{
    return mFrameColorOfScrollbar;
}

QColor GuiConfig::backgroundColorOfScrollbarArrow() const
{
    return mBackgroundColorOfScrollbarArrow;
}

int GuiConfig::itemHeightWithSpacings() const
{
    return mItemHeight + 2 * mItemSpacing;
}

int GuiConfig::itemBorderWidth() const
{
    return 1;
}

int GuiConfig::scrollWidth() const
{
    return 2;
}

QColor GuiConfig::defaultTextColorOfEnabledItem1() const
{
    return QColor(Qt::white);
}

QColor GuiConfig::defaultTextColorOfDisabledItem2() const
{
    return QColor(0xD9, 0xD9, 0xD9);
}

QColor GuiConfig::defaultTextColorOfEnabledItem2() const
{
    return QColor(Qt::black);
}

QColor GuiConfig::defaultFrameColorOfItem() const
{
    return QColor(0xD9, 0xD9, 0xD9);
}

QColor GuiConfig::defaultBackgroundColorOfDefaultItem() const
{
    return QColor(0x00, 0x75, 0x7A);
}

QColor GuiConfig::defaultBackgroundColorOfPageBlock() const
{
    return QColor(Qt::white);
}

QColor GuiConfig::colorOfErrorStatus() const
{
    return QColor(0xF2, 0xB2, 0xB2);
}

QColor GuiConfig::borderColorOfErrorStatus() const
{
    return QColor(0xEF, 0x2D, 0x49);
}

QColor GuiConfig::colorOfSuccessStatus() const
{
    return QColor(0xD5, 0xFA, 0xD5);
}

QColor GuiConfig::borderColorOfSuccessStatus() const
{
    return QColor(0x32, 0x83, 0x4D);
}

QColor GuiConfig::colorOfOFFStatus() const
{
    return QColor(0xD9, 0xD9, 0xD9);
}

QColor GuiConfig::borderColorOfOFFStatus() const
{
    return QColor(0x7F, 0x7F, 0x7F);
}

QColor GuiConfig::colorOfWarningStatus() const
{
    return QColor(0xED, 0xE0, 0x89);
}

QColor GuiConfig::borderColorOfWarningStatus() const
{
    return QColor(0xB5, 0x89, 0x27);
}

QColor GuiConfig::colorOfProcessStatus1() const
{
    return QColor(0xE5, 0xE5, 0xFA);
}

QColor GuiConfig::colorOfProcessStatus2() const
{
    return QColor(0xE8, 0xE8, 0xFA);
}

QColor GuiConfig::colorOfProcessStatus3() const
{
    return QColor(0xFF, 0xFF, 0xFF);
}

QColor GuiConfig::borderColorOfProcessStatus() const
{
    return QColor(0x84, 0x9B, 0xC8);
}

QColor GuiConfig::textColorStatus() const
{
    return QColor(0x00, 0x00, 0x00);
}

void GuiConfig::applyDarkTheme()
{
    for (const ThemeValue& value : themeValues())
        setThemeValue(value, value.dark);
}

void GuiConfig::loadThemesList()
{
    const QDir folder(guiResourceFolder("themes"));
    mThemesList =
        folder.entryList({QStringLiteral("*_theme")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
    if (mLogsLevel > 0)
        qCDebug(lcShell) << "Themes list:" << mThemesList;
}

void GuiConfig::loadTheme()
{
    if (!isUseShader()) {
        applyDarkTheme();
        return;
    }
    const QString path = guiResourceFolder("themes") + mTheme;
    if (!QFile::exists(path))
        return;

    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Theme"));
    for (const ThemeValue& value : themeValues()) {
        const QString key = QString::fromLatin1(value.key);
        if (settings.contains(key))
            setThemeValue(value, settings.value(key));
    }
    settings.endGroup();
}

QStringList GuiConfig::themesList() const
{
    return mThemesList;
}

void GuiConfig::setTheme(QString theme)
{
    mTheme = theme;
    loadTheme();
    emit themeChanged();
}

bool GuiConfig::isUseShader() const
{
    return !mThemesList.isEmpty() || (mUsingApp != ksm && mUsingApp != ksc);
}

QString GuiConfig::lang() const
{
    return mLang;
}

void GuiConfig::setLang(QString lang)
{
    if (!isFeatureAvailable(0, mUsingApp))
        return;

    QString file;
    const QString langs = installationRoot() + QStringLiteral("/gui/rc/langs/") + appFolders.value(mUsingApp);
    if (lang == QLatin1String("Ru"))
        file = langs + QStringLiteral("_ru.qm");
    else if (lang == QLatin1String("En"))
        file = langs + QStringLiteral("_en.qm");
    if (!file.isEmpty() && mTranslator.load(file))
        QCoreApplication::installTranslator(&mTranslator);

    emit retranslated(lang != mLang);
    mLang = lang;
}

QString GuiConfig::theme() const
{
    return mTheme;
}

int GuiConfig::getLogsLevel() const
{
    return mLogsLevel;
}

void GuiConfig::setLogsLevel(int level)
{
    if (level == mLogsLevel)
        return;
    mLogsLevel = level;
    Logger::getInstance()->setLevel(level);
}

QString GuiConfig::hostname() const
{
    Q_ASSERT_X(mUsingApp == ksm, "GuiConfig::hostname", "Wrong type of app");
    return mHostname;
}

void GuiConfig::setHostname(QString hostname)
{
    Q_ASSERT_X(mUsingApp == ksm, "GuiConfig::setHostname", "Wrong type of app");
    mHostname = hostname;
}

QString GuiConfig::username() const
{
    Q_ASSERT_X(mUsingApp == ksm, "GuiConfig::username", "Wrong type of app");
    return mUsername;
}

void GuiConfig::setUsername(QString username)
{
    Q_ASSERT_X(mUsingApp == ksm, "GuiConfig::setUsername", "Wrong type of app");
    mUsername = username;
}

QString GuiConfig::usernameWithDomain() const
{
    return mUsernameWithDomain.isEmpty() ? mUsername : mUsernameWithDomain;
}

void GuiConfig::setUsernameWithDomain(QString usernameWithDomain)
{
    mUsernameWithDomain = usernameWithDomain;
}

bool GuiConfig::exitWithoutConfirmation() const
{
    Q_ASSERT_X(mUsingApp == ksm || mUsingApp == ksc, "GuiConfig::exitWithoutConfirmation",
               "Wrong type of app");
    return mExitWithoutConfirmation;
}

void GuiConfig::setExitWithoutConfirmation(bool value)
{
    Q_ASSERT_X(mUsingApp == ksm || mUsingApp == ksc, "GuiConfig::setExitWithoutConfirmation",
               "Wrong type of app");
    if (value != mExitWithoutConfirmation)
        mExitWithoutConfirmation = value;
}

bool GuiConfig::sessionBlocking() const
{
    Q_ASSERT_X(mUsingApp == ksm || mUsingApp == ksc, "GuiConfig::sessionBlocking", "Wrong type of app");
    return mSessionBlocking;
}

void GuiConfig::setSessionBlocking(bool value)
{
    Q_ASSERT_X(mUsingApp == ksm || mUsingApp == ksc, "GuiConfig::setSessionBlocking", "Wrong type of app");
    if (value == mSessionBlocking)
        return;
    mSessionBlocking = value;
    emit sessionBlockingChanged(value);
}

uint GuiConfig::idleTimeout() const
{
    Q_ASSERT_X(mUsingApp == ksm || mUsingApp == ksc, "GuiConfig::idleTimeout", "Wrong type of app");
    return mIdleTimeout;
}

void GuiConfig::setIdleTimeout(uint value)
{
    Q_ASSERT_X(mUsingApp == ksm || mUsingApp == ksc, "GuiConfig::setIdleTimeout", "Wrong type of app");
    if (value == mIdleTimeout)
        return;
    mIdleTimeout = value;
    emit idleTimeoutChanged(value);
}

bool GuiConfig::experimentalLogic() const
{
    return mExperimentalLogic;
}

void GuiConfig::setExperimentalLogic(bool value)
{
    if (value == mExperimentalLogic)
        return;
    mExperimentalLogic = value;
    emit experimentalLogicChanged(value);
}

QString GuiConfig::getSSLMode() const
{
    Q_ASSERT_X(mUsingApp == ksm, "GuiConfig::getSSLMode", "Wrong type of app");
    return mSSLMode;
}

void GuiConfig::setSSLMode(QString value)
{
    Q_ASSERT_X(mUsingApp == ksm, "GuiConfig::setSSLMode", "Wrong type of app");
    mSSLMode = value;
}

bool GuiConfig::infoHints() const
{
    return mInfoHints;
}

void GuiConfig::setInfoHints(bool value)
{
    if (value == mInfoHints)
        return;
    mInfoHints = value;
    emit infoHintsChanged(value);
}

bool GuiConfig::oldMenu() const
{
    return mOldMenu;
}

void GuiConfig::setOldMenu(bool value)
{
    if (value == mOldMenu)
        return;
    mOldMenu = value;
    emit oldMenuChanged(value);
}

bool GuiConfig::showPrevLoginDialog() const
{
    return mShowPrevLoginDialog;
}

void GuiConfig::setShowPrevLoginDialog(bool value)
{
    mShowPrevLoginDialog = value;
}

bool GuiConfig::getUseMsAdAuthByDefault() const
{
    return mUseMsAdAuthByDefault;
}

void GuiConfig::setUseMsAdAuthByDefault(bool value)
{
    mUseMsAdAuthByDefault = value;
}

bool GuiConfig::showLastHostnames() const
{
    return mShowLastHostnames;
}

void GuiConfig::setShowLastHostnames(bool value)
{
    mShowLastHostnames = value;
}

int GuiConfig::lastHostnamesCount() const
{
    return mLastHostnamesCount;
}

void GuiConfig::setLastHostnamesCount(int value)
{
    mLastHostnamesCount = value;
}

QStringList GuiConfig::lastHostnames() const
{
    return mLastHostnames.mid(0, qMax(0, mLastHostnamesCount));
}

void GuiConfig::lastHostnames(QStringList value)
{
    mLastHostnames = value;
}

void GuiConfig::addHostnameToList(QString hostname)
{
    if (mLastHostnames.contains(hostname))
        return;
    mLastHostnames.prepend(hostname);
    trimLastHostnames();
}

void GuiConfig::trimLastHostnames()
{
    while (mLastHostnames.size() > mMaxLastHostnamesLength)
        mLastHostnames.removeLast();
}

bool GuiConfig::hideMainMenu() const
{
    return mHideMainMenu;
}

void GuiConfig::setHideMainMenu(bool hideMainMenu)
{
    mHideMainMenu = hideMainMenu;
}

QRect GuiConfig::mainWindowGeometry() const
{
    return mMainWindowGeometry;
}

void GuiConfig::setMainWindowGeometry(QRect rect)
{
    if (rect != mMainWindowGeometry)
        mMainWindowGeometry = rect;
}

QSize GuiConfig::minMainWindowSize() const
{
    return mMinMainWindowSize;
}

int GuiConfig::prefMainWindowWidth() const
{
    return mPrefMainWindowWidth;
}

int GuiConfig::prefMainWindowHeight() const
{
    return mPrefMainWindowHeight;
}

int GuiConfig::updateTablePeriod() const
{
    return mUpdateTablePeriod;
}

void GuiConfig::setUpdateTablePeriod(int period)
{
    mUpdateTablePeriod = period;
}

int GuiConfig::recordsPerPage() const
{
    return mRecordsPerPage;
}

void GuiConfig::setRecordsPerPage(int recordsPerPage)
{
    mRecordsPerPage = recordsPerPage;
}

bool GuiConfig::isDeveloperMode() const
{
    return false;
}

bool GuiConfig::isUsedMsAd() const
{
    return true;
}

QString GuiConfig::timeZone() const
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

QString GuiConfig::columnSettingsPath() const
{
    return configFolder() + mColumnSettingsFileName;
}

QVariantList GuiConfig::loadColumnsViewParameters(QString name)
{
    Q_ASSERT_X(!name.isEmpty(), "GuiConfig::loadColumnsViewParameters", "!name.isEmpty()");
    QVariantList visible;
    if (name.isEmpty() || !QFile::exists(columnSettingsPath()))
        return visible;

    QSettings settings(columnSettingsPath(), QSettings::IniFormat);
    const int size = settings.beginReadArray(name);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        visible.append(settings.value(QStringLiteral("arg%1").arg(i + 1), true).toBool());
    }
    settings.endArray();
    return visible;
}

void GuiConfig::saveColumnsViewParameters(QString name, QVariantList args)
{
    Q_ASSERT_X(!name.isEmpty() && !args.isEmpty(), "GuiConfig::saveColumnsViewParameters",
               "!name.isEmpty() && !args.isEmpty()");
    if (name.isEmpty() || args.isEmpty())
        return;

    const QString path = columnSettingsPath();
    if (!QFile::exists(path)) {
        const QString folder = configFolder();
        if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
            qCWarning(lcShell) << folder << "coundn`t be created";
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcShell) << "Can't create settings file with tests";
            return;
        }
    }

    QSettings settings(path, QSettings::IniFormat);
    settings.beginWriteArray(name, args.size());
    for (int i = 0; i < args.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("arg%1").arg(i + 1), args.at(i).toBool());
    }
    settings.endArray();
    settings.sync();
}

QVariantMap GuiConfig::loadColumnsPositions(QString name)
{
    Q_ASSERT_X(!name.isEmpty(), "GuiConfig::loadColumnsPositions", "!name.isEmpty()");
    QVariantMap positions;
    if (name.isEmpty() || !QFile::exists(columnSettingsPath()))
        return positions;

    QSettings settings(columnSettingsPath(), QSettings::IniFormat);
    settings.beginGroup(name + QStringLiteral("Positions"));
    for (const QString& key : settings.childKeys())
        positions.insert(key, settings.value(key));
    settings.endGroup();
    return positions;
}

void GuiConfig::saveColumnPosition(QString name, int role, int position)
{
    Q_ASSERT_X(!name.isEmpty() && role >= 0 && position >= 0, "GuiConfig::saveColumnPosition",
               "!name.isEmpty() && role >=0 && position >= 0");
    if (name.isEmpty() || role < 0 || position < 0)
        return;

    const QString path = columnSettingsPath();
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcShell) << "Can't create settings file with tests";
            return;
        }
    }

    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(name + QStringLiteral("Positions"));
    settings.setValue(QStringLiteral("col%1").arg(role), position);
    settings.endGroup();
    settings.sync();
}

void GuiConfig::loadPagesInfo()
{
    const QString path = guiResourceFolder("info") + mPagesInfoFileName;
    if (!QFile::exists(path))
        qCWarning(lcShell) << "Couldn't open file with pages info!";

    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const int size = settings.beginReadArray(QStringLiteral("Hints"));
    if (size == 0)
        qCWarning(lcShell) << "Wrong size of file with pages info!";
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const QString title = settings.value(QStringLiteral("pageTitle"), tr("Help")).toString();
        const QString text = settings.value(QStringLiteral("pageInfo")).toString();
        const QString name = settings.value(QStringLiteral("pageName")).toString();
        pagesInfo.insert(name, {title, text});
    }
    settings.endArray();
}

QStringList GuiConfig::getPageInfo(QString name) const
{
    if (name.isEmpty())
        return {};
    return pagesInfo.value(name);
}
