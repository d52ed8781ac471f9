#include "sim_server.h"

#include <array>
#include <chrono>
#include <iostream>

namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kIoTimeout = std::chrono::seconds(10);

class Session : public std::enable_shared_from_this<Session>
{
public:
    Session(tcp::socket socket, ssl::context& tls, std::shared_ptr<RequestHandler> handler)
        : stream_(std::move(socket), tls), timer_(stream_.get_executor()), handler_(std::move(handler))
    {
    }

    void start()
    {
        arm(kIoTimeout);
        stream_.async_handshake(ssl::stream_base::server, [self = shared_from_this()](auto ec) {
            if (ec) {
                std::cerr << "kestrova-sim-server: handshake failed: " << ec.message() << std::endl;
                return self->close();
            }
            self->readRequest();
        });
    }

private:
    void arm(std::chrono::steady_clock::duration d)
    {
        timer_.expires_after(d);
        timer_.async_wait([self = shared_from_this()](auto ec) {
            if (!ec)
                self->close();
        });
    }

    void readRequest()
    {
        stream_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](auto ec, std::size_t n) {
            if (ec)
                return self->close();
            self->reply_ = self->handler_->handle(std::string(self->buffer_.data(), n));
            if (self->reply_.delayMs > 0) {
                self->timer_.expires_after(std::chrono::milliseconds(self->reply_.delayMs));
                self->timer_.async_wait([self](auto ec2) {
                    if (!ec2)
                        self->writeKeyword();
                });
            } else {
                self->writeKeyword();
            }
        });
    }

    void writeKeyword()
    {
        arm(kIoTimeout);
        if (!reply_.keyword)
            return close();
        asio::async_write(stream_, asio::buffer(*reply_.keyword),
                          [self = shared_from_this()](auto ec, std::size_t) {
                              if (ec || !self->reply_.payload)
                                  return self->finish(ec);
                              asio::async_write(self->stream_, asio::buffer(*self->reply_.payload),
                                                [self](auto ec2, std::size_t) { self->finish(ec2); });
                          });
    }

    void finish(boost::system::error_code ec)
    {
        if (ec)
            return close();
        // The manager closes without a TLS close notification; the shutdown ends with its EOF
        // (or the timer), after every byte has left.
        arm(std::chrono::seconds(3));
        stream_.async_shutdown([self = shared_from_this()](auto) { self->close(); });
    }

    void close()
    {
        boost::system::error_code ignored;
        timer_.cancel();
        stream_.lowest_layer().close(ignored);
    }

    ssl::stream<tcp::socket> stream_;
    asio::steady_timer timer_;
    std::shared_ptr<RequestHandler> handler_;
    std::array<char, 65536> buffer_{};
    Reply reply_;
};

} // namespace

SimServer::SimServer(asio::io_context& io, const std::string& root, unsigned short port,
                     std::shared_ptr<RequestHandler> handler)
    : io_(io), tls_(ssl::context::tls_server), acceptor_(io), handler_(std::move(handler))
{
    const std::string keys = root + "/keys/";
    tls_.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3);
    tls_.load_verify_file(keys + "rootCA/serverRootCACert.crt");
    tls_.use_certificate_chain_file(keys + "server/serverCert.crt");
    tls_.use_private_key_file(keys + "server/serverKey.key", ssl::context::pem);
    tls_.set_verify_mode(ssl::verify_peer | ssl::verify_fail_if_no_peer_cert);

    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen();
    accept();
}

unsigned short SimServer::port() const
{
    return acceptor_.local_endpoint().port();
}

void SimServer::accept()
{
    acceptor_.async_accept(asio::make_strand(io_), [this](auto ec, tcp::socket socket) {
        if (!ec)
            std::make_shared<Session>(std::move(socket), tls_, handler_)->start();
        accept();
    });
}
