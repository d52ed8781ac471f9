// The server command catalogue without a server: the request text of every command as the
// request log shows it, the masking of secrets, the reply log, and the paths that never send.
#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "session.h"
#include "tsv.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString SEP = QStringLiteral(":PWD_SEPARATE:");

QStringList gLog;

void capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    gLog << text;
}

class KSServWithoutServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("KESTROVA_KSM_PORT", "1"); // nothing listens: every exchange fails at once
        AuthData auth;
        auth.host = QStringLiteral("127.0.0.1");
        auth.username = QStringLiteral("alice");
        auth.password = QStringLiteral("S3cr3t!pw");
        auth.auth_ok = true;
        auth.role_flags = KSGUI::User;
        KSGUI::SessionState::instance().setAuth(auth);
        gLog.clear();
        previous = qInstallMessageHandler(capture);
    }
    void TearDown() override { qInstallMessageHandler(previous); }

    QStringList lines(const QString& prefix) const
    {
        QStringList out;
        for (const QString& line : gLog)
            if (line.startsWith(prefix))
                out << line;
        return out;
    }

    // Builds and logs the request; the exchange itself fails, which does not matter here.
    QString loggedRequest(int command, const QVariantList& args, const QVariantList& extra = {})
    {
        gLog.clear();
        try {
            serv.send(command, args, extra);
        } catch (const std::exception&) {
        }
        const QStringList sent = lines(QStringLiteral("To server: "));
        return sent.size() == 1 ? sent.first().mid(11) : QStringLiteral("<%1 lines>").arg(sent.size());
    }

    QtMessageHandler previous = nullptr;
    KSRequestToServerEnum serv;
};

} // namespace

// Every command with two arguments: wire string, user, password, arguments, and "plain" exactly
// for the commands that take it.
TEST_F(KSServWithoutServer, RequestTextOfEveryCommand)
{
    const QVector<QStringList> rows = readTsv(QStringLiteral("server_commands.tsv"));
    ASSERT_EQ(rows.size(), 85);
    for (const QStringList& row : rows) {
        const int command = row.at(0).toInt();
        const QString wire = row.at(2).mid(1, row.at(2).size() - 2);
        QStringList args{QStringLiteral("a1"), QStringLiteral("a2")};
        if (command == KSRequestToServerEnum::MSG_GET_NEW_S3_CLOUD_BACKETS_LIST)
            args = QStringList{QStringLiteral("******"), QStringLiteral("******")};
        if (command == KSRequestToServerEnum::MSG_AUTH_LDAP)
            args = QStringList{QStringLiteral("******"), QStringLiteral("******")};
        if (row.at(3) == QLatin1String("yes"))
            args << QStringLiteral("plain");
        const QString expected =
            wire + QStringLiteral("username") + SEP + QStringLiteral("******") + SEP + args.join(SEP);
        EXPECT_EQ(loggedRequest(command, {QStringLiteral("a1"), QStringLiteral("a2")}), expected) << command;
    }
}

TEST_F(KSServWithoutServer, ArgumentShapes)
{
    const QString head = QStringLiteral("KILL THE TASK:username") + SEP + QStringLiteral("******") + SEP;
    EXPECT_EQ(loggedRequest(KSRequestToServerEnum::KILL_TASK, {}), head);
    EXPECT_EQ(loggedRequest(KSRequestToServerEnum::KILL_TASK, {}, {QStringLiteral("x")}),
              head + SEP + QStringLiteral("x"));
    EXPECT_EQ(loggedRequest(KSRequestToServerEnum::KILL_TASK, {7, true, 2.5}, {QStringLiteral("x")}),
              head + QStringLiteral("7") + SEP + QStringLiteral("true") + SEP + QStringLiteral("2.5") + SEP +
                  QStringLiteral("x"));
    // No wire string: the request starts with the user.
    EXPECT_EQ(loggedRequest(KSRequestToServerEnum::MSG_KSM_REPORT_SERVER_GET, {}),
              QStringLiteral("username") + SEP + QStringLiteral("******") + SEP);
    EXPECT_EQ(loggedRequest(KSRequestToServerEnum::MSG_LS, {QStringLiteral("/home")}),
              QStringLiteral("LS username") + SEP + QStringLiteral("******") + SEP + QStringLiteral("/home") +
                  SEP + QStringLiteral("plain"));
}

