// KSServ against the substitute server: the exact request bytes it records (password masked by
// the server), replies turned into values and notifications, and refusals that never leave.
#include "ksrequesttoserverenum.h"
#include "log_capture.h"
#include "notifier.h"
#include "private_sim_server.h"
#include "session.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString SEP = QStringLiteral(":PWD_SEPARATE:");
const QString PW = QStringLiteral("h11-pass");

using C = KSRequestToServerEnum;

class KSServAgainstServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A server of this test's own: its log holds nothing of an earlier test or repeat.
        ASSERT_GT(server.start(), 0) << "the private server did not come up";
        ASSERT_TRUE(server.use());
    }

    static void loginAs(const QString& user, uint8_t roles = KSGUI::SuperUser | KSGUI::User)
    {
        AuthData auth;
        auth.host = QStringLiteral("127.0.0.1");
        auth.username = user;
        auth.password = PW;
        auth.role_flags = roles;
        auth.auth_ok = true;
        KSGUI::SessionState::instance().setAuth(auth);
    }

    QStringList recorded(const QString& user) const
    {
        QStringList out;
        for (const QString& line : server.requestLogLines())
            if (line.contains(user))
                out << line;
        return out;
    }

    ksmtest::PrivateSimServer server;
    KSRequestToServerEnum serv;
};

} // namespace

TEST_F(KSServAgainstServer, ExactRequestBytes)
{
    const QString M = QStringLiteral("******");
    const struct
    {
        int command;
        QVariantList args;
        QVariantList extra;
        QString expected; // %1 is the user
    } cases[] = {
        {C::MSG_LS,
         {QStringLiteral("/home")},
         {},
         QStringLiteral("LS %1") + SEP + M + SEP + "/home" + SEP + "plain"},
        {C::KILL_TASK, {}, {}, QStringLiteral("KILL THE TASK:%1") + SEP + M + SEP},
        {C::KILL_TASK,
         {},
         {QStringLiteral("x")},
         QStringLiteral("KILL THE TASK:%1") + SEP + M + SEP + SEP + "x"},
        {C::PUT_TASK_ON_PAUSE,
         {12, QStringLiteral("b")},
         {},
         QStringLiteral("PUT TASK ON PAUSE:%1") + SEP + M + SEP + "12" + SEP + "b"},
        {C::MSG_GET_MODULE_RESTORE_PARAMETERS_LIST,
         {QStringLiteral("hw1"), QStringLiteral("OPENSTACK")},
         {QStringLiteral("{\"a\":1}")},
         QStringLiteral("GET MODULE RESTORE PARAMETERS LIST:%1") + SEP + M + SEP + "hw1" + SEP + "OPENSTACK" +
             SEP + "plain" + SEP + "{\"a\":1}"},
        {C::MSG_KSM_REPORT_SERVER_GET, {}, {}, QStringLiteral("%1") + SEP + M + SEP},
        {C::MSG_KSM_REPORT_SERVER_ADD,
         {QStringLiteral("syslog.example"), QStringLiteral("514"), 1, QStringLiteral("main")},
         {},
         QStringLiteral("REPORT SERVER ADD:%1") + SEP + M + SEP + "syslog.example" + SEP + "514" + SEP + "1" +
             SEP + "main"},
        {C::MSG_ERASE_TAPE_LIBRARY_CARTRIGE_SHORT,
         {5},
         {},
         QStringLiteral("ERASE CARTRIGE:SHORT") + SEP + "%1" + SEP + M + SEP + "5"},
        {C::MSG_GET_GROUPS_LDAP, {}, {}, QStringLiteral("KSM GET GROUPS LDAP%1") + SEP + M + SEP},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString user = QStringLiteral("h11bytes%1x").arg(i++);
        loginAs(user);
        const QString expected = c.expected.arg(user);
        // The script matches the request's start, which the server sees unmasked; it ends after this
        // case's own user, so an earlier case's entry never answers a later one.
        server.addScriptedReply(expected.left(expected.indexOf(user) + user.size()),
                                QStringLiteral("TASK WAS KILLED"));
        QSignalSpy executed(&serv, &C::actionExecuted);
        const QVariant value = serv.exec(c.command, c.args, c.extra);
        EXPECT_EQ(value.toString(), QStringLiteral("Task was killed")) << c.command;
        EXPECT_EQ(executed.size(), 1) << c.command;
        EXPECT_EQ(recorded(user), QStringList{expected}) << c.command;
    }
}

