#pragma once
// The process-wide settings object: per-user settings of the settings folder, read once at
// creation and written back on demand, offered to QML and native code through slots. Its parts
// live in files by concern: guiconfig_settings.cpp (the main settings file), guiconfig_themes.cpp
// (themes and language, with the theme's values in guistyle.h), guiconfig_columns.cpp (column
// layouts and page hints), guiconfig_hosts.cpp (host-name history and window geometry) and
// guiconfig_features.cpp (which App has which feature).
#include "guistyle.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

class GuiConfig : public QObject
{
    Q_OBJECT
    // The theme's values as properties that follow a theme change; the theme slots read the same.
    Q_PROPERTY(GuiStyle* style READ style CONSTANT)
public:
    // The manager shares this code with sibling applications; some settings exist for some only.
    enum App { ksm = 0, ksc = 1, kskey = 2, ksinit = 3 };
    Q_ENUM(App)

    static void init(App app);
    static GuiConfig* getInstance();

    static bool isFeatureAvailable(int feature, App app);

    // The settings folder with its final "/".
    QString configFolder() const;

    // Names the *_theme entries of the themes folder.
    void loadThemesList();
    // Applies the current theme: the built-in dark one when no theme is installed.
    void loadTheme();

    GuiStyle* style() const;

public slots:
    void saveMain();

    App usingApp() const;

    // Theme values, one per key of a theme file. QML binds to GuiConfig.style instead, whose
    // properties notify a change.
    int itemHeight() const { return mStyle->itemHeight(); }
    int itemSpacing() const { return mStyle->itemSpacing(); }
    int itemRadius() const { return mStyle->itemRadius(); }
    int itemTextSize() const { return mStyle->itemTextSize(); }
    QString itemTextFont() const { return mStyle->itemTextFont(); }
    QColor textColorOfDisabledItem1() const { return mStyle->textColorOfDisabledItem1(); }
    QColor textColorOfEnabledItem1() const { return mStyle->textColorOfEnabledItem1(); }
    QColor textColorOfDisabledItem2() const { return mStyle->textColorOfDisabledItem2(); }
    QColor textColorOfEnabledItem2() const { return mStyle->textColorOfEnabledItem2(); }
    QColor textColorOfDisabledItem3() const { return mStyle->textColorOfDisabledItem3(); }
    QColor textColorOfEnabledItem3() const { return mStyle->textColorOfEnabledItem3(); }
    QColor textColorOfDisabledItem4() const { return mStyle->textColorOfDisabledItem4(); }
    QColor textColorOfEnabledItem4() const { return mStyle->textColorOfEnabledItem4(); }
    QColor frameColorOfItem() const { return mStyle->frameColorOfItem(); }
    QColor backgroundColorOfDefaultItem() const { return mStyle->backgroundColorOfDefaultItem(); }
    QColor backgroundColorOfDisabledItem() const { return mStyle->backgroundColorOfDisabledItem(); }
    QColor backgroundColorOfHoverItem() const { return mStyle->backgroundColorOfHoverItem(); }
    QColor backgroundColorOfClickedItem() const { return mStyle->backgroundColorOfClickedItem(); }
    QColor backgroundColorOfItemInput() const { return mStyle->backgroundColorOfItemInput(); }
    QColor backgroundColorOfItemLabel() const { return mStyle->backgroundColorOfItemLabel(); }
    int headerHeight() const { return mStyle->headerHeight(); }
    int headerDelimetrLineHeight() const { return mStyle->headerDelimetrLineHeight(); }
    QColor backgroundColorOfHeader() const { return mStyle->backgroundColorOfHeader(); }
    QColor lineColorOfHeaderDelimetr() const { return mStyle->lineColorOfHeaderDelimetr(); }
    QString headerImagePath() const { return mStyle->headerImagePath(); }
    QString headerSmallImagePath() const { return mStyle->headerSmallImagePath(); }
    QString aboutKestrovaImagePath() const { return mStyle->aboutKestrovaImagePath(); }
    QString pagePlaceholderPath() const { return mStyle->pagePlaceholderPath(); }
    QString serviceImagePath() const { return mStyle->serviceImagePath(); }
    QString authImagePath() const { return mStyle->authImagePath(); }
    int menuWidth() const { return mStyle->menuWidth(); }
    int menuSmallWidth() const { return mStyle->menuSmallWidth(); }
    int menuTopSpaceHeight() const { return mStyle->menuTopSpaceHeight(); }
    QColor menuBackgroundColor() const { return mStyle->menuBackgroundColor(); }
    QColor menuWarningColor() const { return mStyle->menuWarningColor(); }
    int menuButtonHeight() const { return mStyle->menuButtonHeight(); }
    int menuButtonMarkerWidth() const { return mStyle->menuButtonMarkerWidth(); }
    int menuButtonTextSize() const { return mStyle->menuButtonTextSize(); }
    QColor textColorOfMenuButton() const { return mStyle->textColorOfMenuButton(); }
    QColor iconColorOfMenuButton() const { return mStyle->iconColorOfMenuButton(); }
    QColor menuButtonDefaultColor() const { return mStyle->menuButtonDefaultColor(); }
    QColor menuButtonUnderMouseColor() const { return mStyle->menuButtonUnderMouseColor(); }
    QColor menuButtonPressColor() const { return mStyle->menuButtonPressColor(); }
    QColor menuButtonSelectedColor() const { return mStyle->menuButtonSelectedColor(); }
    QColor menuButtonSelectedMarkerColor() const { return mStyle->menuButtonSelectedMarkerColor(); }
    QColor menuButtonDefaultMarkerColor() const { return mStyle->menuButtonDefaultMarkerColor(); }
    int spacingOfPageBlock() const { return mStyle->spacingOfPageBlock(); }
    int marginsSizeOfPageBlock() const { return mStyle->marginsSizeOfPageBlock(); }
    int blockRadius() const { return mStyle->blockRadius(); }
    int widthOfPageGridColumn() const { return mStyle->widthOfPageGridColumn(); }
    QColor backgroundColorOfPage() const { return mStyle->backgroundColorOfPage(); }
    QColor backgroundColorOfPageBlock() const { return mStyle->backgroundColorOfPageBlock(); }
    QColor textColorOfBlockHeader() const { return mStyle->textColorOfBlockHeader(); }
    int tableViewBorderWidth() const { return mStyle->tableViewBorderWidth(); }
    int tableViewRowHeight() const { return mStyle->tableViewRowHeight(); }
    QColor tableViewHeaderColor() const { return mStyle->tableViewHeaderColor(); }
    QColor tableViewRowColor() const { return mStyle->tableViewRowColor(); }
    QColor tableViewSelectedRowColor() const { return mStyle->tableViewSelectedRowColor(); }
    QColor tableViewHoveredRowColor() const { return mStyle->tableViewHoveredRowColor(); }
    QColor tableViewRowBorderColor() const { return mStyle->tableViewRowBorderColor(); }
    QColor textColorOfSuccessFigure() const { return mStyle->textColorOfSuccessFigure(); }
    QColor textColorOfProcessFigure() const { return mStyle->textColorOfProcessFigure(); }
    QColor textColorOfNeutralFigure() const { return mStyle->textColorOfNeutralFigure(); }
    QColor textColorOfErrorFigure() const { return mStyle->textColorOfErrorFigure(); }
    QColor textColorOfWarningFigure() const { return mStyle->textColorOfWarningFigure(); }
    QColor backgroundColorOfHoverTableButton() const { return mStyle->backgroundColorOfHoverTableButton(); }
    QColor backgroundColorOfClickedTableButton() const
    {
        return mStyle->backgroundColorOfClickedTableButton();
    }
    QColor backgroundColorOfScrollbarTrack() const { return mStyle->backgroundColorOfScrollbarTrack(); }
    QColor backgroundColorOfScrollbarHandle() const { return mStyle->backgroundColorOfScrollbarHandle(); }
    QColor frameColorOfScrollbar() const { return mStyle->frameColorOfScrollbar(); }
    QColor backgroundColorOfScrollbarArrow() const { return mStyle->backgroundColorOfScrollbarArrow(); }

