// The session's role name, whose auditor word comes from the catalogue rather than the flags.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "guiconfig.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class SessionRole : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiConfig::init(GuiConfig::ksm); }

    void SetUp() override
    {
        ASSERT_TRUE(ksmtest::catalogueAvailable());
        const QString db = ksmtest::createFreshDatabase();
        ASSERT_FALSE(db.isEmpty());
        const auto p = ksmtest::catalogueParams();
        AuthData& a = KSGUI::SessionState::instance().authRef();
        a.db_host = p.host;
        a.db_port = QString::number(p.port);
        a.db_name = db;
        a.username = p.superuser;
        a.password = p.password;
        a.auth_ok = true;
        ASSERT_EQ(KSGUI::SessionState::instance().initDb(), KSGUI::DbInitSuccess);
        exec(QStringLiteral("INSERT INTO users (username) VALUES ('%1')").arg(p.superuser));
    }

    void TearDown() override
    {
        KSGUI::SessionState::instance().authRef().auth_ok = false;
        KSGUI::SessionState::instance().closeConnections();
    }

    static void exec(const QString& statement)
    {
        QSqlQuery q(KSGUI::getDataBase());
        if (!q.exec(statement))
            ADD_FAILURE() << statement.toStdString() << ": " << q.lastError().text().toStdString();
    }

    static QString roleWith(uint8_t flags)
    {
        KSGUI::SessionState::instance().authRef().role_flags = flags;
        return Authorizer::getInstance()->getUserRole();
    }
};

} // namespace

TEST_F(SessionRole, AuditorWordFromTheCatalogue)
{
    EXPECT_EQ(roleWith(0x09), QStringLiteral("Superviser"));
    EXPECT_EQ(roleWith(0x21), QStringLiteral("User"));

    exec(QStringLiteral("INSERT INTO auditors (auditor) SELECT id FROM users WHERE username='%1'")
             .arg(ksmtest::catalogueParams().superuser));
    const struct
    {
        uint8_t flags;
        const char* role;
    } cases[] = {
        {0x09, "Superviser + Auditor"},
        {0x0f, "Superviser + Auditor"},
        {0x07, "Maintainer + Administrator + Auditor"},
        {0x05, "Administrator + Auditor"},
        {0x01, "Auditor"}, // the auditor word is taken from the catalogue even without the flag
        {0x21, "Auditor"},
        {0x11, "Super user"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roleWith(c.flags), QString::fromLatin1(c.role)) << int(c.flags);
}
