#pragma once
// The process-wide settings object: per-user settings of the settings folder, read once at
// creation and written back on demand, offered to QML and native code through slots.
#include <QColor>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

#include <variant>
#include <vector>

class GuiConfig : public QObject
{
    Q_OBJECT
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

public slots:
    void saveMain();

    App usingApp() const;

    // Theme values, one per key of a theme file.
    int itemHeight() const;
    int itemSpacing() const;
    int itemRadius() const;
    int itemTextSize() const;
    QString itemTextFont() const;
    QColor textColorOfDisabledItem1() const;
    QColor textColorOfEnabledItem1() const;
    QColor textColorOfDisabledItem2() const;
    QColor textColorOfEnabledItem2() const;
    QColor textColorOfDisabledItem3() const;
    QColor textColorOfEnabledItem3() const;
    QColor textColorOfDisabledItem4() const;
    QColor textColorOfEnabledItem4() const;
    QColor frameColorOfItem() const;
    QColor backgroundColorOfDefaultItem() const;
    QColor backgroundColorOfDisabledItem() const;
    QColor backgroundColorOfHoverItem() const;
    QColor backgroundColorOfClickedItem() const;
    QColor backgroundColorOfItemInput() const;
    QColor backgroundColorOfItemLabel() const;
    int headerHeight() const;
    int headerDelimetrLineHeight() const;
    QColor backgroundColorOfHeader() const;
    QColor lineColorOfHeaderDelimetr() const;
    QString headerImagePath() const;
    QString headerSmallImagePath() const;
    QString aboutKestrovaImagePath() const;
    QString pagePlaceholderPath() const;
    QString serviceImagePath() const;
    QString authImagePath() const;
    int menuWidth() const;
    int menuSmallWidth() const;
    int menuTopSpaceHeight() const;
    QColor menuBackgroundColor() const;
    QColor menuWarningColor() const;
    int menuButtonHeight() const;
    int menuButtonMarkerWidth() const;
    int menuButtonTextSize() const;
    QColor textColorOfMenuButton() const;
    QColor iconColorOfMenuButton() const;
    QColor menuButtonDefaultColor() const;
    QColor menuButtonUnderMouseColor() const;
    QColor menuButtonPressColor() const;
    QColor menuButtonSelectedColor() const;
    QColor menuButtonSelectedMarkerColor() const;
    QColor menuButtonDefaultMarkerColor() const;
    int spacingOfPageBlock() const;
    int marginsSizeOfPageBlock() const;
    int blockRadius() const;
    int widthOfPageGridColumn() const;
    QColor backgroundColorOfPage() const;
    QColor backgroundColorOfPageBlock() const;
    QColor textColorOfBlockHeader() const;
    int tableViewBorderWidth() const;
    int tableViewRowHeight() const;
    QColor tableViewHeaderColor() const;
    QColor tableViewRowColor() const;
    QColor tableViewSelectedRowColor() const;
    QColor tableViewHoveredRowColor() const;
    QColor tableViewRowBorderColor() const;
    QColor backgroundColorOfHoverTableButton() const;
    QColor backgroundColorOfClickedTableButton() const;
    QColor backgroundColorOfScrollbarTrack() const;
    QColor backgroundColorOfScrollbarHandle() const;
    QColor frameColorOfScrollbar() const;
    QColor backgroundColorOfScrollbarArrow() const;

    // Values that no theme changes.
    int itemHeightWithSpacings() const;
    int itemBorderWidth() const;
    int scrollWidth() const;
    QColor defaultTextColorOfEnabledItem1() const;
    QColor defaultTextColorOfDisabledItem2() const;
    QColor defaultTextColorOfEnabledItem2() const;
    QColor defaultFrameColorOfItem() const;
    QColor defaultBackgroundColorOfDefaultItem() const;
    QColor defaultBackgroundColorOfPageBlock() const;
    QColor colorOfErrorStatus() const;
    QColor borderColorOfErrorStatus() const;
    QColor colorOfSuccessStatus() const;
    QColor borderColorOfSuccessStatus() const;
    QColor colorOfOFFStatus() const;
    QColor borderColorOfOFFStatus() const;
    QColor colorOfWarningStatus() const;
    QColor borderColorOfWarningStatus() const;
    QColor colorOfProcessStatus1() const;
    QColor colorOfProcessStatus2() const;
    QColor colorOfProcessStatus3() const;
    QColor borderColorOfProcessStatus() const;
    QColor textColorStatus() const;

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

