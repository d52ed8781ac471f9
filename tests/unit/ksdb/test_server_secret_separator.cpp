// A secret holding the wire separator cannot be sent unambiguously, and the request log would
// show its tail outside the mask: such a request is refused before it is built, sent or logged.
#include "ksrequesttoserverenum.h"
#include "log_capture.h"
#include "notifier.h"
#include "qt_print.h"
#include "session.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

void login(const QString& password)
{
    AuthData a;
    a.username = QStringLiteral("tester");
    a.password = password;
    a.host = QStringLiteral("127.0.0.1");
    a.auth_ok = true;
    a.role_flags = KSGUI::SuperUser;
    KSGUI::SessionState::instance().setAuth(a);
}

TEST(ServerSecretSeparator, SecretsHoldingTheSeparatorAreRefusedUnsentAndUnlogged)
{
    const QString tail = QStringLiteral("tail-of-the-secret");
    const QString withSeparator = QStringLiteral("head:PWD_SEPARATE:") + tail;
    const QVariantList ldapTest{1,
                                QStringLiteral("corp"),
                                QStringLiteral("binder"),
                                QStringLiteral("pw"),
                                QStringLiteral("ldap"),
                                QStringLiteral("10.0.0.1"),
                                389,
                                QString(),
                                QString(),
                                QStringLiteral("dc=corp"),
                                QStringLiteral("dc=corp")};
    struct Case
    {
        const char* what;
        QString sessionPassword;
        int position; // of the bind password that carries the separator, or -1
    };
    const Case cases[] = {
        {"bind password", QStringLiteral("session-pw"), 3},
        {"session password", withSeparator, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(c.sessionPassword);
        QVariantList args = ldapTest;
        if (c.position >= 0)
            args[c.position] = withSeparator;
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        ksmtest::LogCapture capture;
        const QVariant result =
            KSRequestToServerEnum::getInstance()->exec(KSRequestToServerEnum::MSG_AUTH_LDAP_TEST, args);
        EXPECT_FALSE(result.isValid());
        ASSERT_EQ(errors.count(), 1);
        const QString reason = errors.at(0).at(0).toString();
        EXPECT_TRUE(reason.contains(QLatin1String(":PWD_SEPARATE:"))) << reason.toStdString();
        EXPECT_FALSE(reason.contains(tail));
        for (const QString& line : ksmtest::LogCapture::lines()) {
            EXPECT_FALSE(line.contains(tail)) << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String("To server"))) << line.toStdString();
        }
    }
    KSGUI::SessionState::instance().setAuth(AuthData());
}

// Fields are joined with the separator after a wire string that ends in a colon; a value may
// form the separator with the colon of a neighbour. Refused are exactly the values for which the
// request, in some place, would show the separator where none was put.
TEST(ServerSecretSeparator, ValuesFormingTheSeparatorWithANeighbourAreRefused)
{
    const QString sep = QStringLiteral(":PWD_SEPARATE:");
    const struct
    {
        const char* value;
        bool refused;
    } cases[] = {
        {"", false},
        {"plain", false},
        {"head:PWD_SEPARATE:tail", true},
        {":PWD_SEPARATE:", true},
        {"u:PWD_SEPARATE", true},
        {":PWD_SEPARATE", true},
        {"PWD_SEPARATE:pw", true},
        {"PWD_SEPARATE:", true},
        {"PWD_SEPARATE", true},
        {"u:PWD_SEPARAT", false},
        {"WD_SEPARATE:pw", false},
        {"u:pwd_separate", false},
        {"u:PWD_SEPARATE ", false},
        {" PWD_SEPARATE:pw", false},
        {"PWD_SEPARATEPWD_SEPARATE", false},
        {"x:PWD_SEPARATEx", false},
        {":", false},
        {"::", false},
    };
    // Where the separator shows in `wire`+`before`+sep+value+sep+`after`, other than where put.
    auto strayIn = [&](const QString& value) {
        for (const QString& wire : {QStringLiteral("KSM AUTH:"), QStringLiteral("x")}) {
            const QString text = wire + QStringLiteral("a") + sep + value + sep + QStringLiteral("b");
            const int first = wire.size() + 1;
            const int second = first + sep.size() + value.size();
            for (int at = text.indexOf(sep); at >= 0; at = text.indexOf(sep, at + 1))
                if (at != first && at != second)
                    return true;
            // As the first field, and as the last one.
            if ((wire + value + sep).indexOf(sep) != wire.size() + value.size() ||
                (sep + value).lastIndexOf(sep) != 0)
                return true;
        }
        return false;
    };
    for (const auto& c : cases) {
        const QString value = QString::fromLatin1(c.value);
        EXPECT_EQ(KSRequestToServerEnum::holdsFieldSeparator({QStringLiteral("ok"), value}), c.refused)
            << c.value;
        EXPECT_EQ(strayIn(value), c.refused) << c.value;
    }
    EXPECT_FALSE(KSRequestToServerEnum::holdsFieldSeparator({}));
}

} // namespace
