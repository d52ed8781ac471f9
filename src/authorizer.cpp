#include "authorizer.h"
#include "domainusers.h"
#include "rolechecks.h"

#include "eventfilter.h"
#include "guiconfig.h"
#include "serverwait.h"
#include "sessionlog.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <mutex>

namespace {

// Fixed when the program starts: the login steps report these texts untranslated.
const QMap<int, QString> resultCodeTexts = {
    {AuthorizerEnum::NoKsServer, QStringLiteral("LogIn: No kestrova server")},
    {AuthorizerEnum::OldKsServer, QStringLiteral("LogIn: You try connect to old server!")},
    {AuthorizerEnum::BadIp, QStringLiteral("LogIn: bad ip")},
    {AuthorizerEnum::HostNotFound, QStringLiteral("LogIn: Host not found")},
    {AuthorizerEnum::LdapServerNotOpen, QStringLiteral("LogIn: LDAP server not open, bad data format")},
    {AuthorizerEnum::BadLoginPass, QStringLiteral("LogIn: Bad login or password")},
    {AuthorizerEnum::FailOpenDb, QStringLiteral("InitDb: Fail to open db")},
    {AuthorizerEnum::NoDbDriver, QStringLiteral("InitDb: No PSQL driver for db")},
    {AuthorizerEnum::Success, QStringLiteral("LogIn: success")},
    {AuthorizerEnum::UnknownErrorCode, QStringLiteral("LogIn: Unknown error")},
};

// Whether the user has a row in auditors. A failed query counts as no row: the role name is
// asked by QML bindings, where an exception has nowhere to go.
// A QML slot has nowhere to throw to: a failed look-up counts as "not an auditor".
bool isAuditor(const QString& user)
{
    try {
        return KSGUI::checkAuditor(user);
    } catch (const std::exception& e) {
        qCDebug(lcSession) << "SELECT FROM auditors failed:" << e.what();
        return false;
    }
}

} // namespace

QString resultCodeText(int code)
{
    return resultCodeTexts.value(code, QStringLiteral("Unknown value"));
}

Authorizer* Authorizer::getInstance()
{
    static Authorizer authorizer;
    return &authorizer;
}

Authorizer::Authorizer() : QObject(nullptr)
{
    connect(&mIdleTimer, &QTimer::timeout, this, &Authorizer::logOut);
    connect(EventFilter::getInstance(), &EventFilter::restartIdleTimer, this, [this] {
        if (mIdleTimer.isActive())
            mIdleTimer.start();
    });
    // Waiting for the server is not being idle: the idle time counts again once the answer is in.
    connect(ServerWait::getInstance(), &ServerWait::waitingChanged, this, [this] {
        const bool waiting = !ServerWait::getInstance()->waitingFor().isEmpty();
        if (waiting && mIdleTimer.isActive()) {
            mIdleTimer.stop();
            mIdleTimerHeld = true;
        } else if (!waiting && mIdleTimerHeld) {
            mIdleTimerHeld = false;
            if (getAuth().auth_ok)
                mIdleTimer.start();
        }
    });
    GuiConfig* config = GuiConfig::getInstance();
    connect(config, &GuiConfig::sessionBlockingChanged, this, [this](bool value) {
        if (!value)
            mIdleTimer.stop();
        else if (getAuth().auth_ok)
            mIdleTimer.start();
    });
    connect(config, &GuiConfig::idleTimeoutChanged, this, [this](uint value) {
        if (getAuth().auth_ok)
            setIdleTimeout(value);
    });
}

AuthData Authorizer::getAuth() const
{
    return KSGUI::SessionState::instance().auth();
}

QSqlDatabase& Authorizer::db()
{
    return getInstance()->getMainDb();
}

QSqlDatabase& Authorizer::getMainDb()
{
    return KSGUI::SessionState::instance().mainDb();
}

QSqlDatabase Authorizer::getTableModelDb()
{
    return KSGUI::SessionState::instance().tableModelDb();
}

std::mutex& Authorizer::getDbMutex()
{
    return KSGUI::SessionState::instance().dbMutex();
}

QString Authorizer::hostname()
{
    return getInstance()->getAuth().host;
}

QString Authorizer::username()
{
    return getInstance()->getAuth().username;
}

