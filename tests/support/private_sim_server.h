#pragma once
// A kestrova-sim-server of the test's own: a fresh catalogue database, its own request log and
// reply script, stopped when the object goes. Tests that read the log or script replies need no
// unique prefixes then, and rows the server writes land in the test's database. It signs with
// the sim_server fixture's PKI root, so tests using it are added with FIXTURES catalogue sim_server.
#include <QJsonObject>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

class QProcess;

namespace ksmtest {

class PrivateSimServer
{
public:
    PrivateSimServer();
    ~PrivateSimServer();
    PrivateSimServer(const PrivateSimServer&) = delete;
    PrivateSimServer& operator=(const PrivateSimServer&) = delete;

    // Starts the server on database `dbName`, or on a fresh copy of the template when it is empty.
    // The port it listens on, or 0 when it did not come up (the reason goes to stderr).
    int start(const QString& dbName = QString());
    // The alive timeout the server answers and keeps its hosts on line by, from the next start;
    // 0 leaves the server's default.
    void setAliveTimeout(int seconds) { mAliveTimeout = seconds; }
    // The root whose keys/ the server takes its certificate, key and trusted CA from, from the next
    // start; empty: the fixture's. The manager's keys (use) stay the fixture's.
    void setKeysRoot(const QString& root) { mKeysRoot = root; }
    void stop();
    // Freezes the server (SIGSTOP): it still takes connections, which the kernel accepts for it,
    // but answers nothing until it is resumed (SIGCONT).
    void suspend();
    void resume();
    // Has the server renew the last contact of its hosts on line at once (SIGUSR1), as its
    // heartbeat does every quarter of the alive timeout. The renewal lands a moment later.
    void renewHosts();
    // Has the media servers on line write a load sample at once, as each monitoring period does.
    void sampleLoad();

    int port() const { return mPort; }
    QString dbName() const { return mDbName; }
    QString requestLog() const { return mDir + QStringLiteral("/requests.log"); }
    QString replyScript() const { return mDir + QStringLiteral("/replies.jsonl"); }

    // As the free functions of sim_server_fixture.h, on this server's own files.
    void addScriptedReply(const QString& prefix, const QString& keyword, const QJsonObject& payload = {},
                          int delayMs = 0) const;
    void addScriptedEntry(const QJsonObject& entry) const;
    QStringList requestLogLines() const;

    // Points the manager under test at this server, as useSimServer does.
    bool use() const;

private:
    QScopedPointer<QProcess> mProcess;
    QString mDir;
    QString mDbName;
    int mPort = 0;
    int mAliveTimeout = 0;
    QString mKeysRoot;
};

} // namespace ksmtest
