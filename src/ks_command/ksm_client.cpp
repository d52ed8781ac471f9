#include "ksm_client.h"

#include <cstring>
#include <exception>
#include <iostream>

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <openssl/err.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include "ks_text_helpers.h"

namespace asio = boost::asio;

namespace {
const char* const handshake_failed = "_handshake_failed_";
const char* const write_failed = "_write_failed_";
const char* const read_failed = "_read_failed_";
} // namespace

ksm_client::ksm_client(asio::io_context& io_context, asio::ssl::context& ssl_context,
                       const asio::ip::tcp::resolver::results_type& endpoints_)
    : stream(std::make_unique<stream_type>(io_context, ssl_context)), endpoints(endpoints_)
{
    stream->set_verify_callback([this](bool preverified, asio::ssl::verify_context& ctx) {
        return verify_certificate(preverified, ctx);
    });
    start();
}

ksm_client::~ksm_client() = default;

void ksm_client::set_request(const std::string& text)
{
    request = text;
}

std::string ksm_client::reply() const
{
    return std::string(reply_buffer.data(), ::strnlen(reply_buffer.data(), reply_size));
}

void ksm_client::close()
{
    if (!stream)
        return;
    boost::system::error_code ignored;
    if (stream->lowest_layer().is_open())
        stream->lowest_layer().close(ignored);
    stream.reset();
}

void ksm_client::abandon(std::chrono::milliseconds waited)
{
    timed_out_after_ = waited;
    if (!reading_payload)
        ok = false;
    set_marker(read_failed);
}

bool ksm_client::verify_certificate(bool preverified, asio::ssl::verify_context& ctx)
{
    // The first refusal is the reason; the library goes on to report its consequences.
    if (!preverified && failure_.certificate_error == 0)
        failure_.certificate_error = X509_STORE_CTX_get_error(ctx.native_handle());
    if (!preverified)
        return false;
    // The server proves its key by a signature: a key usage that leaves that out is refused (no
    // key usage at all allows every use).
    X509* certificate = X509_STORE_CTX_get_current_cert(ctx.native_handle());
    if (X509_STORE_CTX_get_error_depth(ctx.native_handle()) == 0 && certificate &&
        (X509_get_extension_flags(certificate) & EXFLAG_KUSAGE) != 0 &&
        (X509_get_key_usage(certificate) & KU_DIGITAL_SIGNATURE) == 0) {
        if (failure_.certificate_error == 0)
            failure_.certificate_error = X509_V_ERR_KEYUSAGE_NO_DIGITAL_SIGNATURE;
        return false;
    }
    return true;
}

void ksm_client::note_failure(connection_failure::stage where, const boost::system::error_code& error)
{
    failure_.where = where;
    failure_.text = error.message();
    if (error.category() == asio::error::get_ssl_category())
        failure_.tls_reason = ERR_GET_REASON(static_cast<unsigned long>(error.value()));
}

void ksm_client::set_marker(const char* marker)
{
    kestrova_common::strncpy0(reply_buffer.data(), marker, reply_size);
}

void ksm_client::start()
{
    asio::async_connect(stream->lowest_layer(), endpoints,
                        [this](const boost::system::error_code& error, const asio::ip::tcp::endpoint&) {
                            handle_connect(error);
                        });
}

void ksm_client::handle_connect(const boost::system::error_code& error)
{
    if (error) {
        note_failure(connection_failure::stage::connect, error);
        ok = false;
        set_marker(handshake_failed);
        return;
    }
    stream->async_handshake(asio::ssl::stream_base::client,
                            [this](const boost::system::error_code& e) { handle_handshake(e); });
}

void ksm_client::handle_handshake(const boost::system::error_code& error)
{
    if (error) {
        note_failure(connection_failure::stage::handshake, error);
        ok = false;
        set_marker(handshake_failed);
        return;
    }
    asio::async_write(*stream, asio::buffer(request),
                      [this](const boost::system::error_code& e, std::size_t) { handle_write(e); });
    ok = true;
}

void ksm_client::handle_write(const boost::system::error_code& error)
{
    if (error) {
        note_failure(connection_failure::stage::exchange, error);
        ok = false;
        set_marker(write_failed);
        return;
    }
    reply_buffer.fill(0);
    // One read: whatever it returns is the reply text; a payload arrives in later reads.
    stream->async_read_some(asio::buffer(reply_buffer),
                            [this](const boost::system::error_code& e, std::size_t) { handle_read(e); });
}

void ksm_client::handle_read(const boost::system::error_code& error)
{
    if (error) {
        // With TLS 1.3 a server that refuses the manager's certificate says so only here.
        note_failure(connection_failure::stage::exchange, error);
        ok = false;
        set_marker(read_failed);
        return;
    }
    try {
        const std::string text = reply();
        const ks_payload::payload_keyword* row = ks_payload::find_payload_keyword(text);
        if (!row)
            return;
        if (row->target == ks_payload::member::none) {
            server_version_ = text.substr(std::strlen(row->keyword));
            return;
        }
        start_payload(row->target);
    } catch (const std::exception&) {
        set_marker(read_failed);
    }
}