    // Values that no theme changes.
    int itemHeightWithSpacings() const { return mStyle->itemHeightWithSpacings(); }
    int itemBorderWidth() const { return mStyle->itemBorderWidth; }
    int scrollWidth() const { return mStyle->scrollWidth; }
    QColor defaultTextColorOfEnabledItem1() const { return mStyle->defaultTextColorOfEnabledItem1; }
    QColor defaultTextColorOfDisabledItem2() const { return mStyle->defaultTextColorOfDisabledItem2; }
    QColor defaultTextColorOfEnabledItem2() const { return mStyle->defaultTextColorOfEnabledItem2; }
    QColor defaultFrameColorOfItem() const { return mStyle->defaultFrameColorOfItem; }
    QColor defaultBackgroundColorOfDefaultItem() const { return mStyle->defaultBackgroundColorOfDefaultItem; }
    QColor defaultBackgroundColorOfPageBlock() const { return mStyle->defaultBackgroundColorOfPageBlock; }
    QColor colorOfErrorStatus() const { return mStyle->colorOfErrorStatus; }
    QColor borderColorOfErrorStatus() const { return mStyle->borderColorOfErrorStatus; }
    QColor colorOfSuccessStatus() const { return mStyle->colorOfSuccessStatus; }
    QColor borderColorOfSuccessStatus() const { return mStyle->borderColorOfSuccessStatus; }
    QColor colorOfOFFStatus() const { return mStyle->colorOfOFFStatus; }
    QColor borderColorOfOFFStatus() const { return mStyle->borderColorOfOFFStatus; }
    QColor colorOfWarningStatus() const { return mStyle->colorOfWarningStatus; }
    QColor borderColorOfWarningStatus() const { return mStyle->borderColorOfWarningStatus; }
    QColor colorOfProcessStatus1() const { return mStyle->colorOfProcessStatus1; }
    QColor colorOfProcessStatus2() const { return mStyle->colorOfProcessStatus2; }
    QColor colorOfProcessStatus3() const { return mStyle->colorOfProcessStatus3; }
    QColor borderColorOfProcessStatus() const { return mStyle->borderColorOfProcessStatus; }
    QColor textColorStatus() const { return mStyle->textColorStatus; }

