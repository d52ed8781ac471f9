#pragma once
// The two ways of running one request over a fresh TLS connection to the backup server: the
// three-second exchange of the login and the version check, and the exchange of every command.
#include <chrono>
#include <memory>
#include <string>

#include "ksm_client.h"

namespace KSGUI {

// The one-shot exchange. Returns the finished, closed client, or nothing with status set:
// 1 when nothing completed within its limit or the exchange failed (`why`, when given, then
// says why the connection failed), 2 when a working server replied "_handshake_failed_". Raises
// the resolver's or the TLS context's system error.
std::shared_ptr<ksm_client> requestWithTimeout(const std::string& request, const std::string& host,
                                               int& status, connection_failure* why = nullptr);

// The one-shot exchange's limit: 3 seconds. Tests whose substitute server checks each password
// against a catalogue on a loaded machine give it longer.
std::chrono::milliseconds oneShotTimeLimit();
void setOneShotTimeLimit(std::chrono::milliseconds limit);

// The exchange of a server command: runs until the reply (and any payload) has been read, or until
// `limit` has passed after the handshake, which counts as a failed read (the client tells it timed
// out). A server that has not finished the handshake within the handshake limit is given up then,
// whatever `limit` is: a frozen server still takes connections but never answers. Returns the
// closed client.
std::shared_ptr<ksm_client> requestToServer(const std::string& request, const std::string& host,
                                            std::chrono::milliseconds limit);
// The same with the request time limit.
std::shared_ptr<ksm_client> requestToServer(const std::string& request, const std::string& host);

// How long a command's whole exchange may take at most: longer than the server's own time-outs,
// which it reports itself.
std::chrono::milliseconds requestTimeLimit();
void setRequestTimeLimit(std::chrono::milliseconds limit);

// How long a command's TLS handshake may take.
std::chrono::milliseconds handshakeTimeLimit();
void setHandshakeTimeLimit(std::chrono::milliseconds limit);

// The TCP port of the server: KESTROVA_KSM_PORT, else the service "kestrova-ksm" of the services
// database. Throws a system error that says so when neither gives one.
std::string serverPort();

// The key files under the installation root.
std::string serverRootCaFile();
std::string clientCertificateFile();
std::string clientKeyFile();

} // namespace KSGUI
