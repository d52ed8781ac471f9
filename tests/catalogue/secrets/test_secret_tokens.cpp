// A secret method's token: read back only by the super user and masked for every other role,
// never in a log line or an error text, also when the catalogue refuses the row (a long token
// would show cut short in the catalogue's row detail).
#include "log_capture.h"
#include "qt_print.h"
#include "secretmethods.h"
#include "secrets_fixture.h"

using namespace KSGUI;
using namespace secrettest;

namespace {

const QString token =
    QStringLiteral("hvs.CAES'IJr9Tq0k3x7bLwVZ8aNfQmRtUyE2sDg5HjKpWcXvBn4M6oLiAzS1eYrTuIoPaSdFgHjKl");

class SecretTokens : public SecretsCatalogue
{
protected:
    // Neither the token nor a long piece of it.
    static ::testing::AssertionResult free(const QString& text)
    {
        if (text.contains(token.left(12)) || text.contains(token.right(12)))
            return ::testing::AssertionFailure() << "the token shows in: " << text.toStdString();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(SecretTokens, OnlyTheSuperUserReadsTheToken)
{
    const int method = run(KSDbEnum::AddSecretMethod, methodValues(token)).toInt();
    ASSERT_GT(method, 0);
    AuthData& auth = SessionState::instance().authRef();
    const QString superUser = auth.username;
    const struct
    {
        const char* role;
        uint8_t flags;
        bool superUser;
    } roles[] = {
        {"super user", SuperUser, true},          {"administrator", User | Administrator, false},
        {"supervisor", User | Supervisor, false}, {"auditor", User | Auditor, false},
        {"maintainer", User | Maintainer, false}, {"user", User, false},
    };
    for (const auto& r : roles) {
        SCOPED_TRACE(r.role);
        auth.role_flags = r.flags;
        auth.super_user_name = r.superUser ? superUser : QStringLiteral("kestrova_owner");
        ASSERT_TRUE(KSDbEnum::getInstance()->checkUsersPermissions(KSDbEnum::GetSecretMethod));
        const QVariantList values = run(KSDbEnum::GetSecretMethod, {method}).toList();
        ASSERT_EQ(values.size(), 5);
        EXPECT_EQ(values.at(3).toString(), r.superUser ? token : secretMask());
        EXPECT_EQ(values.at(0).toString(), QStringLiteral("db password"));
    }
}

TEST_F(SecretTokens, NeverInALogLineOrAnErrorText)
{
    LogCapture capture;
    QStringList errors;
    auto attempt = [&errors](int command, const QVariantList& args) {
        try {
            return run(command, args);
        } catch (const std::exception& e) {
            errors << QString::fromUtf8(e.what());
        }
        return QVariant();
    };

    const int method = attempt(KSDbEnum::AddSecretMethod, methodValues(token)).toInt();
    ASSERT_GT(method, 0);
    QVariantList values = attempt(KSDbEnum::GetSecretMethod, {method}).toList();
    ASSERT_EQ(values.value(3).toString(), token);
    EXPECT_TRUE(attempt(KSDbEnum::UpdateSecretMethod, {method, values}).toBool());
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    // Refused: a storage that is not there is refused by its name before anything is written.
    attempt(KSDbEnum::AddSecretMethod,
            methodValues(token, QStringLiteral("x"), QStringLiteral("no such storage")));
    QVariantList broken = values;
    broken[1] = QStringLiteral("no such storage");
    attempt(KSDbEnum::UpdateSecretMethod, {method, broken});
    ASSERT_EQ(errors.size(), 2);
    for (const QString& error : errors) {
        EXPECT_TRUE(free(error));
        EXPECT_TRUE(error.contains(QStringLiteral("\"no such storage\" was not found")))
            << error.toStdString();
    }
    // The command frame logs what it shows.
    KSDbEnum::getInstance()->exec(KSDbEnum::AddSecretMethod, methodValues(token, QStringLiteral("y"),
                                                                          QStringLiteral("no such storage")));

    EXPECT_FALSE(capture.lines().isEmpty());
    for (const QString& line : capture.lines())
        EXPECT_TRUE(free(line));
    EXPECT_EQ(count(QStringLiteral("secret_methods")), 1);
}

} // namespace
