#include "domainusers.h"

#include "session.h"

#include <QRegularExpression>

namespace KSGUI {

namespace {
const QStringList domainPrefixes = {QStringLiteral("_ms_ad_"), QStringLiteral("_ald_")};
}

QStringList usersDomainPrefixes()
{
    return domainPrefixes;
}

bool checkDomainUsers(const QString& userName, const QString& domainPrefix)
{
    const QStringList prefixes = domainPrefix.isEmpty() ? domainPrefixes : QStringList{domainPrefix};
    for (const QString& prefix : prefixes) {
        const QRegularExpression pattern(QLatin1Char('^') + prefix + QStringLiteral(".*"));
        if (pattern.match(userName).hasMatch())
            return true;
    }
    return false;
}

QString makeDomainUserName(const QString& userName)
{
    for (const QString& prefix : domainPrefixes) {
        if (!userName.startsWith(prefix))
            continue;
        const QString rest = userName.mid(prefix.size());
        if (rest.isEmpty())
            return userName;
        const QString domain = rest.split(QLatin1Char('_')).last();
        const QString user = rest.left(qMax(0, rest.size() - domain.size() - 1));
        return domain + QLatin1Char('\\') + user;
    }
    return userName;
}

bool isSessionSuperUser()
{
    const AuthData auth = SessionState::instance().auth();
    return auth.username == auth.super_user_name;
}

} // namespace KSGUI