// A field holding the separator would shift the fields after it: the server would read another
// field in its place, and the masks of both request logs would miss the secret behind it. Every
// field of every request refuses it before anything is sent or logged.
TEST_F(KSServAgainstServer, TheSeparatorInAnyFieldIsRefusedUnsentAndUnlogged)
{
    const QString tail = QStringLiteral("tail-of-the-field");
    const QString bad = QStringLiteral("head") + SEP + tail;
    const QVariantList cloud{QStringLiteral("AKEY"),          QStringLiteral("SKEY"),
                             QStringLiteral("region"),        QStringLiteral("s3.example"),
                             QStringLiteral("proxy.example"), QStringLiteral("3128"),
                             QStringLiteral("puser"),         QStringLiteral("ppass")};
    auto with = [&](QVariantList list, int at) {
        list[at] = bad;
        return list;
    };
    const struct
    {
        const char* where;
        int command;
        QVariantList args;
        QVariantList extra;
        bool inUser = false;
        bool inPassword = false;
    } cases[] = {
        {"session user name", C::KILL_TASK, {1}, {}, true},
        {"session password", C::KILL_TASK, {1}, {}, false, true},
        {"only argument", C::KILL_TASK, {bad}, {}},
        {"middle argument", C::PUT_TASK_ON_PAUSE, {1, bad, 3}, {}},
        {"last argument", C::MSG_KSM_REPORT_SERVER_ADD, {QStringLiteral("syslog.example"), 514, 1, bad}, {}},
        {"argument before the plain mark", C::MSG_LS, {bad}, {}},
        {"proxy user before the proxy password", C::MSG_GET_NEW_S3_CLOUD_BACKETS_LIST, with(cloud, 6), {}},
        {"directory bind password",
         C::MSG_AUTH_LDAP_TEST,
         {1, QStringLiteral("corp"), QStringLiteral("binder"), bad},
         {}},
        {"argument of an erase, whose wire string holds the separator",
         C::MSG_ERASE_TAPE_LIBRARY_CARTRIGE_LONG,
         {bad},
         {}},
        {"argument of a command without wire string", C::MSG_KSM_REPORT_SERVER_GET, {bad}, {}},
        {"additional parameter",
         C::MSG_GET_MODULE_RESTORE_PARAMETERS_LIST,
         {QStringLiteral("hw1"), QStringLiteral("OPENSTACK")},
         {QStringLiteral("{}"), bad}},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QString user = QStringLiteral("h11sep%1x").arg(i++);
        AuthData auth;
        auth.host = QStringLiteral("127.0.0.1");
        auth.username = c.inUser ? user + bad : user;
        auth.password = c.inPassword ? PW + bad : PW;
        auth.role_flags = KSGUI::SuperUser | KSGUI::User;
        auth.auth_ok = true;
        KSGUI::SessionState::instance().setAuth(auth);
        const int logged = server.requestLogLines().size();
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        QSignalSpy executed(&serv, &C::actionExecuted);
        ksmtest::LogCapture capture;

        EXPECT_FALSE(serv.exec(c.command, c.args, c.extra).isValid());
        EXPECT_EQ(executed.size(), 0);
        ASSERT_EQ(errors.size(), 1);
        const QString reason = errors.at(0).at(0).toString();
        EXPECT_TRUE(reason.contains(SEP)) << reason.toStdString();
        EXPECT_FALSE(reason.contains(tail)) << reason.toStdString();
        EXPECT_EQ(server.requestLogLines().size(), logged) << "nothing reached the server";
        for (const QString& line : ksmtest::LogCapture::lines()) {
            EXPECT_FALSE(line.contains(tail)) << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String("To server"))) << line.toStdString();
        }
    }

    // The same session with clean fields reaches the server, and the log shows it masked.
    loginAs(QStringLiteral("h11sepclean"));
    server.addScriptedReply(QStringLiteral("KILL THE TASK:h11sepclean"), QStringLiteral("TASK WAS KILLED"));
    ksmtest::LogCapture capture;
    EXPECT_TRUE(serv.exec(C::KILL_TASK, {1}).isValid());
    EXPECT_EQ(recorded(QStringLiteral("h11sepclean")),
              QStringList{QStringLiteral("KILL THE TASK:h11sepclean") + SEP + "******" + SEP + "1"});
    EXPECT_TRUE(ksmtest::LogCapture::lines().join('\n').contains(
        QStringLiteral("To server: KILL THE TASK:username")));
}

// A value may form the separator with the colon of the separator next to it: a proxy user
// "u:PWD_SEPARATE" reached the server as "u" and "PWD_SEPARATE:<proxy password>". Such values are
// refused like the separator itself: nothing reaches the server or a log.
TEST_F(KSServAgainstServer, ASeparatorFormedWithANeighbourIsRefusedUnsent)
{
    const QString secret = QStringLiteral("proxy-secret-h11");
    const QVariantList cloud{QStringLiteral("AKEY"),          QStringLiteral("SKEY"),
                             QStringLiteral("region"),        QStringLiteral("s3.example"),
                             QStringLiteral("proxy.example"), QStringLiteral("3128"),
                             QStringLiteral("puser"),         secret};
    auto with = [&](int at, const QString& value) {
        QVariantList list = cloud;
        list[at] = value;
        return list;
    };
    const struct
    {
        const char* where;
        QVariantList args;
        QString user;
    } cases[] = {
        {"proxy user ending in the separator's head", with(6, QStringLiteral("puser:PWD_SEPARATE")), {}},
        {"proxy password beginning with the separator's tail",
         with(7, QStringLiteral("PWD_SEPARATE:") + secret),
         {}},
        {"region that is the separator's middle", with(2, QStringLiteral("PWD_SEPARATE")), {}},
        {"session user name beginning with the separator's tail", cloud, QStringLiteral("PWD_SEPARATE:h11")},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QString user = QStringLiteral("h11join%1x").arg(i++);
        loginAs(c.user.isEmpty() ? user : c.user);
        const int logged = server.requestLogLines().size();
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        QSignalSpy executed(&serv, &C::actionExecuted);
        ksmtest::LogCapture capture;
        EXPECT_FALSE(serv.exec(C::MSG_GET_NEW_S3_CLOUD_BACKETS_LIST, c.args).isValid());
        EXPECT_EQ(executed.size(), 0);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_FALSE(errors.at(0).at(1).toString().contains(secret));
        EXPECT_EQ(server.requestLogLines().size(), logged) << "nothing reached the server";
        for (const QString& line : ksmtest::LogCapture::lines()) {
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String("To server"))) << line.toStdString();
        }
    }
}