void ksm_client::start_payload(ks_payload::member target)
{
    using ks_payload::member;
    reading_payload = true;
    auto done = [this](const boost::system::error_code& e) { handle_read_serialized_data(e); };
    switch (target) {
    case member::none:
        return;
    case member::header_labels:
        return async_read(header_labels, done);
    case member::resource_list:
        return async_read(resource_list, done);
    case member::restore_parameters:
        return async_read(restore_parameters, done);
    case member::backup_parameters:
        return async_read(backup_parameters, done);
    case member::catalog:
        return async_read(catalog, done);
    case member::crypto_algorithms:
        return async_read(crypto_algorithms, done);
    case member::bucket_list:
        return async_read(bucket_list, done);
    case member::file_listing:
        return async_read(file_listing, done);
    case member::entities_desc:
        return async_read(entities_desc, done);
    case member::lsscsi_devices:
        return async_read(lsscsi_devices, done);
    case member::ext_lsscsi_devices:
        return async_read(ext_lsscsi_devices, done);
    case member::mtx_status:
        return async_read(mtx_status, done);
    case member::cloud_info:
        return async_read(cloud_info, done);
    case member::task_log:
        return async_read(task_log, done);
    case member::repositories:
        return async_read(repositories, done);
    case member::granular_files:
        return async_read(granular_files, done);
    case member::backup_resources:
        return async_read(backup_resources, done);
    case member::tape_cartridges:
        return async_read(tape_cartridges, done);
    case member::health_check:
        return async_read(health_check, done);
    case member::email_users:
        return async_read(email_users, done);
    case member::mailbox_folders:
        return async_read(mailbox_folders, done);
    case member::mailbox_messages:
        return async_read(mailbox_messages, done);
    }
}

template <class T, class Handler> void ksm_client::async_read(T& value, Handler handler)
{
    asio::async_read(*stream, asio::buffer(inbound_header),
                     [this, &value, handler](const boost::system::error_code& e, std::size_t) {
                         handle_read_header(e, value, handler);
                     });
}

template <class T, class Handler>
void ksm_client::handle_read_header(const boost::system::error_code& error, T& value, Handler handler)
{
    if (error) {
        note_fault(ks_payload::payload_fault::cut_off, "payload header: " + error.message());
        handler(error);
        return;
    }
    std::size_t length = 0;
    const ks_payload::payload_fault fault = ks_payload::read_header(inbound_header.data(), length);
    if (fault != ks_payload::payload_fault::none) {
        const std::string header(inbound_header.data(), inbound_header.size());
        note_fault(fault, fault == ks_payload::payload_fault::too_large
                              ? "payload of " + std::to_string(length) + " bytes announced, at most " +
                                    std::to_string(ks_payload::max_body_size) + " accepted"
                              : "payload header \"" + header + "\" is not a length");
        handler(asio::error::invalid_argument);
        return;
    }
    // The body grows as it arrives, so a header that promises more than is sent costs nothing.
    inbound_data.clear();
    asio::async_read(*stream, asio::dynamic_buffer(inbound_data, length), asio::transfer_exactly(length),
                     [this, &value, handler, length](const boost::system::error_code& e, std::size_t) {
                         if (e)
                             note_fault(ks_payload::payload_fault::cut_off,
                                        "payload body: " + std::to_string(inbound_data.size()) + " of " +
                                            std::to_string(length) + " bytes: " + e.message());
                         handle_read_data_serialise(e, value, handler);
                     });
}

template <class T, class Handler>
void ksm_client::handle_read_data_serialise(const boost::system::error_code& error, T& value, Handler handler)
{
    if (error) {
        handler(error);
        return;
    }
    try {
        ks_payload::decode(std::string_view(inbound_data.data(), inbound_data.size()), value);
    } catch (const std::exception& e) {
        std::cerr << "ksm_client::handle_read_data_serialise: unable to decode data: " << e.what()
                  << std::endl;
        const auto* refused = dynamic_cast<const ks_payload::payload_refused*>(&e);
        note_fault(refused ? refused->fault : ks_payload::payload_fault::unreadable,
                   std::string("payload archive: ") + e.what());
        handler(asio::error::invalid_argument);
        return;
    }
    // The decoded value is what stays; the body it came from is let go at once.
    std::vector<char>().swap(inbound_data);
    handler(boost::system::error_code());
}

void ksm_client::note_fault(ks_payload::payload_fault why, const std::string& detail)
{
    fault = why;
    fault_detail = detail;
}

void ksm_client::handle_read_serialized_data(const boost::system::error_code& error)
{
    if (!error)
        return;
    std::cerr << "ksm_client::handle_read_serialized_data failed: " << error.message() << std::endl;
    set_marker(read_failed);
}
