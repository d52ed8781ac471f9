#pragma once
// The driver of a Qt Quick page test: a real session logged in as the catalogue superuser through
// the substitute server (the fixture's or one of the run's own), the shell's root context, and an
// object the test documents reach under a name of the driver's choice ("SimServer", "Catalogue")
// to read and seed the server's catalogue, script its replies and read its request log. A driver
// derives from it for slots of its own and adds its own context properties.
#include "test_translations.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QQmlContext;
class QQmlEngine;

namespace ksmtest {

class PrivateSimServer;

class PageTestDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY loggedInChanged)
    Q_PROPERTY(bool peersUp READ peersUp CONSTANT)
    Q_PROPERTY(QString user READ user CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(qint64 pid READ pid CONSTANT)
public:
    // Shared: the sim_server fixture's server and catalogue, where rows carry the process id.
    // Private: a server on a fresh catalogue of this run's own.
    enum class Server { Shared, Private };
    // AtStart: the driver logs in before the tests. ByDocument: the documents log in through the
    // login page themselves, and a session opened before would only be thrown away.
    enum class Login { AtStart, ByDocument };

    // A private server answers `aliveTimeout` seconds as its alive timeout (its default when 0).
    explicit PageTestDriver(Server server = Server::Shared, int aliveTimeout = 0,
                            Login login = Login::AtStart);
    ~PageTestDriver() override;

    // Logs in (with Login::AtStart) and runs the Qt Quick tests `name` of `sourceDir`; each engine gets the
    // shell's objects, the image sources, this object as `contextName`, then `setUp`'s properties. Call it
    // once, from main() after the application object is made.
    int exec(int argc, char** argv, const char* name, const char* sourceDir, const QString& contextName,
             const std::function<void(QQmlEngine*, QQmlContext*)>& setUp = {});

    bool loggedIn() const { return mLoggedIn; }
    // Whether the server and the catalogue are there to log in to (and, with Login::AtStart, the
    // driver's login succeeded).
    bool peersUp() const { return mPeersUp; }
    QString user() const { return mUser; }
    QString password() const { return mPassword; }
    qint64 pid() const;

public slots:
    // Logs in as `name` (closing the session open before); true when the login succeeded.
    bool logIn(const QString& name, const QString& secret);
    // The rows of a statement on the server's catalogue as lists of values; an error gives
    // ["error", text].
    QVariantList rows(const QString& sql);
    // The first value of the first row; undefined without one.
    QVariant value(const QString& sql);
    // Runs a statement; the error text, empty when it ran.
    QString run(const QString& sql);
    // Runs the statements of a file (a local path or file URL); the error text, empty when they ran.
    QString runFile(const QString& path);
    // The rows of a statement with their values joined by '|' (NULL for null); a failure gives one
    // row starting with "<failed".
    QStringList sql(const QString& statement);
    // Scripts the reply to requests beginning with `prefix`; with a `type`, the reply carries
    // {"type": type, "value": value}.
    void reply(const QString& prefix, const QString& keyword, const QString& type = QString(),
               const QVariant& value = QVariant());
    // The server closes the connection without a reply.
    void noReply(const QString& prefix);
    // The server's request log (passwords masked), oldest first.
    QStringList requests() const;
    // Freezes this run's own server: it takes connections but answers nothing until thawed. False
    // with the shared server, which other tests use.
    bool freeze();
    void thaw();

signals:
    void loggedInChanged();

protected:
    // Called after the tests, before the session closes.
    virtual void finish() {}

private:
    bool startServer();
    QSqlDatabase database();

    Server mServerKind;
    int mAliveTimeout = 0;
    Login mLogin = Login::AtStart;
    bool mPeersUp = false;
    std::unique_ptr<PrivateSimServer> mPrivate;
    QString mName;
    QString mUser;
    QString mPassword;
    bool mLoggedIn = false;
};

} // namespace ksmtest
