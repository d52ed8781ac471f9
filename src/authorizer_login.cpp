// The login and logout of the session object: the exchange with the server, the catalogue
// connections, the version check and the loaders that fill the session's caches.
#include "authorizer.h"

#include "dberrors.h"
#include "exceptions.h"
#include "globalconfiguration.h"
#include "guiconfig.h"
#include "ks_server_exchange.h"
#include "ks_server_reply.h"
#include "ksfdhelper.h"
#include "ksrequesttoserverenum.h"
#include "loaders.h"
#include "modulehelper.h"
#include "notifier.h"
#include "program_version.h"
#include "rolechecks.h"
#include "sessionlog.h"
#include "sqlbuilders.h"
#include "utils.h"

#include <QDebug>
#include <QMultiMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <arpa/inet.h>
#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/exception.hpp>
#include <boost/system/system_error.hpp>

#include <cstdio>
#include <functional>
#include <iostream>
#include <vector>

namespace {

const QString separator = QStringLiteral(":PWD_SEPARATE:");
constexpr int progressSteps = 4;

bool isIPv6Address(const QString& text)
{
    in6_addr address{};
    return inet_pton(AF_INET6, text.toLatin1().constData(), &address) == 1;
}

// The catalogue fields of an accepted login reply. The host comes first and an IPv6 host
// carries colons of its own, so the other fields are counted from the end and whatever stands
// before them is the host, provided that it is one IPv6 address. Empty when the count is wrong.
QStringList replyFields(const QString& rest, int expected)
{
    QStringList parts = rest.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() <= expected)
        return parts;
    const QStringList tail = parts.mid(parts.size() - (expected - 1));
    QString host = QStringList(parts.mid(0, parts.size() - (expected - 1))).join(QLatin1Char(':'));
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (!isIPv6Address(host))
        return parts;
    return QStringList{host} + tail;
}

QString exceptionText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// A login value holding the field separator, which the request cannot carry.
struct UnsendableLogin
{
};

} // namespace

void Authorizer::printProgress(const QString& text)
{
    if (GuiConfig::getInstance()->getLogsLevel() == 0)
        return;
    if (mProgress == 0)
        std::printf("%s\n", text.toLocal8Bit().constData());
    else
        std::printf("  [%d/%d][ok] %s\n", mProgress, progressSteps, text.toLocal8Bit().constData());
    if (mProgress == progressSteps)
        std::printf("\n");
    std::fflush(stdout);
    ++mProgress;
}

