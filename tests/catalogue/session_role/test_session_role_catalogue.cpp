// The session's role name, whose auditor word comes from the catalogue rather than the flags.
#include "authorizer.h"
#include "catalogue_session.h"
#include "sqlbuilders.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class SessionRole : public ksmtest::CatalogueSessionTest
{
protected:
    SessionRole() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("INSERT INTO users (username) VALUES (%1)")
                 .arg(KSGUI::sqlQuoted(ksmtest::catalogueParams().superuser)));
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

    exec(QStringLiteral("INSERT INTO auditors (auditor) SELECT id FROM users WHERE username=%1")
             .arg(KSGUI::sqlQuoted(ksmtest::catalogueParams().superuser)));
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
