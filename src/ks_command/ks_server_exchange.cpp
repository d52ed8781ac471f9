#include "ks_server_exchange.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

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

asio::ip::tcp::resolver::results_type resolve(asio::io_context& io, const std::string& host)
{
    asio::ip::tcp::resolver resolver(io);
    return resolver.resolve(host, serverPort(), asio::ip::resolver_base::numeric_service);
}

void configure(asio::ssl::context& ctx)
{
    ctx.load_verify_file(serverRootCaFile());
    ctx.use_certificate_chain_file(clientCertificateFile());
    ctx.use_private_key_file(clientKeyFile(), asio::ssl::context::pem);
    ctx.set_verify_mode(asio::ssl::verify_peer | asio::ssl::verify_fail_if_no_peer_cert);
}

// A client that will send `request` to `host` once io runs; io and ctx outlive it.
std::shared_ptr<ksm_client> makeClient(asio::io_context& io, asio::ssl::context& ctx,
                                       const std::string& request, const std::string& host)
{
    const auto endpoints = resolve(io, host);
    configure(ctx);
    auto client = std::make_shared<ksm_client>(io, ctx, endpoints);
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

std::shared_ptr<ksm_client> requestWithTimeout(const std::string& request, const std::string& host,
                                               int& status)
{
    asio::io_context io;
    asio::ssl::context ctx(asio::ssl::context::sslv23);
    auto client = makeClient(io, ctx, request, host);

    const std::size_t handlers = io.run_for(std::chrono::seconds(3));
    if (handlers == 0 || !client->is_ok()) {
        client->close();
        status = 1;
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
    asio::io_context io;
    asio::ssl::context ctx(asio::ssl::context::sslv23);
    auto client = makeClient(io, ctx, request, host);

    try {
        io.run_for(requestTimeLimit());
        if (!io.stopped())
            client->abandon();
        client->close();
    } catch (const std::exception& e) {
        std::cerr << "KSGUI::requestToServer: " << e.what() << std::endl;
    }
    // The socket must not outlive this I/O context, even when the run failed before the close.
    client->close();
    return client;
}

} // namespace KSGUI
