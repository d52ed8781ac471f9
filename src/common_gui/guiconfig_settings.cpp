// The main settings file and the per-user settings it keeps.
#include "guiconfig.h"
#include "logger.h"
#include "shelllog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimeZone>

#include <iostream>

namespace {

const char* yesNo(bool value)
{
    return value ? "yes" : "no";
}

} // namespace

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

QString GuiConfig::timeZone() const
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}
