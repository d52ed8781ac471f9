// Feeds reply texts and payload frames through the payload decoder and the reply interpreter the
// way a connection does, without the network.
#include <cstddef>
#include <cstdint>
#include <exception>

#include <QtGlobal>

#include "fuzz_input.h"
#include "ks_payload.h"
#include "ks_server_reply.h"

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quiet), true);
    (void)installed;

    FuzzInput in = FuzzInput::split(std::string(reinterpret_cast<const char*>(data), size));
    // The reply text is what a single read of at most 1024 bytes leaves before its first zero byte.
    if (in.reply.size() > 1024)
        in.reply.resize(1024);

    ks_payload::payload_members payloads;
    const ks_payload::payload_keyword* row = ks_payload::find_payload_keyword(in.reply);
    if (row && row->target != ks_payload::member::none) {
        std::size_t length = 0;
        if (in.frame.size() < ks_payload::header_size || !ks_payload::parse_header(in.frame.data(), length) ||
            length > in.frame.size() - ks_payload::header_size) {
            in.reply = "_read_failed_";
        } else {
            try {
                ks_payload::decode_member(row->target, in.frame.substr(ks_payload::header_size, length),
                                          payloads);
            } catch (const std::exception&) {
                in.reply = "_read_failed_";
            }
        }
    }
    try {
        KSGUI::interpretReply(true, in.reply, in.request, "host", payloads);
    } catch (const std::exception&) {
        // Malformed trees and numbers are raised to the caller by design.
    }
    return 0;
}
