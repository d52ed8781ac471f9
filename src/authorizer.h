#pragma once
// The session object: login and logout, the developer password and what QML asks about the
// session. The session's state itself lives in KSGUI::SessionState so the catalogue layer can
// read it; this class offers it to QML and to the shell.
#include "session.h"

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariantList>

#include <atomic>
#include <mutex>

// Result codes of the login steps, shared by the session and the login page.
class AuthorizerEnum : public QObject
{
    Q_OBJECT
public:
    enum ResultCode {
        NoKsServer = 0,
        OldKsServer = 1,
        BadIp = 2,
        HostNotFound = 3,
        LdapServerNotOpen = 4,
        BadLoginPass = 5,
        FailOpenDb = 6,
        NoDbDriver = 7,
        Success = 8,
        UnknownErrorCode = 9
    };
    Q_ENUM(ResultCode)

    explicit AuthorizerEnum(QObject* parent = nullptr) : QObject(parent) {}
};

// The text of a login result code; "Unknown value" for any other number.
QString resultCodeText(int code);

class Authorizer : public QObject
{
    Q_OBJECT
public:
    static Authorizer* getInstance();

    AuthData getAuth() const;

    static QSqlDatabase& db();
    QSqlDatabase& getMainDb();
    QSqlDatabase getTableModelDb();
    std::mutex& getDbMutex();

    static QString hostname();
    static QString username();
    static QString userGroup();

    void setIdleTimeout(uint minutes);
    // Tests shorten the idle timeout's minute; 60000 ms otherwise.
    void setIdleMinuteMs(int ms) { mIdleMinuteMs = ms; }

    // The exchange with the server of a login: fills the session record from the reply.
    AuthorizerEnum::ResultCode logIn(const QVariantList& params);
    // True when the server's major and minor version equal the manager's.
    bool checkVersion(const QString& host);
    // Loader 1 of the login: idle timeout and session blocking from the catalogue.
    void initIdleTimer();
    // The idle timer, for the shell and the tests.
    const QTimer& idleTimer() const { return mIdleTimer; }
    // The last login's thread that fetches the alive timeout, until it has ended; the tests wait
    // for it before the next login.
    const QThread* serverDataThread() const { return mServerData; }

signals:
    void loggedIn();
    void loggedOut();
    void failed(int code);

public slots:
    void auth(QVariantList params);
    void logOut();
    void initKSData();
    void initServerData();
    void setClientTimeout();
    QString getDevPassword() const;
    void setDevPassword(QString password);

    QString getHostname() const;
    QString getUsernameWithDomain() const;
    QString getUserGroup() const;
    QString getDataBaseName() const;
    QString getSuperUserName() const;
    QString getUserRole() const;
    bool isSuperUser() const;
    bool isMsAdUser() const;
    bool checkUserPermission(uchar requestedPerms = KSGUI::User) const;
    quint32 clientTimeout() const;

    QString nullIPv4Addr() const;
    QString nullIPv6Addr() const;

    QStringList usersDomainPrefixes() const;
    QString addDomainUsersFilter(bool addition = false) const;
    bool checkDomainUsers(QString userName, QString domainPrefix = QString()) const;
    QString makeDomainUserName(QString userName) const;
    QStringList makeDomainUserNames(QStringList userNames) const;
    // The statement with every %1 replaced by the value as a quoted SQL literal; empty when the
    // value cannot be quoted.
    QString withSqlValue(QString statement, QString value) const;
    // The value as a quoted SQL literal; empty when it cannot be quoted (it holds a NUL).
    QString sqlQuoted(QString value) const;
    // The value as a quoted LIKE pattern matching it literally, between % wildcards when
    // `contains`; empty when it cannot be quoted.
    QString sqlLikeQuoted(QString value, bool contains = false) const;

private:
    Authorizer();

    // The session's own loaders (role flags, date style, user group).
    void loadRoleFlags();
    void setDateStyle();
    void loadUserGroup();
    // The login's console progress: the step texts behind "[n/4][ok]".
    void printProgress(const QString& text);
    int mProgress = 0;
    // A login is running: a logout meanwhile (an assertion shown by a login step) closes the
    // connections but lets the login reopen them with its own parameters.
    bool mLoginInProgress = false;
    // A logout is running: its server request processes events, and a logout asked meanwhile (a
    // double click, a close of the window, a queued assertion) has nothing left to do.
    bool mLogoutInProgress = false;

    QTimer mIdleTimer;
    // Stopped while the window waits for the server, to run again when the wait ends.
    bool mIdleTimerHeld = false;
    // Gone once the thread has ended and been deleted.
    QPointer<QThread> mServerData;
    int mIdleMinuteMs = 60000;
    QString mDevPassword;
    // Written by the login's alive-timeout thread, read anywhere.
    std::atomic<quint32> mClientTimeout{0};
    bool mMsAdLogin = false; // the last login attempt went to a directory service
};
