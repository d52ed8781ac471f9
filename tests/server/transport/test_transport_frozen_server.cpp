// A server request from the GUI thread against a server of the test's own that is frozen
// (SIGSTOP) or slow. A handshake that does not finish ends the request at the handshake limit; a
// reply that comes late is waited for up to the request limit, whatever the command. Events go on
// being processed meanwhile, but the program takes no input and runs no second request.
#include "hang_guard.h"
#include "ks_server_exchange.h"
#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "private_sim_server.h"
#include "session.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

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
        QString warning;              // message and details of the last warning
        bool eventsInTheWait = false; // an event posted as the wait began ran while it lasted
    };

    // Calls `during` from an event posted as the GUI thread's wait for the server begins, which
    // runs only while the thread turns its events; not at all when it runs after the wait.
    static QMetaObject::Connection whenTheWaitBegins(QObject* context, const std::function<void()>& during)
    {
        KSRequestToServerEnum* serv = KSRequestToServerEnum::getInstance();
        return QObject::connect(serv, &KSRequestToServerEnum::waitingChanged, context,
                                [serv, context, during] {
                                    if (!serv->waitingFor().isEmpty())
                                        QTimer::singleShot(0, context, [serv, during] {
                                            if (!serv->waitingFor().isEmpty())
                                                during();
                                        });
                                });
    }

    // Sends the command from the GUI thread; `finishes` counts the requests that end meanwhile,
    // this one included.
    Outcome send(int command, int finishes = 1)
    {
        QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
        QSignalSpy finished(KSRequestToServerEnum::getInstance(), &KSRequestToServerEnum::finished);
        Outcome outcome;
        QObject context;
        whenTheWaitBegins(&context, [&outcome] { outcome.eventsInTheWait = true; });
        {
            ksmtest::HangGuard guard("a request to a frozen server", 60s);
            outcome.value = KSRequestToServerEnum::getInstance()->exec(command, {}, {});
        }
        EXPECT_EQ(finished.size(), finishes);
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
        EXPECT_TRUE(outcome.eventsInTheWait) << "the events were not processed while the request waited";
    }
    mServer.resume();
    EXPECT_EQ(send(alive).value.toString(), QStringLiteral("77")) << "the server answers again";
}

// A reply later than the handshake limit is waited for, a short command's as a tape library
// operation's; one later than the request limit is given up. The limits lie far from the delays,
// so a loaded machine does not move a reply across one.
TEST_F(FrozenServer, EveryCommandWaitsForALateReplyUpToTheRequestLimit)
{
    struct Case
    {
        int command;
        QString wire;
        int delayMs;
        int limitS;
        bool waits;
    };
    const Case cases[] = {
        {alive, QStringLiteral("GET CLIENT ALIVE TIMEOUT"), 2000, 30, true},
        {syncLibrary, QStringLiteral("SYNC TAPE LIBRARY:"), 2000, 30, true},
        {alive, QStringLiteral("GET CLIENT ALIVE TIMEOUT"), 120000, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire.toStdString() + " " + std::to_string(c.delayMs));
        KSGUI::setRequestTimeLimit(std::chrono::seconds(c.limitS));
        mServer.addScriptedReply(c.wire, QStringLiteral("SLOW BUT THERE"), {}, c.delayMs);
        const Outcome outcome = send(c.command);
        EXPECT_EQ(outcome.warning.contains(QStringLiteral("SLOW BUT THERE")), c.waits)
            << outcome.warning.toStdString();
        EXPECT_EQ(outcome.warning.contains(QStringLiteral("did not answer within %1 s").arg(c.limitS)),
                  !c.waits)
            << outcome.warning.toStdString();
        EXPECT_TRUE(outcome.eventsInTheWait);
    }
}

// A window that counts the input it is given.
class CountingWindow : public QWindow
{
public:
    int input = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress)
            ++input;
        return QWindow::event(e);
    }
};

// During a wait a click, a key, a close of the window and a second request come from an event, as
// they would from the user and from a page: none of them runs, then or after the wait.
TEST_F(FrozenServer, InputAndASecondRequestDuringAWaitRunNothing)
{
    CountingWindow window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    KSRequestToServerEnum* serv = KSRequestToServerEnum::getInstance();
    QSignalSpy waitChanges(serv, &KSRequestToServerEnum::waitingChanged);
    mServer.addScriptedReply(QStringLiteral("SYNC TAPE LIBRARY:"), QStringLiteral("SLOW BUT THERE"), {},
                             1500);
    mServer.addScriptedReply(QStringLiteral("GET CLIENT ALIVE TIMEOUT"),
                             QStringLiteral("CLIENT ALIVE TIMEOUT:PWD_SEPARATE:77"));

    QString waitingFor;
    bool closed = true;
    QVariant second;
    QString refusal;
    QObject context;
    whenTheWaitBegins(&context, [&] {
        waitingFor = serv->waitingFor();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::keyClick(&window, Qt::Key_Return);
        closed = window.close();
        QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
        second = serv->exec(alive, {}, {});
        if (!warnings.isEmpty())
            refusal = warnings.last().at(0).toString();
    });
    const Outcome outcome = send(syncLibrary, 2);

    EXPECT_TRUE(outcome.warning.contains(QStringLiteral("SLOW BUT THERE"))) << outcome.warning.toStdString();
    EXPECT_EQ(waitingFor, QStringLiteral("127.0.0.1")) << "the wait names the server it waits for";
    EXPECT_EQ(window.input, 0) << "the click and the key reached the window";
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(second.isValid());
    EXPECT_EQ(refusal, QStringLiteral("The server 127.0.0.1 has not answered the previous request yet: "
                                      "this one was not sent"));
    const QStringList requests = mServer.requestLogLines();
    EXPECT_EQ(requests.filter(QStringLiteral("GET CLIENT ALIVE TIMEOUT")).size(), 0)
        << requests.join('\n').toStdString();
    EXPECT_EQ(waitChanges.size(), 2) << "one wait, begun and ended";
    EXPECT_TRUE(serv->waitingFor().isEmpty());

    // Nothing was kept back for later: after the wait the window takes input again, and only that.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.input, 0);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(window.input, 1);
}

} // namespace
