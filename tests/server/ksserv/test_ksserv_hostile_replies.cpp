// Replies KSM cannot use, as the user sees them through KSServ: a warning that says in words what
// happened, with the command and the technical account in the details; no value for the page.
#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "private_sim_server.h"
#include "session.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

using C = KSRequestToServerEnum;

TEST(KSServHostileReplies, ShownInWordsWithTheDetails)
{
    ksmtest::PrivateSimServer server;
    ASSERT_GT(server.start(), 0) << "the private server did not come up";
    ASSERT_TRUE(server.use());
    const QString user = QStringLiteral("hostile");
    AuthData auth;
    auth.host = QStringLiteral("127.0.0.1");
    auth.username = user;
    auth.password = QStringLiteral("hostile-pass");
    auth.role_flags = KSGUI::SuperUser | KSGUI::User;
    auth.auth_ok = true;
    KSGUI::SessionState::instance().setAuth(auth);

    const struct
    {
        int command;
        const char* keyword;
        QJsonObject payload;
        QString message;
        QString details; // the start of what follows the command in the details
    } cases[] = {
        {C::MSG_GET_FILE_LIST_RECORD_ID,
         "SEND FILE LISTING",
         {{"type", "raw"},
          {"value", "00000100"
                    "22 serialization::archive 18"}},
         "The server's reply was cut off before its end.",
         "_read_failed_: payload body: 28 of 256 bytes: "},
        {C::MSG_GET_MEDIA_SERVER_MTX_STATUS,
         "SEND REQUESTED MTX STATUS",
         {{"type", "text_list"},
          {"value", QJsonArray{"  Storage Changer /dev/sg3:2 Drives, 2147483648 Slots"}}},
         "The server sent an invalid slot count for the tape library.",
         "slot count \"2147483648\" in the changer status line"},
    };
    C serv;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        server.addScriptedReply(serv.getCommandString(c.command) + user, QString::fromLatin1(c.keyword),
                                c.payload);
        QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
        QSignalSpy executed(&serv, &C::actionExecuted);
        EXPECT_FALSE(serv.exec(c.command, {1, QStringLiteral("/dev/sg3")}).isValid());
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings.at(0).at(0).toString(), c.message);
        const QString head =
            QStringLiteral("Command: %1 [%2]\n").arg(c.command).arg(C::commandName(c.command));
        EXPECT_TRUE(warnings.at(0).at(1).toString().startsWith(head + c.details))
            << warnings.at(0).at(1).toString().toStdString();
        EXPECT_EQ(executed.size(), 0);
    }
}
