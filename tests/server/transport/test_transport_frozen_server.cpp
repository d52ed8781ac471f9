// A server request from the GUI thread against a server of the test's own that is frozen
// (SIGSTOP) or slow. A handshake that does not finish ends the request at the handshake limit; a
// reply that comes late is waited for up to the request limit, whatever the command. Events go on
// being processed meanwhile.
#include "hang_guard.h"
#include "ks_server_exchange.h"
#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "private_sim_server.h"
#include "session.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class FrozenServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(mServer.start(), 0) << "the private server did not come up";
        ASSERT_TRUE(mServer.use());
        AuthData auth;
        auth.host = QStringLiteral("127.0.0.1");
        auth.username = QStringLiteral("frozen");
        auth.password = QStringLiteral("Frozen-pass1");
        auth.role_flags = KSGUI::User | KSGUI::SuperUser;
        KSGUI::SessionState::instance().setAuth(auth);
        mSavedHandshake = KSGUI::handshakeTimeLimit();
        mSavedRequest = KSGUI::requestTimeLimit();
        KSGUI::setHandshakeTimeLimit(1s);
        KSGUI::setRequestTimeLimit(3s);
    }

    void TearDown() override
    {
        mServer.resume();
        KSGUI::setHandshakeTimeLimit(mSavedHandshake);
        KSGUI::setRequestTimeLimit(mSavedRequest);
        KSGUI::SessionState::instance().setAuth(AuthData());
    }

    struct Outcome
    {
        QVariant value;
        QString warning; // message and details of the last warning
        int ticks = 0;   // of a 50 ms timer while the request ran
    };

    // Sends the command from the GUI thread with a timer running beside it.
    Outcome send(int command)
    {
        QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
        QSignalSpy finished(KSRequestToServerEnum::getInstance(), &KSRequestToServerEnum::finished);
        Outcome outcome;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&outcome] { ++outcome.ticks; });
        timer.start(50);
        {
            ksmtest::HangGuard guard("a request to a frozen server", 60s);
            outcome.value = KSRequestToServerEnum::getInstance()->exec(command, {}, {});
        }
        EXPECT_EQ(finished.size(), 1);
        if (!warnings.isEmpty())
            outcome.warning =
                warnings.last().at(0).toString() + QLatin1Char('\n') + warnings.last().at(1).toString();
        return outcome;
    }

    ksmtest::PrivateSimServer mServer;
    std::chrono::milliseconds mSavedHandshake{0}, mSavedRequest{0};
};

const int alive = KSRequestToServerEnum::MSG_GET_CLIENT_ALIVE_TIMEOUT;
const int syncLibrary = KSRequestToServerEnum::MSG_SYNC_TAPE_LIBRARY_INFO;

// Frozen, the server takes the connection but never finishes the handshake: every command ends
// at the handshake limit, and the timer keeps firing while it waits.
TEST_F(FrozenServer, EveryCommandEndsAtTheHandshakeLimitWhileEventsGoOn)
{
    mServer.addScriptedReply(QStringLiteral("GET CLIENT ALIVE TIMEOUT"),
                             QStringLiteral("CLIENT ALIVE TIMEOUT:PWD_SEPARATE:77"));
    EXPECT_EQ(send(alive).value.toString(), QStringLiteral("77")) << "the server answers before it freezes";

    mServer.suspend();
    for (int command : {alive, syncLibrary}) {
        SCOPED_TRACE(command);
        const Outcome outcome = send(command);
        EXPECT_FALSE(outcome.value.isValid());
        EXPECT_TRUE(
            outcome.warning.contains(QStringLiteral("127.0.0.1: the server did not answer within 1 s")))
            << outcome.warning.toStdString();
        EXPECT_GE(outcome.ticks, 5) << "the events were not processed while the request waited";
    }
    mServer.resume();
    EXPECT_EQ(send(alive).value.toString(), QStringLiteral("77")) << "the server answers again";
}

// A reply later than the handshake limit is waited for, a short command's as a tape library
// operation's; one later than the request limit is given up.
TEST_F(FrozenServer, EveryCommandWaitsForALateReplyUpToTheRequestLimit)
{
    struct Case
    {
        int command;
        QString wire;
        int delayMs;
        bool waits;
    };
    const Case cases[] = {
        {alive, QStringLiteral("GET CLIENT ALIVE TIMEOUT"), 2000, true},
        {syncLibrary, QStringLiteral("SYNC TAPE LIBRARY:"), 2000, true},
        {alive, QStringLiteral("GET CLIENT ALIVE TIMEOUT"), 4500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire.toStdString() + " " + std::to_string(c.delayMs));
        mServer.addScriptedReply(c.wire, QStringLiteral("SLOW BUT THERE"), {}, c.delayMs);
        const Outcome outcome = send(c.command);
        EXPECT_EQ(outcome.warning.contains(QStringLiteral("SLOW BUT THERE")), c.waits)
            << outcome.warning.toStdString();
        EXPECT_EQ(outcome.warning.contains(QStringLiteral("did not answer within 3 s")), !c.waits)
            << outcome.warning.toStdString();
        EXPECT_GE(outcome.ticks, 5);
    }
}

} // namespace