    void applyDarkTheme();
    QStringList themesList() const;
    QString theme() const;
    void setTheme(QString theme);
    bool isUseShader() const;

    QString lang() const;
    void setLang(QString lang);

    // Column layouts of the table views, kept per table in the column-settings file.
    QVariantList loadColumnsViewParameters(QString name);
    void saveColumnsViewParameters(QString name, QVariantList args);
    QVariantMap loadColumnsPositions(QString name);
    void saveColumnPosition(QString name, int role, int position);

    // Page hints from the installed hints file.
    void loadPagesInfo();
    QStringList getPageInfo(QString name) const;

    int getLogsLevel() const;
    void setLogsLevel(int level);

    QString hostname() const;
    void setHostname(QString hostname);
    QString username() const;
    void setUsername(QString username);
    QString usernameWithDomain() const;
    void setUsernameWithDomain(QString usernameWithDomain);

    bool exitWithoutConfirmation() const;
    void setExitWithoutConfirmation(bool value);
    bool sessionBlocking() const;
    void setSessionBlocking(bool value);
    uint idleTimeout() const;
    void setIdleTimeout(uint value);

    bool experimentalLogic() const;
    void setExperimentalLogic(bool value);
    QString getSSLMode() const;
    void setSSLMode(QString value);
    bool infoHints() const;
    void setInfoHints(bool value);
    bool oldMenu() const;
    void setOldMenu(bool value);
    bool showPrevLoginDialog() const;
    void setShowPrevLoginDialog(bool value);
    bool getUseMsAdAuthByDefault() const;
    void setUseMsAdAuthByDefault(bool value);

    bool showLastHostnames() const;
    void setShowLastHostnames(bool value);
    int lastHostnamesCount() const;
    void setLastHostnamesCount(int value);
    QStringList lastHostnames() const;
    void lastHostnames(QStringList value);
    void addHostnameToList(QString hostname);

    bool hideMainMenu() const;
    void setHideMainMenu(bool hideMainMenu);
    QRect mainWindowGeometry() const;
    void setMainWindowGeometry(QRect rect);
    QSize minMainWindowSize() const;
    int prefMainWindowWidth() const;
    int prefMainWindowHeight() const;

    int updateTablePeriod() const;
    void setUpdateTablePeriod(int period);
    int recordsPerPage() const;
    void setRecordsPerPage(int recordsPerPage);

    bool isDeveloperMode() const;
    bool isUsedMsAd() const;
    QString timeZone() const;

signals:
    void sessionBlockingChanged(bool value);
    void idleTimeoutChanged(uint value);
    void experimentalLogicChanged(bool value);
    void infoHintsChanged(bool value);
    void oldMenuChanged(bool value);
    void retranslated(bool isLanguageChanged = true);
    void themeChanged();
    // Emitted by long catalogue operations elsewhere to report their progress.
    void busyIndicatorPercentChanged(int percent);

private:
    explicit GuiConfig(App app);

    void loadMain();
    void fixOldSettingsFile();
    void trimLastHostnames();
    QString mainSettingsPath() const;
    QString columnSettingsPath() const;
    // A folder of the installed GUI files ("themes", "langs", "info"), with its final "/".
    static QString guiResourceFolder(const char* sub);

    static GuiConfig* instance;
    static const QMap<App, QString> appFolders;
    static const QMap<int, QList<App>> features;

    GuiStyle* const mStyle;
    App mUsingApp;

    // The main settings file.
    QString mMainSettingsFileName;
    QString mLang;
    QString mHostname;
    QString mUsername;
    QString mUsernameWithDomain;
    bool mExitWithoutConfirmation = false;
    bool mSessionBlocking = false;
    uint mIdleTimeout = 5;
    int mLogsLevel = 0;
    bool mExperimentalLogic = false;
    QString mSSLMode;
    bool mInfoHints = true;
    bool mOldMenu = false;
    bool mShowPrevLoginDialog = true;
    bool mUseMsAdAuthByDefault = false;
    int mUpdateTablePeriod = 5;
    int mRecordsPerPage = 50;

    // Themes and language.
    QStringList mThemesList;
    QString mTheme;
    QTranslator mTranslator;

    // Host-name history and window geometry.
    bool mShowLastHostnames = true;
    QStringList mLastHostnames;
    int mLastHostnamesCount = 5;
    int mMinLastHostnamesCount = 1;
    int mMaxLastHostnamesLength = 20;
    bool mHideMainMenu = false;
    QSize mMinMainWindowSize;
    int mPrefMainWindowWidth = 1200;
    int mPrefMainWindowHeight = 800;
    QRect mMainWindowGeometry;

    // Column layouts and page hints.
    QString mColumnSettingsFileName;
    QString mPagesInfoFileName;
};