TEST_F(KSServWithoutServer, LogMasksSecrets)
{
    KSRequestToServerEnum& s = serv;
    const QString pw = QStringLiteral("S3cr3t!pw");
    // The erase strings carry a separator of their own: the password after the user is masked.
    EXPECT_EQ(s.maskedRequest(QStringLiteral("ERASE CARTRIGE:LONG") + SEP + QStringLiteral("alice") + SEP +
                              pw + SEP + QStringLiteral("5")),
              QStringLiteral("ERASE CARTRIGE:LONG") + SEP + QStringLiteral("username") + SEP +
                  QStringLiteral("******") + SEP + QStringLiteral("5"));
    // The user name is replaced wherever it stands, case-sensitively.
    EXPECT_EQ(
        s.maskedRequest(QStringLiteral("LS alice") + SEP + pw + SEP + QStringLiteral("/home/alice/Alice")),
        QStringLiteral("LS username") + SEP + QStringLiteral("******") + SEP +
            QStringLiteral("/home/username/Alice"));
    // The password is masked wherever it recurs as an argument.
    EXPECT_EQ(s.maskedRequest(QStringLiteral("X:alice") + SEP + pw + SEP + pw),
              QStringLiteral("X:username") + SEP + QStringLiteral("******") + SEP + QStringLiteral("******"));

    const struct
    {
        int command;
        QVariantList args;
        QStringList shown;
    } cases[] = {
        // Directory-service test: the fourth argument is the bind password.
        {KSRequestToServerEnum::MSG_AUTH_LDAP_TEST,
         {QStringLiteral("dc.corp"), 389, QStringLiteral("binder"), QStringLiteral("bindPW"),
          QStringLiteral("base")},
         {QStringLiteral("dc.corp"), QStringLiteral("389"), QStringLiteral("binder"),
          QStringLiteral("******"), QStringLiteral("base")}},
        // Cloud keys and the proxy password.
        {KSRequestToServerEnum::MSG_GET_NEW_S3_CLOUD_BACKETS_LIST,
         {QStringLiteral("AKID"), QStringLiteral("SECRETKEY"), QStringLiteral("eu"),
          QStringLiteral("https://s3"), QStringLiteral("proxy"), 3128, QStringLiteral("puser"),
          QStringLiteral("ppass")},
         {QStringLiteral("******"), QStringLiteral("******"), QStringLiteral("eu"),
          QStringLiteral("https://s3"), QStringLiteral("proxy"), QStringLiteral("3128"),
          QStringLiteral("puser"), QStringLiteral("******"), QStringLiteral("plain")}},
        {KSRequestToServerEnum::MSG_AUTH_LDAP,
         {QStringLiteral("corp"), QStringLiteral("ivan"), QStringLiteral("ivanPW")},
         {QStringLiteral("******"), QStringLiteral("******"), QStringLiteral("******")}},
    };
    for (const auto& c : cases) {
        const QString wire = KSRequestToServerEnum::getCommandString(c.command);
        EXPECT_EQ(loggedRequest(c.command, c.args), wire + QStringLiteral("username") + SEP +
                                                        QStringLiteral("******") + SEP + c.shown.join(SEP))
            << c.command;
    }
    for (const QString& line : gLog)
        EXPECT_FALSE(line.contains(pw)) << line.toStdString();
}

TEST_F(KSServWithoutServer, ReplyLogEntries)
{
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << QStringLiteral("line %1").arg(i);
    const QString header = QStringLiteral("From server, result of command ");
    const struct
    {
        int command;
        QVariant reply;
        int entries;
    } cases[] = {
        {KSRequestToServerEnum::MSG_GET_SERVER_LOG, twenty, 3},
        {KSRequestToServerEnum::MSG_GET_SERVER_LOG, QVariant(QVariantList{1, 2}), 2},
        {KSRequestToServerEnum::MSG_GET_MEDIA_SERVER_LSSCSI, twenty, 20},
        {KSRequestToServerEnum::MSG_GET_MEDIA_SERVER_LSSCSI, QStringLiteral("text"), 1},
        {KSRequestToServerEnum::KILL_TASK, twenty, 1},
        {KSRequestToServerEnum::MSG_LS, QVariant(42), 0}, // one plain line without the header
    };
    for (const auto& c : cases) {
        gLog.clear();
        serv.printServerReply(c.command, c.reply);
        EXPECT_EQ(lines(header).size(), c.entries) << c.command;
        EXPECT_EQ(gLog.size(), c.entries ? c.entries : 1) << c.command;
    }
    gLog.clear();
    serv.printServerReply(KSRequestToServerEnum::KILL_TASK, QString(2000, QLatin1Char('x')));
    ASSERT_EQ(gLog.size(), 1);
    EXPECT_TRUE(gLog.first().startsWith(header + QStringLiteral("KILL_TASK :\r\n")));
    EXPECT_EQ(gLog.first().size(), (header + QStringLiteral("KILL_TASK :\r\n")).size() + 500);
}

// Paths on which nothing is sent: each reports through Notifier and never throws.
TEST_F(KSServWithoutServer, RefusedPlaceholderAndOutOfRange)
{
    QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
    QSignalSpy started(&serv, &KSRequestToServerEnum::started);
    QSignalSpy finished(&serv, &KSRequestToServerEnum::finished);
    QSignalSpy executed(&serv, &KSRequestToServerEnum::actionExecuted);

    // Only supervisors may set the service task priorities.
    EXPECT_FALSE(serv.exec(KSRequestToServerEnum::MSG_SET_SERVICE_TASKS_PRIORITIES, {1}).isValid());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Permission denied"));
    EXPECT_EQ(errors.at(0).at(1).toString(),
              QStringLiteral("Command: 311 [MSG_SET_SERVICE_TASKS_PRIORITIES]"));
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(executed.size(), 0);
    EXPECT_TRUE(lines(QStringLiteral("To server: ")).isEmpty());

    for (int command : {313, 314}) {
        errors.clear();
        EXPECT_FALSE(serv.exec(command, {}).isValid());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.at(0).at(0).toString(),
                  QStringLiteral("No server command has the number %1").arg(command));
        EXPECT_EQ(errors.at(0).at(1).toString(), QStringLiteral("Command: %1 [MSG_UNUSED_%1]").arg(command));
    }
    EXPECT_EQ(started.size(), 3);
    EXPECT_EQ(finished.size(), 3);

    for (int command : {-5, 0, 253, 341, 9999}) {
        errors.clear();
        EXPECT_FALSE(serv.exec(command, {QStringLiteral("a")}, {}).isValid());
        ASSERT_EQ(errors.size(), 1) << command;
        EXPECT_EQ(errors.at(0).at(0).toString(),
                  QStringLiteral("No server command has the number %1").arg(command));
        EXPECT_EQ(errors.at(0).at(1).toString(), QStringLiteral("Command: %1 [?]").arg(command));
    }
    EXPECT_EQ(started.size(), 3);
    EXPECT_EQ(executed.size(), 0);
    EXPECT_TRUE(lines(QStringLiteral("To server: ")).isEmpty());
}
