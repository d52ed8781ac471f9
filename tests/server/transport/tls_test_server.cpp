#include "tls_test_server.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

namespace asio = boost::asio;
using asio::ip::tcp;

namespace transport_test {
namespace {

void sh(const std::string& command)
{
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

// A key and a certificate signed by the given CA (or self-signed as a CA when caName is empty).
void makePair(const std::string& dir, const std::string& name, const std::string& caName)
{
    const std::string base = dir + "/" + name;
    const std::string key =
        "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + base + ".key";
    if (caName.empty()) {
        sh("openssl req -x509 " + key + " -out " + base + ".crt -days 2 -subj /CN=" + name);
        return;
    }
    const std::string ca = dir + "/" + caName;
    sh("openssl req " + key + " -out " + base + ".csr -subj /CN=" + name);
    sh("openssl x509 -req -in " + base + ".csr -CA " + ca + ".crt -CAkey " + ca +
       ".key -CAcreateserial -out " + base + ".crt -days 2");
}

} // namespace

Certificates Certificates::make(const std::string& dir, const std::string& root)
{
    sh("mkdir -p " + dir + " " + root + "/keys/rootCA " + root + "/keys/ksm");
    makePair(dir, "ca", "");
    makePair(dir, "other-ca", "");
    makePair(dir, "server", "ca");
    makePair(dir, "client", "ca");
    makePair(dir, "other-server", "other-ca");
    sh("cp " + dir + "/ca.crt " + root + "/keys/rootCA/serverRootCACert.crt");
    sh("cp " + dir + "/client.crt " + root + "/keys/ksm/ksmCert.crt");
    sh("cp " + dir + "/client.key " + root + "/keys/ksm/ksmKey.key");
    Certificates c;
    c.dir = dir;
    c.caCert = dir + "/ca.crt";
    c.serverCert = dir + "/server.crt";
    c.serverKey = dir + "/server.key";
    c.otherServerCert = dir + "/other-server.crt";
    c.otherServerKey = dir + "/other-server.key";
    return c;
}

TlsTestServer::TlsTestServer(const Certificates& certs_, Mode mode_, std::vector<Write> writes_,
                             bool holdOpen_)
    : certs(certs_), mode(mode_), writes(std::move(writes_)), holdOpen(holdOpen_)
{
    // A plain listening socket handed to the thread, so the port is known before any client starts.
    auto io = std::make_shared<asio::io_context>();
    auto acceptor = std::make_shared<tcp::acceptor>(*io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    port_ = acceptor->local_endpoint().port();
    thread = std::thread([this, io, acceptor] {
        try {
            acceptor->non_blocking(true);
            tcp::socket socket(*io);
            for (;;) {
                boost::system::error_code ec;
                acceptor->accept(socket, ec);
                if (!ec)
                    break;
                if (stop)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            socket.non_blocking(false);
            auto waitForStop = [this] {
                while (!stop)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            };
            if (mode == Mode::Silent) {
                waitForStop();
                return;
            }
            asio::ssl::context ctx(asio::ssl::context::tls_server);
            const bool other = mode == Mode::OtherCa;
            ctx.use_certificate_chain_file(other ? certs.otherServerCert : certs.serverCert);
            ctx.use_private_key_file(other ? certs.otherServerKey : certs.serverKey, asio::ssl::context::pem);
            ctx.load_verify_file(certs.caCert);
            ctx.set_verify_mode(asio::ssl::verify_peer | asio::ssl::verify_fail_if_no_peer_cert);
            asio::ssl::stream<tcp::socket&> stream(socket, ctx);
            boost::system::error_code ec;
            if (mode == Mode::SlowTls)
                std::this_thread::sleep_for(std::chrono::milliseconds(slowHandshakeMs));
            stream.handshake(asio::ssl::stream_base::server, ec);
            if (ec)
                return;
            char buffer[4096];
            const std::size_t n = stream.read_some(asio::buffer(buffer), ec);
            {
                std::lock_guard<std::mutex> lock(mutex);
                received.assign(buffer, n);
            }
            for (const Write& w : writes) {
                std::this_thread::sleep_for(std::chrono::milliseconds(w.delayMs));
                asio::write(stream, asio::buffer(w.bytes), ec);
            }
            if (holdOpen)
                waitForStop();
            socket.close(ec);
        } catch (const std::exception&) {
            // The test sees the failure from the client side.
        }
    });
}

TlsTestServer::~TlsTestServer()
{
    stop = true;
    thread.join();
}

std::string TlsTestServer::request() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

} // namespace transport_test
