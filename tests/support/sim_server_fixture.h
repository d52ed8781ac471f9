#pragma once
// Access to the "sim_server" CTest fixture: kestrova-sim-server on a free loopback port with a
// fresh PKI root. Tests that use it are added with FIXTURES catalogue sim_server.
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ksmtest {

struct SimServerParams
{
    int port = 0;
    QString root;        // holds keys/rootCA, keys/ksm (the manager's) and keys/server
    QString requestLog;  // one line per request, passwords shown as ******
    QString replyScript; // JSON lines, see addScriptedReply
    QString dbName;      // the catalogue database the server points its logins at
};

// Read from ${KSM_TEST_STATE}/server.env; port 0 when the fixture is not running.
SimServerParams simServerParams();

// Scripts the reply to every request that begins with `prefix` (the last matching entry wins;
// the script is shared by all tests, so make the prefix unique, e.g. with a test's own user).
// `payload`, when not empty, is {"type": T, "value": V} with T one of text, text_list,
// text_pair_list, tree, path_list, lsscsi_list, ext_lsscsi_list, or raw (bytes sent as given).
void addScriptedReply(const QString& prefix, const QString& keyword, const QJsonObject& payload = {},
                      int delayMs = 0);
// Any entry, for the rarer forms (for example no "keyword": the server closes without a reply).
void addScriptedEntry(const QJsonObject& entry);

// The lines of the request log (masked requests, oldest first).
QStringList requestLogLines();

// Makes the manager under test reach the fixture's server: copies the manager's keys into
// $KESTROVA_ROOT/keys, sets KESTROVA_KSM_PORT and gives the login's one-shot exchange 20 seconds
// (a program started from the test keeps its 3). False when the fixture is not running.
bool useSimServer();

// A superuser role "<prefix><pid>" in the server's catalogue, made once per process, whose
// password login the server answers by pointing the session at that catalogue: the server's
// answers then write where the session reads. Returns the role's name.
QString serverCatalogueUser(const QString& prefix, const QString& password);

} // namespace ksmtest
