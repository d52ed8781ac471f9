#pragma once
// Mutual-TLS listener of the substitute server: one request per connection, the reply keyword
// in its own write and a payload, when there is one, in a later write.
#include "request_handler.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include <memory>
#include <string>

class SimServer
{
public:
    // Keys from <root>/keys: rootCA/serverRootCACert.crt, server/serverCert.crt, server/serverKey.key.
    SimServer(boost::asio::io_context& io, const std::string& root, unsigned short port,
              std::shared_ptr<RequestHandler> handler);

    unsigned short port() const;

private:
    void accept();

    boost::asio::io_context& io_;
    boost::asio::ssl::context tls_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::shared_ptr<RequestHandler> handler_;
};
