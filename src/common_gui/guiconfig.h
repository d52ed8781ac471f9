#pragma once
// The process-wide settings object: per-user settings of the settings folder, read once at
// creation and written back on demand, offered to QML and native code through slots.
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTranslator>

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

public slots:
    void saveMain();

    App usingApp() const;

    QString authImagePath() const;

    QString lang() const;
    void setLang(QString lang);

    QString theme() const;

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

    static GuiConfig* instance;
    static const QMap<App, QString> appFolders;
    static const QMap<int, QList<App>> features;

    QString mAuthImagePath;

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