QString Authorizer::userGroup()
{
    return getInstance()->getAuth().user_group;
}

void Authorizer::setIdleTimeout(uint minutes)
{
    // Long timeouts are counted in 64 bits and held at the timer's limit (about 24 days).
    const qint64 ms = qint64(minutes) * mIdleMinuteMs;
    mIdleTimer.setInterval(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
    if (GuiConfig::getInstance()->sessionBlocking())
        qCDebug(lcSession) << QStringLiteral("Session blocking is %1.")
                                  .arg(QStringLiteral("on. Idle timout is set to %1 min").arg(minutes));
    else
        qCDebug(lcSession) << QStringLiteral("Session blocking is %1.").arg(QStringLiteral("off"));
}

QString Authorizer::getDevPassword() const
{
    return mDevPassword;
}

void Authorizer::setDevPassword(QString password)
{
    mDevPassword = password;
}

QString Authorizer::getHostname() const
{
    return getAuth().host;
}

QString Authorizer::getUsernameWithDomain() const
{
    const AuthData auth = getAuth();
    if (auth.domain.isEmpty())
        return auth.username;
    return auth.domain + QLatin1Char('\\') + auth.ldap_username;
}

QString Authorizer::getUserGroup() const
{
    return getAuth().user_group;
}

QString Authorizer::getDataBaseName() const
{
    return getAuth().db_name;
}

QString Authorizer::getSuperUserName() const
{
    return getAuth().super_user_name;
}

QString Authorizer::getUserRole() const
{
    const AuthData auth = getAuth();
    const uint8_t flags = auth.role_flags;
    qCDebug(lcSession) << "User role flags:" << int(flags);
    if (flags & KSGUI::SuperUser)
        return tr("Super user");

    const QString joint = QStringLiteral(" + ");
    // The catalogue is asked afresh, not the flag, and only while a session is open.
    QString role = auth.auth_ok && isAuditor(auth.username) ? tr("Auditor") : QString();
    if (flags & KSGUI::Supervisor)
        return role.isEmpty() ? tr("Superviser") : tr("Superviser") + joint + role;
    if (flags & KSGUI::Administrator)
        role = role.isEmpty() ? tr("Administrator") : tr("Administrator") + joint + role;
    if (flags & KSGUI::Maintainer)
        role = role.isEmpty() ? tr("Maintainer") : tr("Maintainer") + joint + role;
    if ((flags & KSGUI::User) && role.isEmpty())
        role = tr("User");
    return role;
}

bool Authorizer::isSuperUser() const
{
    return KSGUI::isSessionSuperUser();
}

bool Authorizer::isMsAdUser() const
{
    return mMsAdLogin;
}

bool Authorizer::checkUserPermission(uchar requestedPerms) const
{
    return (getAuth().role_flags & requestedPerms) != 0;
}

quint32 Authorizer::clientTimeout() const
{
    const quint32 seconds = mClientTimeout.load();
    return seconds == 0 ? 60 : seconds;
}

QString Authorizer::nullIPv4Addr() const
{
    return QStringLiteral("0.0.0.0");
}

QString Authorizer::nullIPv6Addr() const
{
    return QStringLiteral("::");
}

QStringList Authorizer::usersDomainPrefixes() const
{
    return KSGUI::usersDomainPrefixes();
}

QString Authorizer::addDomainUsersFilter(bool addition) const
{
    QStringList patterns;
    for (const QString& prefix : KSGUI::usersDomainPrefixes())
        patterns << QLatin1Char('\'') + prefix + QStringLiteral("%'");
    return QStringLiteral(" %1 users.username NOT LIKE ALL(ARRAY[ ")
               .arg(addition ? QStringLiteral(" AND ") : QString()) +
           patterns.join(QStringLiteral(", ")) + QStringLiteral(" ]) ");
}

bool Authorizer::checkDomainUsers(QString userName, QString domainPrefix) const
{
    return KSGUI::checkDomainUsers(userName, domainPrefix);
}

QString Authorizer::makeDomainUserName(QString userName) const
{
    return KSGUI::makeDomainUserName(userName);
}

QStringList Authorizer::makeDomainUserNames(QStringList userNames) const
{
    QStringList names;
    names.reserve(userNames.size());
    for (const QString& name : userNames)
        names << makeDomainUserName(name);
    return names;
}
