#pragma once
// The session's state as the catalogue layer reads it: the connection record, the role flags,
// the catalogue connections and the two mutexes. `Authorizer` (src/authorizer.h) fills it at
// login and offers it to QML; the catalogue layer lies below the session object and reaches the
// state only through this header, so that no library depends on one that depends on it.
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <mutex>

struct AuthData
{
    QString host;            // backup server host as typed at login
    QString username;        // user for the catalogue and the server requests
    QString ldap_username;   // typed user name of a directory login, else empty
    QString password;        // password typed at login
    QString user_group;      // the user's group in the catalogue (empty for the super user)
    QString domain;          // typed domain of a directory login, else empty
    bool auth_ok = false;    // a login has completed and no logout followed
    QString db_host;         // catalogue host handed out by the server
    QString db_port;         // catalogue port as text
    QString db_name;         // catalogue database name
    QString super_user_name; // catalogue super user name handed out by the server
    uint8_t role_flags = 0;  // KSGUI::UserRoleFlag bits
};

namespace KSGUI {

enum UserRoleFlag : uint8_t {
    User = 0x01,
    Maintainer = 0x02,
    Administrator = 0x04,
    Supervisor = 0x08,
    SuperUser = 0x10,
    Auditor = 0x20,
};

// What initDb reports; the numbers are those of AuthorizerEnum::ResultCode.
enum DbInitResult : int {
    DbInitFailOpen = 6, // "InitDb: Fail to open db"
    DbInitNoDriver = 7, // "InitDb: No PSQL driver for db"
    DbInitSuccess = 8,
};

// The process-wide session state. Written on the GUI thread during login and logout; readers
// take copies.
class SessionState
{
public:
    static SessionState& instance();

    AuthData auth() const;
    void setAuth(const AuthData& data);
    AuthData& authRef(); // GUI thread only: the login fills the record field by field

    // Main catalogue connection ("main_connection"), reopened when closed. A thread other than
    // the GUI thread gets a main connection of its own, opened with the session's parameters.
    QSqlDatabase& mainDb();
    // The table-model connection for the calling thread. On the GUI thread it is
    // "table_model_connection"; every other thread gets a connection of its own, opened with
    // the session's parameters (a QSqlDatabase is used only on the thread that opened it).
    QSqlDatabase tableModelDb();

    std::mutex& dbMutex();

    // Creates and opens both connections of the GUI thread from the session record (login).
    DbInitResult initDb();
    // Closes both connections of the GUI thread; other threads' connections are
    // closed and reopened by their own threads on next use.
    void closeConnections();
    // Ends the session (logout): closes the connections and forgets the password, and until the
    // next initDb no connection is reopened with the last session's parameters.
    void endSession();
    // Whether endSession has run since the last initDb.
    static bool sessionEnded();
    // Reopens a closed connection: up to `attempts` tries with the waits {2, 100, 1} ms indexed
    // by the attempts left; reports "Lost connection to the database" when all fail. After
    // endSession it refuses: the connection stays closed and a warning says why.
    static void reconnectIfNeeded(QSqlDatabase& db, int attempts);

    static const QString mainConnectionName;       // "main_connection"
    static const QString tableModelConnectionName; // "table_model_connection"

    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;

private:
    SessionState() = default;
    QSqlDatabase& threadConnection(bool main);

    mutable std::mutex mAuthMutex;
    AuthData mAuth;
    QSqlDatabase mMain;
    QSqlDatabase mTableModel;
    std::mutex mDbMutex;
};

// The main catalogue connection of the session, reopened on demand.
QSqlDatabase getDataBase();
// The process-wide mutex held by catalogue writes for the length of their transaction.
std::mutex& getTransactionMutex();

} // namespace KSGUI

namespace KSSess {
QString hostname();
QString username();
QString password();
} // namespace KSSess
