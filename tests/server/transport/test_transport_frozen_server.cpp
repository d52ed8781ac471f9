// A server request from the GUI thread against a server of the test's own that is frozen
// (SIGSTOP) or slow: the request ends with a message that names its limit, and the events go on
// being processed meanwhile. Long operations keep the request time limit.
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
        mSavedAnswer = KSGUI::answerTimeLimit();
        mSavedRequest = KSGUI::requestTimeLimit();
        KSGUI::setAnswerTimeLimit(1s);
        KSGUI::setRequestTimeLimit(6s);
    }

    void TearDown() override
    {
        mServer.resume();
        KSGUI::setAnswerTimeLimit(mSavedAnswer);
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
    std::chrono::milliseconds mSavedAnswer{0}, mSavedRequest{0};
};

// Frozen, the server takes the connection but never finishes the handshake: every command ends
// at the answer limit, long ones too, and the timer keeps firing while it waits.
TEST_F(FrozenServer, EveryCommandEndsAtTheAnswerLimitWhileEventsGoOn)
{
    const int alive = KSRequestToServerEnum::MSG_GET_CLIENT_ALIVE_TIMEOUT;
    mServer.addScriptedReply(QStringLiteral("GET CLIENT ALIVE TIMEOUT"),
                             QStringLiteral("CLIENT ALIVE TIMEOUT:PWD_SEPARATE:77"));
    EXPECT_EQ(send(alive).value.toString(), QStringLiteral("77")) << "the server answers before it freezes";

    mServer.suspend();
    for (int command : {alive, int(KSRequestToServerEnum::MSG_SYNC_TAPE_LIBRARY_INFO)}) {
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

// A reply that takes longer than the answer limit: an ordinary command gives up, a long operation
// (tape library work) waits for it.
TEST_F(FrozenServer, OnlyLongOperationsWaitBeyondTheAnswerLimit)
{
    struct Case
    {
        int command;
        QString wire;
        bool waits;
    };
    const Case cases[] = {
        {KSRequestToServerEnum::MSG_GET_CLIENT_ALIVE_TIMEOUT, QStringLiteral("GET CLIENT ALIVE TIMEOUT"),
         false},
        {KSRequestToServerEnum::MSG_SYNC_TAPE_LIBRARY_INFO, QStringLiteral("SYNC TAPE LIBRARY:"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire.toStdString());
        mServer.addScriptedReply(c.wire, QStringLiteral("SLOW BUT THERE"), {}, 2500);
        const Outcome outcome = send(c.command);
        EXPECT_EQ(outcome.warning.contains(QStringLiteral("SLOW BUT THERE")), c.waits)
            << outcome.warning.toStdString();
        EXPECT_EQ(outcome.warning.contains(QStringLiteral("did not answer within 1 s")), !c.waits)
            << outcome.warning.toStdString();
        EXPECT_GE(outcome.ticks, 5);
    }
}

} // namespace