AuthorizerEnum::ResultCode Authorizer::logIn(const QVariantList& params)
{
    if (params.size() != 3 && params.size() != 4) {
        qCWarning(lcSession) << "LogIn: 3 or 4 parameters expected, got" << params.size();
        return AuthorizerEnum::UnknownErrorCode;
    }
    mMsAdLogin = params.size() == 4;
    AuthData auth = getAuth();
    auth.host = params.at(0).toString();
    auth.username = params.at(1).toString();
    auth.password = params.at(2).toString();
    auth.domain = mMsAdLogin ? params.at(3).toString() : QString();
    auth.ldap_username = mMsAdLogin ? auth.username : QString();
    KSGUI::SessionState::instance().setAuth(auth);

    const QString keyword = mMsAdLogin ? QStringLiteral("KSM AUTH LDAP OK") : QStringLiteral("KSM AUTH OK");
    const QString request = mMsAdLogin
                                ? QStringLiteral("KSM AUTH LDAP:") + auth.domain + separator + auth.username +
                                      separator + auth.password
                                : QStringLiteral("KSM AUTH:") + auth.username + separator + auth.password;

    AuthorizerEnum::ResultCode code = AuthorizerEnum::UnknownErrorCode;
    QString details;
    try {
        if (KSRequestToServerEnum::holdsFieldSeparator({auth.domain, auth.username, auth.password}))
            throw UnsendableLogin();
        int status = 0;
        connection_failure why;
        const auto client =
            KSGUI::requestWithTimeout(request.toStdString(), auth.host.toStdString(), status, &why);
        if (!client) {
            qCWarning(lcSession) << "null request";
            code = status == 1   ? AuthorizerEnum::HostNotFound
                   : status == 2 ? AuthorizerEnum::NoKsServer
                                 : AuthorizerEnum::BadIp;
            // A refused certificate is told as such, not only as a host not found.
            details = KSGUI::connectionFailureText(why, auth.host.toStdString());
        } else {
            const QString reply = QString::fromStdString(client->reply());
            const struct
            {
                QString prefix;
                AuthorizerEnum::ResultCode code;
            } failures[] = {
                {QStringLiteral("KSM LDAP SERVER DOESNT OPEN"), AuthorizerEnum::LdapServerNotOpen},
                {QStringLiteral("KSM AUTH WRONG"), AuthorizerEnum::BadLoginPass},
                {QStringLiteral("KSM AUTH LDAP WRONG:"), AuthorizerEnum::BadLoginPass},
            };
            bool recognised = false;
            for (const auto& failure : failures) {
                if (reply.startsWith(failure.prefix)) {
                    code = failure.code;
                    details = reply.mid(failure.prefix.size());
                    recognised = true;
                    break;
                }
            }
            if (!recognised && !reply.startsWith(keyword)) {
                code = AuthorizerEnum::UnknownErrorCode;
                details = reply;
            } else if (!recognised) {
                const int expected = mMsAdLogin ? 6 : 4;
                const QStringList fields = replyFields(QString(reply).remove(keyword), expected);
                if (fields.size() != expected) {
                    if (mMsAdLogin) {
                        qCWarning(lcSession).noquote() << "You`ve got unexpected data from server:" << fields;
                        code = AuthorizerEnum::UnknownErrorCode;
                        details = reply;
                    } else {
                        qCWarning(lcSession) << "You try connect to old server!";
                        code = AuthorizerEnum::OldKsServer;
                    }
                } else {
                    auth.db_host = fields.at(0);
                    auth.db_port = fields.at(1);
                    auth.db_name = fields.at(2);
                    auth.super_user_name = mMsAdLogin ? QString() : fields.at(3);
                    if (mMsAdLogin)
                        auth.username = fields.at(3);
                    if (auth.db_host == QLatin1String("localhost") ||
                        auth.db_host == QLatin1String("127.0.0.1"))
                        auth.db_host = auth.host;
                    KSGUI::SessionState::instance().setAuth(auth);
                    return AuthorizerEnum::Success;
                }
            }
        }
    } catch (const UnsendableLogin&) {
        // It would shift the fields after it: the server would read another name or password, and
        // the password's tail would stand unmasked in its request log. No server accepts such a
        // login, so it is refused unsent, as a wrong one.
        qCWarning(lcSession) << "A login value contains the request field separator; nothing was sent";
        code = AuthorizerEnum::BadLoginPass;
    } catch (const boost::exception& e) {
        code = AuthorizerEnum::BadIp;
        details = QString::fromStdString(boost::diagnostic_information(e));
    } catch (const boost::system::system_error& e) {
        // The port look-up raises Boost's system error without the boost::exception base.
        code = AuthorizerEnum::BadIp;
        details = exceptionText(e);
    } catch (...) {
        qCDebug(lcSession) << "catch other strange thing";
        code = AuthorizerEnum::UnknownErrorCode;
        details.clear();
    }
    // A mistyped name or password is the user's to mend, not an internal fault: said plainly, in
    // the user's language, with the step's own text in the details. The catalogue refuses a user
    // who holds no role yet (Postgres: the role may not log in) with the right password: that
    // is said instead, with the catalogue's words, so nobody hunts for a wrong password.
    const QString refusal =
        details.startsWith(QLatin1Char(':')) ? details.mid(1).trimmed() : details.trimmed();
    if (code == AuthorizerEnum::BadLoginPass && refusal.contains(QLatin1String("is not permitted to log in")))
        Notifier::getInstance()->showWarning(
            tr("User %1 has no role yet, so the catalogue does not let them log in. A user can log in once "
               "given a role.")
                .arg(auth.username),
            refusal, {});
    else if (code == AuthorizerEnum::BadLoginPass)
        Notifier::getInstance()->showWarning(tr("The user name or password is wrong"), resultCodeText(code),
                                             {});
    else
        Notifier::getInstance()->showAssert(resultCodeText(code), details, {});
    return code;
}

