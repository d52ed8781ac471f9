#pragma once
// The session object: login and logout, the developer password and what QML asks about the
// session. The session's state itself lives in KSGUI::SessionState so the catalogue layer can
// read it; this class offers it to QML and to the shell.
#include "session.h"

#include <QObject>
#include <QString>
#include <QTimer>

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

class Authorizer : public QObject
{
    Q_OBJECT
public:
    static Authorizer* getInstance();

    AuthData getAuth() const;

    void setIdleTimeout(uint minutes);

signals:
    void loggedIn();
    void loggedOut();
    void failed(int code);

public slots:
    void logOut();
    QString getDevPassword() const;
    void setDevPassword(QString password);

private:
    Authorizer();

    QTimer mIdleTimer;
    QString mDevPassword;
};
