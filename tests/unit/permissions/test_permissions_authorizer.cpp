// The session object's data side: result-code texts, role names, permission masks and the
// directory-user name helpers.
#include "authorizer.h"
#include "guiconfig.h"

#include <gtest/gtest.h>

namespace {

class AuthorizerData : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiConfig::init(GuiConfig::ksm); }

    void setSession(const AuthData& auth) { KSGUI::SessionState::instance().setAuth(auth); }

    Authorizer* a = Authorizer::getInstance();
};

} // namespace

TEST_F(AuthorizerData, BeforeAnyLogin)
{
    setSession(AuthData());
    EXPECT_EQ(a->clientTimeout(), 60u);
    EXPECT_FALSE(a->checkUserPermission(0x3c));
    EXPECT_FALSE(a->checkUserPermission());
    EXPECT_TRUE(a->getUsernameWithDomain().isEmpty());
    EXPECT_FALSE(a->isMsAdUser());
    EXPECT_EQ(a->getUserRole(), QString());
}

TEST_F(AuthorizerData, ResultCodeTexts)
{
    const struct
    {
        int code;
        const char* text;
    } cases[] = {
        {AuthorizerEnum::NoKsServer, "LogIn: No kestrova server"},
        {AuthorizerEnum::OldKsServer, "LogIn: You try connect to old server!"},
        {AuthorizerEnum::BadIp, "LogIn: bad ip"},
        {AuthorizerEnum::HostNotFound, "LogIn: Host not found"},
        {AuthorizerEnum::LdapServerNotOpen, "LogIn: LDAP server not open, bad data format"},
        {AuthorizerEnum::BadLoginPass, "LogIn: Bad login or password"},
        {AuthorizerEnum::FailOpenDb, "InitDb: Fail to open db"},
        {AuthorizerEnum::NoDbDriver, "InitDb: No PSQL driver for db"},
        {AuthorizerEnum::Success, "LogIn: success"},
        {AuthorizerEnum::UnknownErrorCode, "LogIn: Unknown error"},
        {-1, "Unknown value"},
        {10, "Unknown value"},
        {255, "Unknown value"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultCodeText(c.code), QString::fromLatin1(c.text)) << c.code;
}

TEST_F(AuthorizerData, SessionAccessors)
{
    AuthData auth;
    auth.host = QStringLiteral("backup.example");
    auth.username = QStringLiteral("cataloguser");
    auth.ldap_username = QStringLiteral("ivan");
    auth.domain = QStringLiteral("corp");
    auth.user_group = QStringLiteral("ops");
    auth.db_name = QStringLiteral("ksdb");
    auth.super_user_name = QStringLiteral("postgres");
    setSession(auth);
    EXPECT_EQ(a->getHostname(), auth.host);
    EXPECT_EQ(Authorizer::hostname(), auth.host);
    EXPECT_EQ(Authorizer::username(), auth.username);
    EXPECT_EQ(Authorizer::userGroup(), auth.user_group);
    EXPECT_EQ(a->getUserGroup(), auth.user_group);
    EXPECT_EQ(a->getDataBaseName(), auth.db_name);
    EXPECT_EQ(a->getSuperUserName(), auth.super_user_name);
    EXPECT_EQ(a->getUsernameWithDomain(), QStringLiteral("corp\\ivan"));
    EXPECT_FALSE(a->isSuperUser());
    auth.domain.clear();
    setSession(auth);
    EXPECT_EQ(a->getUsernameWithDomain(), QStringLiteral("cataloguser"));
    EXPECT_EQ(a->nullIPv4Addr(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(a->nullIPv6Addr(), QStringLiteral("::"));
}

TEST_F(AuthorizerData, SuperUser)
{
    AuthData auth;
    auth.username = auth.super_user_name = QStringLiteral("postgres");
    auth.role_flags = 0x11;
    setSession(auth);
    EXPECT_TRUE(a->isSuperUser());
    EXPECT_TRUE(a->checkUserPermission());
    for (uchar mask : {0x10, 0x18, 0x1a, 0x1c, 0x1e, 0x30, 0x37, 0x38, 0x3a, 0x3c})
        EXPECT_TRUE(a->checkUserPermission(mask)) << int(mask);
    EXPECT_FALSE(a->checkUserPermission(0x2e));
    EXPECT_EQ(a->getUserRole(), QStringLiteral("Super user"));
    EXPECT_TRUE(a->getUserGroup().isEmpty());
}

// Without an open session the catalogue is not asked about auditors.
TEST_F(AuthorizerData, RoleNamesFromFlags)
{
    const struct
    {
        uint8_t flags;
        const char* role;
    } cases[] = {
        {0x01, "User"},
        {0x03, "Maintainer"},
        {0x05, "Administrator"},
        {0x07, "Maintainer + Administrator"},
        {0x09, "Superviser"},
        {0x0f, "Superviser"},
        {0x11, "Super user"},
        {0x3f, "Super user"},
        {0x21, "User"}, // the auditor word comes from the catalogue, not from the flag
        {0x00, ""},
    };
    for (const auto& c : cases) {
        AuthData auth;
        auth.username = QStringLiteral("someone");
        auth.role_flags = c.flags;
        setSession(auth);
        EXPECT_EQ(a->getUserRole(), QString::fromLatin1(c.role)) << int(c.flags);
        EXPECT_EQ(a->checkUserPermission(0x3c), (c.flags & 0x3c) != 0) << int(c.flags);
    }
}

TEST_F(AuthorizerData, DomainUserNames)
{
    EXPECT_EQ(a->usersDomainPrefixes(), (QStringList{QStringLiteral("_ms_ad_"), QStringLiteral("_ald_")}));
    const struct
    {
        const char* stored;
        const char* shown;
    } names[] = {
        {"ivan", "ivan"},
        {"_ms_ad_", "_ms_ad_"},
        {"_ald_", "_ald_"},
        {"_ald_ivan_example", "example\\ivan"},
        {"_ms_ad_ivan_petrov_corp", "corp\\ivan_petrov"},
        {"x_ms_ad_ivan_corp", "x_ms_ad_ivan_corp"},
        {"_MS_AD_ivan_corp", "_MS_AD_ivan_corp"},
        {"_ald_nodomain", "nodomain\\"},
    };
    QStringList stored, shown;
    for (const auto& n : names) {
        EXPECT_EQ(a->makeDomainUserName(QString::fromLatin1(n.stored)), QString::fromLatin1(n.shown));
        stored << QString::fromLatin1(n.stored);
        shown << QString::fromLatin1(n.shown);
    }
    EXPECT_EQ(a->makeDomainUserNames(stored), shown);

    EXPECT_FALSE(a->checkDomainUsers(QStringLiteral("_ald_ivan_x"), QStringLiteral("_ms_ad_")));
    EXPECT_TRUE(a->checkDomainUsers(QStringLiteral("_ald_ivan_x"), QString()));
    EXPECT_TRUE(a->checkDomainUsers(QStringLiteral("_ald_ivan_x")));
    EXPECT_TRUE(a->checkDomainUsers(QStringLiteral("_ms_ad_ivan_x"), QStringLiteral("_ms_ad_")));
    EXPECT_FALSE(a->checkDomainUsers(QStringLiteral("ivan")));
    EXPECT_FALSE(a->checkDomainUsers(QStringLiteral("_Ald_ivan_x")));
}

TEST_F(AuthorizerData, DomainUsersFilter)
{
    EXPECT_EQ(a->addDomainUsersFilter(true),
              QStringLiteral("  AND  users.username NOT LIKE ALL(ARRAY[ '_ms_ad_%', '_ald_%' ]) "));
    EXPECT_EQ(a->addDomainUsersFilter(),
              QStringLiteral("  users.username NOT LIKE ALL(ARRAY[ '_ms_ad_%', '_ald_%' ]) "));
}
