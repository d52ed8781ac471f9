#include "ks_server_exchange.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <mutex>

#include <sys/stat.h>

#include <arpa/inet.h>
#include <netdb.h>

#include <boost/asio/error.hpp>
#include <boost/system/system_error.hpp>

#include "ks_install_root.h"

namespace asio = boost::asio;

namespace KSGUI {
namespace {

const char* const service_name = "kestrova-ksm";
std::atomic<long long> time_limit_ms{5 * 60 * 1000};
std::atomic<long long> handshake_limit_ms{60 * 1000};
std::atomic<long long> one_shot_limit_ms{3 * 1000};

asio::ip::tcp::resolver::results_type resolve(asio::io_context& io, const std::string& host)
{
    asio::ip::tcp::resolver resolver(io);
    return resolver.resolve(host, serverPort(), asio::ip::resolver_base::numeric_service);
}

// Runs one step of the context's set-up; its failure names the file ("use_certificate_chain_file:
// No such file or directory" told a user nothing to look for).
template <class Step> void loadKeyFile(const char* what, const std::string& file, Step step)
{
    try {
        step();
    } catch (const boost::system::system_error& e) {
        throw boost::system::system_error(e.code(), std::string(what) + " " + file + " could not be loaded");
    }
}

void configure(asio::ssl::context& ctx)
{
    const std::string ca = serverRootCaFile();
    const std::string certificate = clientCertificateFile();
    const std::string key = clientKeyFile();
    loadKeyFile("The certificate authority", ca, [&] { ctx.load_verify_file(ca); });
    loadKeyFile("KSM's certificate", certificate, [&] { ctx.use_certificate_chain_file(certificate); });
    loadKeyFile("KSM's private key", key, [&] { ctx.use_private_key_file(key, asio::ssl::context::pem); });
    ctx.set_verify_mode(asio::ssl::verify_peer | asio::ssl::verify_fail_if_no_peer_cert);
}

// What identifies the key files' contents: path, size and change time of each.
std::string keyFilesStamp()
{
    std::string stamp;
    for (const std::string& path : {serverRootCaFile(), clientCertificateFile(), clientKeyFile()}) {
        struct stat st
        {
        };
        stamp += path;
        if (::stat(path.c_str(), &st) == 0)
            stamp += ':' + std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
                     std::to_string(st.st_mtim.tv_nsec) + ':' + std::to_string(st.st_ino);
        stamp += '\n';
    }
    return stamp;
}

// One TLS context for the session's requests: reading and parsing the certificates and the key
// for every request cost more than the rest of a short exchange. It is made again when a key
// file changes. Every connection still verifies the server against the root, as configured.
std::shared_ptr<asio::ssl::context> sharedContext()
{
    static std::mutex mutex;
    static std::shared_ptr<asio::ssl::context> context;
    static std::string stamp;
    const std::string now = keyFilesStamp();
    std::lock_guard<std::mutex> lock(mutex);
    if (!context || now != stamp) {
        auto fresh = std::make_shared<asio::ssl::context>(asio::ssl::context::sslv23);
        configure(*fresh); // throws as before when a file is missing or wrong
        context = std::move(fresh);
        stamp = now;
    }
    return context;
}

// A client that will send `request` to `host` once io runs; io outlives it.
std::shared_ptr<ksm_client> makeClient(asio::io_context& io, std::shared_ptr<asio::ssl::context>& ctx,
                                       const std::string& request, const std::string& host)
{
    const auto endpoints = resolve(io, host);
    ctx = sharedContext();
    auto client = std::make_shared<ksm_client>(io, *ctx, endpoints);
    client->set_request(request);
    return client;
}

} // namespace

std::string serverRootCaFile()
{
    return kestrova_common::install_root() + "/keys/rootCA/serverRootCACert.crt";
}
std::string clientCertificateFile()
{
    return kestrova_common::install_root() + "/keys/ksm/ksmCert.crt";
}
std::string clientKeyFile()
{
    return kestrova_common::install_root() + "/keys/ksm/ksmKey.key";
}

std::string serverPort()
{
    if (const char* env = std::getenv("KESTROVA_KSM_PORT"); env && *env) {
        char* end = nullptr;
        const long port = std::strtol(env, &end, 10);
        if (*end != '\0' || port < 1 || port > 65535 || env[0] < '0' || env[0] > '9')
            throw boost::system::system_error(asio::error::invalid_argument,
                                              std::string("KESTROVA_KSM_PORT is not a port number: ") + env);
        return std::to_string(port);
    }
    servent entry{};
    servent* found = nullptr;
    char buffer[1024];
    if (::getservbyname_r(service_name, "tcp", &entry, buffer, sizeof buffer, &found) == 0 && found)
        return std::to_string(ntohs(static_cast<uint16_t>(found->s_port)));
    throw boost::system::system_error(asio::error::service_not_found,
                                      "No port for the Kestrova server: the service \"kestrova-ksm\" is not "
                                      "in the services database and KESTROVA_KSM_PORT is not set");
}

std::chrono::milliseconds requestTimeLimit()
{
    return std::chrono::milliseconds(time_limit_ms.load());
}

void setRequestTimeLimit(std::chrono::milliseconds limit)
{
    time_limit_ms.store(limit.count());
}

std::chrono::milliseconds handshakeTimeLimit()
{
    return std::chrono::milliseconds(handshake_limit_ms.load());
}

void setHandshakeTimeLimit(std::chrono::milliseconds limit)
{
    handshake_limit_ms.store(limit.count());
}

std::chrono::milliseconds oneShotTimeLimit()
{
    return std::chrono::milliseconds(one_shot_limit_ms.load());
}

void setOneShotTimeLimit(std::chrono::milliseconds limit)
{
    one_shot_limit_ms.store(limit.count());
}

std::shared_ptr<ksm_client> requestWithTimeout(const std::string& request, const std::string& host,
                                               int& status, connection_failure* why)
{
    asio::io_context io;
    std::shared_ptr<asio::ssl::context> ctx;
    auto client = makeClient(io, ctx, request, host);

    const std::size_t handlers = io.run_for(oneShotTimeLimit());
    if (handlers == 0 || !client->is_ok()) {
        client->close();
        status = 1;
        if (why)
            *why = client->failure();
        return nullptr;
    }
    client->close();
    if (client->reply().rfind("_handshake_failed_", 0) == 0) {
        status = 2;
        return nullptr;
    }
    return client;
}

std::shared_ptr<ksm_client> requestToServer(const std::string& request, const std::string& host)
{
    return requestToServer(request, host, requestTimeLimit());
}

std::shared_ptr<ksm_client> requestToServer(const std::string& request, const std::string& host,
                                            std::chrono::milliseconds limit)
{
    asio::io_context io;
    std::shared_ptr<asio::ssl::context> ctx;
    auto client = makeClient(io, ctx, request, host);

    // The handshake has a limit of its own; the exchange's limit counts from its end, so a slow
    // handshake does not eat the time the reply is given.
    const std::chrono::milliseconds handshakeLimit = handshakeTimeLimit();
    const auto handshakeEnd = std::chrono::steady_clock::now() + handshakeLimit;
    try {
        // The ok flag is set once the handshake is done, and cleared by a failure, which ends the work.
        while (!io.stopped() && !client->is_ok() && std::chrono::steady_clock::now() < handshakeEnd)
            io.run_one_until(handshakeEnd);
        if (!io.stopped() && client->is_ok())
            io.run_until(std::chrono::steady_clock::now() + limit);
        if (!io.stopped())
            client->abandon(client->is_ok() ? limit : handshakeLimit);
        client->close();
    } catch (const std::exception& e) {
        std::cerr << "KSGUI::requestToServer: " << e.what() << std::endl;
    }
    // The socket must not outlive this I/O context, even when the run failed before the close.
    client->close();
    return client;
}

} // namespace KSGUI