    // One theme value: its key in a theme file, its member, the light default and the dark value.
    struct ThemeValue
    {
        const char* key;
        std::variant<int GuiConfig::*, QString GuiConfig::*, QColor GuiConfig::*> member;
        QVariant light;
        QVariant dark;
    };
    static const std::vector<ThemeValue>& themeValues();
    void setThemeValue(const ThemeValue& value, const QVariant& setting);

    static GuiConfig* instance;
    static const QMap<App, QString> appFolders;
    static const QMap<int, QList<App>> features;

    int mItemHeight;
    int mItemSpacing;
    int mItemRadius;
    int mItemTextSize;
    QString mItemTextFont;
    QColor mTextColorOfDisabledItem1;
    QColor mTextColorOfEnabledItem1;
    QColor mTextColorOfDisabledItem2;
    QColor mTextColorOfEnabledItem2;
    QColor mTextColorOfDisabledItem3;
    QColor mTextColorOfEnabledItem3;
    QColor mTextColorOfDisabledItem4;
    QColor mTextColorOfEnabledItem4;
    QColor mFrameColorOfItem;
    QColor mBackgroundColorOfDefaultItem;
    QColor mBackgroundColorOfDisabledItem;
    QColor mBackgroundColorOfHoverItem;
    QColor mBackgroundColorOfClickedItem;
    QColor mBackgroundColorOfItemInput;
    QColor mBackgroundColorOfItemLabel;
    int mHeaderHeight;
    int mHeaderDelimetrLineHeight;
    QColor mBackgroundColorOfHeader;
    QColor mLineColorOfHeaderDelimetr;
    QString mHeaderImagePath;
    QString mHeaderSmallImagePath;
    QString mAboutKestrovaImagePath;
    QString mPagePlaceholderPath;
    QString mServiceImagePath;
    QString mAuthImagePath;
    int mMenuWidth;
    int mMenuSmallWidth;
    int mMenuTopSpaceHeight;
    QColor mMenuBackgroundColor;
    QColor mMenuWarningColor;
    int mMenuButtonHeight;
    int mMenuButtonMarkerWidth;
    int mMenuButtonTextSize;
    QColor mTextColorOfMenuButton;
    QColor mIconColorOfMenuButton;
    QColor mMenuButtonDefaultColor;
    QColor mMenuButtonUnderMouseColor;
    QColor mMenuButtonPressColor;
    QColor mMenuButtonSelectedColor;
    QColor mMenuButtonSelectedMarkerColor;
    QColor mMenuButtonDefaultMarkerColor;
    int mSpacingOfPageBlock;
    int mMarginsSizeOfPageBlock;
    int mBlockRadius;
    int mWidthOfPageGridColumn;
    QColor mBackgroundColorOfPage;
    QColor mBackgroundColorOfPageBlock;
    QColor mTextColorOfBlockHeader;
    int mTableViewBorderWidth;
    int mTableViewRowHeight;
    QColor mTableViewHeaderColor;
    QColor mTableViewRowColor;
    QColor mTableViewSelectedRowColor;
    QColor mTableViewHoveredRowColor;
    QColor mTableViewRowBorderColor;
    QColor mBackgroundColorOfHoverTableButton;
    QColor mBackgroundColorOfClickedTableButton;
    QColor mBackgroundColorOfScrollbarTrack;
    QColor mBackgroundColorOfScrollbarHandle;
    QColor mFrameColorOfScrollbar;
    QColor mBackgroundColorOfScrollbarArrow;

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
    QStringList mThemesList;
    QString mTheme;
    QTranslator mTranslator;
    QString mColumnSettingsFileName;
    QString mPagesInfoFileName;
    QString mMainSettingsFileName;
    App mUsingApp;
    int mUpdateTablePeriod = 5;
    int mRecordsPerPage = 50;
};
