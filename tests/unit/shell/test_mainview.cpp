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
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The file that the view's save is expected to write, in INI format.
QString settingsFile()
{
    return QDir::homePath() + QStringLiteral("/.ksm2/.ks_gui_main_settings");
}

// Changes the shared session state directly, without a server or any login signal.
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
        // Without this, closing a test's only window would ask the application to quit and disturb
        // the event loops of later tests.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    // The session state outlives the view, and one test ends while still logged in.
    void TearDown() override { setLoggedIn(false); }
};

} // namespace

// The timer that saves the settings once the window has settled, made at its first move or resize.
QTimer* saveTimer(const MyQuickView& view)
{
    return view.findChild<QTimer*>(QStringLiteral("saveTimer"));
}

// The save the timer holds, done now rather than after its delay, which is not what is tested.
void saveNow(QTimer* timer)
{
    QSignalSpy saved(timer, &QTimer::timeout);
    // start(0) also replaces the timer's interval, so a caller that wants a delay afterwards has
    // to set it again, as the burst test does.
    timer->start(0);
    ASSERT_TRUE(saved.wait(60000)) << "the save did not run";
}

TEST_F(MainViewTest, BurstOfMovesWritesTheSettingsFileOnce)
{
    MyQuickView view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&view] { return saveTimer(view) != nullptr; }, 60000))
        << "showing the window saves its geometry";
    QTimer* save = saveTimer(view);
    // Gets the save caused by showing the window out of the way. With the file then removed, its
    // existence later can only mean a new write.
    saveNow(save);
    ASSERT_TRUE(QFile::remove(settingsFile()));

    // A delay no burst outlasts, however slowly a loaded machine moves the window.
    save->setInterval(std::chrono::hours(1));
    // Made after the first save, so it counts only timeouts that belong to the burst.
    QSignalSpy saves(save, &QTimer::timeout);
    for (int i = 0; i < 15; ++i) {
        view.setPosition(100 + i, 50);
        // The window system may report a move late. Waiting for each x in turn keeps moves from
        // being merged and shows that the configuration in memory is updated before anything is
        // saved.
        ASSERT_TRUE(QTest::qWaitFor(
            [i] { return GuiConfig::getInstance()->mainWindowGeometry().x() == 100 + i; }, 60000))
            << "move " << i << " is recorded at once";
        EXPECT_TRUE(save->isActive()) << "move " << i << " puts the save off";
    }
    // The last of the 15 moves has i = 14, hence x = 100 + 14 = 114.
    EXPECT_EQ(GuiConfig::getInstance()->mainWindowGeometry(), QRect(114, 50, 400, 300));
    EXPECT_EQ(saves.count(), 0);
    EXPECT_FALSE(QFile::exists(settingsFile())) << "nothing is written while the moves go on";

    saveNow(save);
    QSettings saved(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("Main/MainWindowGeometry").toRect(), QRect(114, 50, 400, 300));
    EXPECT_EQ(saves.count(), 1);
    EXPECT_FALSE(save->isActive()) << "the burst is written only once";
}

TEST_F(MainViewTest, CloseAtTheLoginPageClosesAtOnce)
{
    MyQuickView view;
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy exitRequests(Notifier::getInstance(), &Notifier::hasExitRequest);
    QSignalSpy loggedOut(Authorizer::getInstance(), &Authorizer::loggedOut);

    // close() returns true only if the view accepted the close event.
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
    // Set in each test that depends on it, because the configuration object is shared and keeps
    // the value of an earlier test.
    GuiConfig::getInstance()->setExitWithoutConfirmation(false);
    setLoggedIn(true);
    QSignalSpy exitRequests(Notifier::getInstance(), &Notifier::hasExitRequest);
    QSignalSpy loggedOut(Authorizer::getInstance(), &Authorizer::loggedOut);

    // The view refuses the close event and sends an exit request instead; the window and the
    // session both stay until that is answered.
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
    // Logging out is part of closing here: one signal is sent, and the shared state is already
    // logged out when close() returns.
    EXPECT_EQ(loggedOut.count(), 1);
    EXPECT_FALSE(Authorizer::getInstance()->getAuth().auth_ok);
}