void Authorizer::auth(QVariantList params)
{
    mProgress = 0;
    mLoginInProgress = true;
    KSGUI::SessionState& session = KSGUI::SessionState::instance();
    // A login tried while a session is open (the test mode logs in once per test) and failing
    // leaves that session as it was: its user, password and connections. Otherwise a login that
    // does not complete leaves no password and no connection behind.
    const AuthData previous = getAuth();
    const bool previousMsAd = mMsAdLogin;
    bool connectionsReplaced = false;
    auto fail = [&](int code) {
        mLoginInProgress = false;
        // A logout meanwhile (an assertion shown by a step) has ended the open session too.
        if (previous.auth_ok && getAuth().auth_ok) {
            session.setAuth(previous);
            mMsAdLogin = previousMsAd;
            if (connectionsReplaced && session.initDb() != KSGUI::DbInitSuccess)
                qCWarning(lcSession) << "The open session's connections could not be reopened";
        } else {
            session.endSession();
        }
        emit failed(code);
    };

    printProgress(QStringLiteral("####### authorization:"));
    const AuthorizerEnum::ResultCode result = logIn(params);
    if (result != AuthorizerEnum::Success)
        return fail(result);

    printProgress(QStringLiteral("connect to server"));
    QThread* serverData = QThread::create([this] { initServerData(); });
    connect(serverData, &QThread::finished, serverData, &QObject::deleteLater);
    mServerData = serverData;
    serverData->start();

    connectionsReplaced = true;
    const auto opened = static_cast<AuthorizerEnum::ResultCode>(session.initDb());
    if (opened != AuthorizerEnum::Success)
        return fail(opened);

    printProgress(QStringLiteral("connect to database"));
    if (!checkVersion(getAuth().host))
        qCWarning(lcSession) << "Some troubles were happened during version checking";

    printProgress(QStringLiteral("check version"));
    try {
        initKSData();
    } catch (const KSGUI::Assert& e) {
        Notifier::getInstance()->showAssert(exceptionText(e), QString(), {});
        return fail(AuthorizerEnum::UnknownErrorCode);
    } catch (const KSGUI::Warning& e) {
        Notifier::getInstance()->showWarning(exceptionText(e), QString(), {});
    } catch (const KSGUI::Critical& e) {
        Notifier::getInstance()->showError(exceptionText(e), QString(), {});
    } catch (const std::exception& e) {
        Notifier::getInstance()->showAssert(exceptionText(e), QString(), {});
        return fail(AuthorizerEnum::UnknownErrorCode);
    }

    printProgress(QStringLiteral("initialising variables and check database"));
    const AuthData data = getAuth();
    GuiConfig* config = GuiConfig::getInstance();
    config->setHostname(data.host);
    config->addHostnameToList(data.host);
    config->setUsername(data.username);
    config->setUsernameWithDomain(getUsernameWithDomain());
    config->saveMain();

    AuthData opening = getAuth();
    opening.auth_ok = true;
    KSGUI::SessionState::instance().setAuth(opening);
    mLoginInProgress = false;
    if (config->sessionBlocking())
        mIdleTimer.start();
    emit loggedIn();
}