TEST_F(KSServAgainstServer, RefusedCommandNeverReachesServer)
{
    const QString user = QStringLiteral("h11refused");
    loginAs(user, KSGUI::User | KSGUI::Administrator);
    QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
    QSignalSpy started(&serv, &C::started);
    QSignalSpy finished(&serv, &C::finished);
    QSignalSpy executed(&serv, &C::actionExecuted);
    for (int command : {C::MSG_SET_SERVICE_TASKS_PRIORITIES, C::MSG_ADD_BLOCK_DEVICE_AS_STORAGE_IN_POOL})
        EXPECT_FALSE(serv.exec(command, {QStringLiteral("x")}).isValid());
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors.at(1).at(0).toString(), QStringLiteral("Permission denied"));
    EXPECT_EQ(errors.at(1).at(1).toString(),
              QStringLiteral("Command: 278 [MSG_ADD_BLOCK_DEVICE_AS_STORAGE_IN_POOL]"));
    EXPECT_EQ(started.size(), 2);
    EXPECT_EQ(finished.size(), 2);
    EXPECT_EQ(executed.size(), 0);
    EXPECT_TRUE(recorded(user).isEmpty());

    // The same session reaches the server with a command it may run.
    serv.exec(C::KILL_TASK, {1});
    EXPECT_EQ(recorded(user).size(), 1);
}

TEST_F(KSServAgainstServer, InfoAndErrorReplies)
{
    QSignalSpy infos(Notifier::getInstance(), &Notifier::hasInfo);
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    QSignalSpy finished(&serv, &C::finished);
    QSignalSpy executed(&serv, &C::actionExecuted);

    loginAs(QStringLiteral("h11info"));
    server.addScriptedReply(QStringLiteral("SYNC TAPE LIBRARY:h11info"),
                            QStringLiteral("TAPE LIBRARY SYNC SUCCEEDED"));
    const QVariant value = serv.exec(C::MSG_SYNC_TAPE_LIBRARY_INFO, {3});
    const QString text = QStringLiteral("Tape library synchronization was completed successfully");
    EXPECT_EQ(value.toString(), text);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos.at(0).at(0).toString(), text);
    EXPECT_TRUE(infos.at(0).at(1).toString().isEmpty());
    EXPECT_EQ(executed.size(), 1);

    loginAs(QStringLiteral("h11error"));
    server.addScriptedReply(QStringLiteral("KILL THE TASK:h11error"), QStringLiteral("WRONG TASK ID"));
    EXPECT_FALSE(serv.exec(C::KILL_TASK, {99}).isValid());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(), QStringLiteral("There is no task in the task queue"));
    EXPECT_EQ(warnings.at(0).at(1).toString(), QStringLiteral("Command: 276 [KILL_TASK]"));
    EXPECT_EQ(executed.size(), 1);
    EXPECT_EQ(finished.size(), 2);
}

// QML names the command by its enumerator and passes plain JavaScript arrays.
TEST_F(KSServAgainstServer, QmlRunsACommandThroughKSServ)
{
    qmlRegisterSingletonType<KSRequestToServerEnum>(
        "KSServ", 1, 0, "KSServ",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new KSRequestToServerEnum(); });
    const QString user = QStringLiteral("h11qml");
    loginAs(user);
    server.addScriptedReply(QStringLiteral("PUT TASK ON PAUSE:") + user, QStringLiteral("TASK PAUSED"));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.12\nimport KSServ 1.0\nQtObject {\n"
                      "  property var result: KSServ.exec(KSServ.PUT_TASK_ON_PAUSE, [7, \"x\"])\n"
                      "  property var bad: KSServ.exec(99999, [])\n}\n",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("result").toString(), QStringLiteral("Task is paused"));
    EXPECT_FALSE(object->property("bad").isValid());
    EXPECT_EQ(recorded(user), QStringList{QStringLiteral("PUT TASK ON PAUSE:") + user + SEP +
                                          QStringLiteral("******") + SEP + "7" + SEP + "x"});
}
