// The idle timeout in minutes becomes the timer's interval without overflowing: beyond what the
// timer can hold (about 24 days) it stays at the timer's limit. Waiting for the server is not
// being idle.
#include "authorizer.h"
#include "guiconfig.h"
#include "hang_guard.h"
#include "serverwait.h"
#include "session.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <future>
#include <limits>

namespace {

class IdleTimeout : public testing::Test
{
protected:
    // The settings object exists once per process.
    static void SetUpTestSuite() { GuiConfig::init(GuiConfig::ksm); }
};

TEST_F(IdleTimeout, LongTimeoutsDoNotOverflow)
{
    Authorizer* authorizer = Authorizer::getInstance();
    const std::pair<uint, int> cases[] = {
        {1, 60000},
        {35791, 35791 * 60000},
        {35792, std::numeric_limits<int>::max()},
        {100000, std::numeric_limits<int>::max()},
        {std::numeric_limits<uint>::max(), std::numeric_limits<int>::max()},
    };
    for (const auto& [minutes, interval] : cases) {
        authorizer->setIdleTimeout(minutes);
        EXPECT_EQ(authorizer->idleTimer().interval(), interval) << minutes;
    }
}

// The window takes no input while it waits for the server: an idle timer that ran on would log the
// user out under the command that waits. It counts again from the end of the wait.
TEST_F(IdleTimeout, WaitingForTheServerIsNotIdle)
{
    Authorizer* authorizer = Authorizer::getInstance();
    KSGUI::SessionState::instance().authRef().auth_ok = true;
    authorizer->setIdleTimeout(1);
    // Switched on now, it starts the timer of the session logged in.
    GuiConfig::getInstance()->setSessionBlocking(true);
    ASSERT_TRUE(authorizer->idleTimer().isActive());
    QSignalSpy loggedOut(authorizer, &Authorizer::loggedOut);

    // The exchange is held until the GUI thread, turning its events inside the wait, has looked at
    // the idle timer.
    std::promise<bool> looked;
    std::future<bool> activeInTheWait = looked.get_future();
    const QMetaObject::Connection begun =
        QObject::connect(ServerWait::getInstance(), &ServerWait::waitingChanged, [&looked, authorizer] {
            if (!ServerWait::getInstance()->waitingFor().isEmpty())
                QTimer::singleShot(
                    0, [&looked, authorizer] { looked.set_value(authorizer->idleTimer().isActive()); });
        });
    {
        ksmtest::HangGuard guard("an exchange waiting for the GUI thread's look", std::chrono::seconds(120));
        ServerWait::getInstance()->run(QStringLiteral("127.0.0.1"), [&activeInTheWait] {
            activeInTheWait.wait();
            return KSGUI::ServerResult{KSGUI::ServerReply::Ok, QVariant()};
        });
    }
    QObject::disconnect(begun);

    EXPECT_FALSE(activeInTheWait.get()) << "the idle time ran on while waiting for the server";
    EXPECT_EQ(loggedOut.count(), 0) << "logged out while waiting for the server";
    EXPECT_TRUE(authorizer->idleTimer().isActive());
    EXPECT_GT(authorizer->idleTimer().remainingTime(), authorizer->idleTimer().interval() / 2)
        << "the idle time did not start again";
    GuiConfig::getInstance()->setSessionBlocking(false);
    KSGUI::SessionState::instance().authRef().auth_ok = false;
}

} // namespace