void Authorizer::logOut()
{
    if (mLogoutInProgress)
        return;
    mLogoutInProgress = true;
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{mLogoutInProgress};

    mIdleTimer.stop();
    // Service mode switched on by a recent save goes back before the connections close.
    KSGUI::restorePendingServiceMode();
    KSGUI::SessionState& session = KSGUI::SessionState::instance();
    // The server is told while the session is still whole and no lock is held: the request
    // processes events while it waits.
    if (getAuth().auth_ok) {
        try {
            KSRequestToServerEnum::getInstance()->exec(KSRequestToServerEnum::MSG_SESSION_CLOSED,
                                                       {getUsernameWithDomain()}, {});
        } catch (const std::exception& e) {
            std::cerr << "Wrong MSG_SESSION_CLOSED " << e.what() << std::endl;
        }
    } else {
        qCDebug(lcSession) << "No session closed for no authorisation";
    }
    {
        // Held while the connections close, so no background reader is inside them meanwhile.
        std::lock_guard<std::mutex> lock(session.dbMutex());
        session.closeConnections();
        AuthData auth = getAuth();
        auth.auth_ok = false;
        session.setAuth(auth);
        // A logout in the middle of a login (an assertion of one of its steps) leaves the login
        // its parameters; any other logout forgets the password and keeps the connections closed.
        if (!mLoginInProgress)
            session.endSession();
    }
    emit loggedOut();
}

void Authorizer::initServerData()
{
    setClientTimeout();
}

void Authorizer::setClientTimeout()
{
    const QVariant value = KSRequestToServerEnum::getInstance()->exec(
        KSRequestToServerEnum::MSG_GET_CLIENT_ALIVE_TIMEOUT, {}, {});
    mClientTimeout = value.toUInt();
}

bool Authorizer::checkVersion(const QString& host)
{
    try {
        int status = 0;
        const auto client = KSGUI::requestWithTimeout("WHO ARE YOU?", host.toStdString(), status);
        if (!client || !client->is_ok())
            return false;
        const QString own = Utils::getInstance()->getVersion();
        const QString server = QString::fromStdString(client->server_version());
        const QStringList parts = server.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (parts.size() < 2) {
            Notifier::getInstance()->showAssert(
                tr("Wrong format of server version"),
                tr("KSM has format of version: %1.\nKestrova server has format of version: %2.")
                    .arg(own, server),
                {});
            return false;
        }
        bool ok = false;
        const int major = parts.at(0).toInt(&ok, 10);
        QString formatError;
        int minor = 0;
        if (!ok) {
            formatError = tr("Wrong format of major version: %1").arg(parts.at(0));
        } else {
            minor = parts.at(1).toInt(&ok, 10);
            if (!ok)
                formatError = tr("Wrong format of minor version: %1").arg(parts.at(1));
        }
        if (!formatError.isEmpty()) {
            Notifier::getInstance()->showAssert(tr("Invalid argument"), formatError, {});
            return false;
        }
        const QString details = tr("KSM version: %1.\nKestrova server version: %2.").arg(own, server);
        if (major != static_cast<int>(program_version.major)) {
            Notifier::getInstance()->showAssert(tr("KSM and server major versions are not matched!"), details,
                                                {});
            return false;
        }
        if (minor != static_cast<int>(program_version.minor)) {
            Notifier::getInstance()->showWarning(tr("KSM and server minor versions are not matched!"),
                                                 details, {});
            return false;
        }
        return true;
    } catch (...) {
        Notifier::getInstance()->showAssert(tr("Fail check version"), QString(), {});
        return false;
    }
}

