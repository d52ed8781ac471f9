#pragma once
// The TLS client of the server channel: one object per request, on a fresh connection that is
// closed after the reply (and its payload, if the reply announces one) has been read.
#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>

#include "ks_payload.h"

// Why a connection failed before its reply arrived, as the libraries gave it.
struct connection_failure
{
    enum class stage { none, connect, handshake, exchange };
    stage where = stage::none;
    // The manager's verdict on the server's certificate when it refused it (an X509_V_ERR_ code),
    // else 0.
    long certificate_error = 0;
    // The TLS library's reason (an SSL_R_ code: the alert the server sent), else 0.
    int tls_reason = 0;
    std::string text; // the library's own words
};

class ksm_client : public ks_payload::payload_members
{
public:
    static constexpr std::size_t reply_size = 1024;
    using stream_type = boost::asio::ssl::stream<boost::asio::ip::tcp::socket>;

    ksm_client(boost::asio::io_context& io_context, boost::asio::ssl::context& ssl_context,
               const boost::asio::ip::tcp::resolver::results_type& endpoints);
    ~ksm_client();
    ksm_client(const ksm_client&) = delete;
    ksm_client& operator=(const ksm_client&) = delete;

    void set_request(const std::string& text);
    // The reply text: the buffer up to its first zero byte, at most reply_size bytes.
    std::string reply() const;
    bool is_ok() const { return ok; }
    std::string server_version() const { return server_version_; }
    // Closes the socket if it is open and lets go of it, so the client may outlive the I/O context.
    void close();

    // The exchange ran out of time after `waited`: ends it as a failed read (the first read clears
    // the ok flag) and remembers the time it was given.
    void abandon(std::chrono::milliseconds waited);
    // The time the exchange was given when it ran out of it; zero when it did not.
    std::chrono::milliseconds timed_out_after() const { return timed_out_after_; }

    bool verify_certificate(bool preverified, boost::asio::ssl::verify_context& ctx);
    // Why the connection failed, when the ok flag went false before the reply was read.
    const connection_failure& failure() const { return failure_; }

private:
    void start();
    void handle_connect(const boost::system::error_code& error);
    void handle_handshake(const boost::system::error_code& error);
    void handle_write(const boost::system::error_code& error);
    void handle_read(const boost::system::error_code& error);
    void handle_read_serialized_data(const boost::system::error_code& error);
    void start_payload(ks_payload::member target);
    void set_marker(const char* marker);
    void note_fault(ks_payload::payload_fault why, const std::string& detail);
    void note_failure(connection_failure::stage where, const boost::system::error_code& error);

    template <class T, class Handler> void async_read(T& value, Handler handler);
    template <class T, class Handler>
    void handle_read_header(const boost::system::error_code& error, T& value, Handler handler);
    template <class T, class Handler>
    void handle_read_data_serialise(const boost::system::error_code& error, T& value, Handler handler);

    std::unique_ptr<stream_type> stream;
    std::string request;
    std::array<char, reply_size> reply_buffer{};
    boost::asio::ip::tcp::resolver::results_type endpoints;
    bool ok = false;
    std::string server_version_ = "Unknown";
    std::array<char, ks_payload::header_size> inbound_header{};
    std::vector<char> inbound_data;
    bool reading_payload = false;
    std::chrono::milliseconds timed_out_after_{0};
    connection_failure failure_;
};
