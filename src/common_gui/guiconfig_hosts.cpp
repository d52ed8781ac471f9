// The host-name history of the login page and the main window's geometry.
#include "guiconfig.h"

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