void Authorizer::initKSData()
{
    const std::vector<std::function<void()>> loaders = {
        [this] { initIdleTimer(); },
        KSGUI::loadAlgorithmList,
        KSGUI::loadLoggingLevels,
        [this] { loadRoleFlags(); },
        [modules = ModuleHelper::getInstance()] { modules->loadModules(); },
        [ksfd = KsfdHelper::getInstance()] { ksfd->loadParams(); },
        [this] { setDateStyle(); },
        KSGUI::checkDBGLobalConfiguration,
        KSGUI::loadCheckStatusList,
        KSGUI::loadBlockSizes,
        KSGUI::createRepositoryFunctions,
        [this] { loadUserGroup(); },
        KSGUI::loadRolesList,
    };
    // Among equal keys the entry added last comes first.
    QMultiMap<QString, QString> collected;
    for (const auto& loader : loaders) {
        try {
            loader();
        } catch (const KSGUI::Warning& e) {
            collected.insert(QStringLiteral("[Warning]"), exceptionText(e));
        } catch (const KSGUI::Critical& e) {
            collected.insert(QStringLiteral("[Error]"), exceptionText(e));
        }
    }
    QString text;
    for (auto it = collected.constBegin(); it != collected.constEnd(); ++it)
        text += it.key() + QLatin1Char(' ') + it.value() + QStringLiteral(" \n\n");
    if (text.isEmpty())
        return;
    if (collected.contains(QStringLiteral("[Error]")))
        Notifier::getInstance()->showError(text, QString(), {});
    else
        Notifier::getInstance()->showWarning(text, QString(), {});
}

void Authorizer::initIdleTimer()
{
    try {
        KSGUI::loadSessionIdleTimeout();
    } catch (const KSGUI::Critical& e) {
        qCDebug(lcSession).noquote() << "[SQL ERROR]" << exceptionText(e);
    }
    setIdleTimeout(GuiConfig::getInstance()->idleTimeout());
}

void Authorizer::loadRoleFlags()
{
    KSGUI::SessionState& session = KSGUI::SessionState::instance();
    auto setFlag = [&session](uint8_t flag, bool on) {
        AuthData auth = session.auth();
        auth.role_flags = on ? (auth.role_flags | flag) : (auth.role_flags & ~flag);
        session.setAuth(auth);
    };
    AuthData auth = session.auth();
    auth.role_flags = KSGUI::User;
    session.setAuth(auth);
    if (auth.username == auth.super_user_name) {
        setFlag(KSGUI::SuperUser, true);
        return;
    }
    setFlag(KSGUI::SuperUser, false);
    const QString user = auth.username;
    setFlag(KSGUI::Supervisor, KSGUI::checkSupervisor(user));
    setFlag(KSGUI::Administrator, KSGUI::checkAdministrator(user, QString()).first > 0);
    setFlag(KSGUI::Maintainer, KSGUI::checkMaintainer(user, QString()).first > 0);
    setFlag(KSGUI::Auditor, KSGUI::checkAuditor(user));
}

void Authorizer::setDateStyle()
{
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("SET datestyle=DMY")))
        KSGUI::throwDBException(QStringLiteral("SET timeformat for DB. Last error: %1. Last query: %2")
                                    .arg(query.lastError().text(), query.lastQuery()),
                                QString(), QString());
}

void Authorizer::loadUserGroup()
{
    KSGUI::SessionState& session = KSGUI::SessionState::instance();
    AuthData auth = session.auth();
    auth.user_group.clear();
    session.setAuth(auth);
    if (isSuperUser())
        return;
    QSqlQuery query(db());
    const QString text = QStringLiteral("select user_groups.groupname from user_groups, users where "
                                        "users.username = '%1' and users.group_id = user_groups.id")
                             .arg(KSGUI::sqlEscaped(auth.username));
    const QString failure =
        QStringLiteral("Something is wrong with DB or with one of its tables such as user_groups or users");
    if (!query.exec(text))
        KSGUI::throwDBException(failure, query.lastError().text(), query.lastQuery());
    if (!query.next())
        KSGUI::throwDBException(tr("DB doesn't contain data about user group of current user."),
                                query.lastError().text(), query.lastQuery());
    auth = session.auth();
    auth.user_group = query.value(0).toString();
    session.setAuth(auth);
}
