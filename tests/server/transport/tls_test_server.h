#pragma once
// A one-connection TLS peer for transport tests: certificates made with the openssl program, and a
// server that plays a script of writes on a thread of its own.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace transport_test {

// Makes a CA, a server and a client certificate under dir, plus a server certificate from another CA;
// installs the CA and the client pair where the manager looks for them (under root).
struct Certificates
{
    std::string dir;
    std::string serverCert, serverKey, otherServerCert, otherServerKey, caCert;
    static Certificates make(const std::string& dir, const std::string& root);
};

struct Write
{
    int delayMs;
    std::string bytes;
};

enum class Mode {
    Tls,     // handshake, read the request, play the writes
    Silent,  // accept TCP and never answer
    OtherCa, // present a certificate from a CA the client does not trust
    SlowTls, // as Tls, the handshake begun only after slowHandshakeMs
};

constexpr int slowHandshakeMs = 3000;

class TlsTestServer
{
public:
    TlsTestServer(const Certificates& certs, Mode mode, std::vector<Write> writes, bool holdOpen = false);
    ~TlsTestServer();
    unsigned short port() const { return port_; }
    std::string request() const;

private:
    void run(int listener);

    const Certificates& certs;
    Mode mode;
    std::vector<Write> writes;
    bool holdOpen;
    unsigned short port_ = 0;
    std::atomic<bool> stop{false};
    mutable std::mutex mutex;
    std::string received;
    std::thread thread;
};

} // namespace transport_test
