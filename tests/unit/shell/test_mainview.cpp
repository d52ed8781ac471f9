// The main view: closing it at the login page and while logged in, and saving its geometry
// once after a burst of moves.
#include "authorizer.h"
#include "guiconfig.h"
#include "myquickview.h"
#include "notifier.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString settingsFile()
{
    return QDir::homePath() + QStringLiteral("/.ksm2/.ks_gui_main_settings");
}

void setLoggedIn(bool value)
{
    KSGUI::SessionState::instance().authRef().auth_ok = value;
}

class MainViewTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        GuiConfig::init(GuiConfig::ksm);
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { setLoggedIn(false); }
};

} // namespace

TEST_F(MainViewTest, BurstOfMovesWritesTheSettingsFileOnce)
{
    MyQuickView view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Let the save caused by showing the window pass.
    QTest::qWait(800);
    ASSERT_TRUE(QFile::remove(settingsFile()));

    for (int i = 0; i < 15; ++i) {
        view.setPosition(100 + i, 50);
        QTest::qWait(50);
    }
    EXPECT_EQ(GuiConfig::getInstance()->mainWindowGeometry(), QRect(114, 50, 400, 300))
        << "every move is recorded at once";
    EXPECT_FALSE(QFile::exists(settingsFile())) << "nothing is written while the moves go on";

    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(settingsFile()); }, 3000));
    QSettings saved(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("Main/MainWindowGeometry").toRect(), QRect(114, 50, 400, 300));

    ASSERT_TRUE(QFile::remove(settingsFile()));
    QTest::qWait(1000);
    EXPECT_FALSE(QFile::exists(settingsFile())) << "the burst is written only once";
}

TEST_F(MainViewTest, CloseAtTheLoginPageClosesAtOnce)
{
    MyQuickView view;
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy exitRequests(Notifier::getInstance(), &Notifier::hasExitRequest);
    QSignalSpy loggedOut(Authorizer::getInstance(), &Authorizer::loggedOut);

    EXPECT_TRUE(view.close());
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(exitRequests.count(), 0);
    EXPECT_EQ(loggedOut.count(), 0);
}

TEST_F(MainViewTest, CloseWhileLoggedInAsksForConfirmation)
{
    MyQuickView view;
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    GuiConfig::getInstance()->setExitWithoutConfirmation(false);
    setLoggedIn(true);
    QSignalSpy exitRequests(Notifier::getInstance(), &Notifier::hasExitRequest);
    QSignalSpy loggedOut(Authorizer::getInstance(), &Authorizer::loggedOut);

    EXPECT_FALSE(view.close());
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(exitRequests.count(), 1);
    EXPECT_EQ(loggedOut.count(), 0);
    EXPECT_TRUE(Authorizer::getInstance()->getAuth().auth_ok);
}

TEST_F(MainViewTest, CloseWhileLoggedInWithoutConfirmationLogsOut)
{
    MyQuickView view;
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    GuiConfig::getInstance()->setExitWithoutConfirmation(true);
    setLoggedIn(true);
    QSignalSpy exitRequests(Notifier::getInstance(), &Notifier::hasExitRequest);
    QSignalSpy loggedOut(Authorizer::getInstance(), &Authorizer::loggedOut);

    EXPECT_TRUE(view.close());
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(exitRequests.count(), 0);
    EXPECT_EQ(loggedOut.count(), 1);
    EXPECT_FALSE(Authorizer::getInstance()->getAuth().auth_ok);
}
