// Feeds reply texts and payload frames through the payload decoder and the reply interpreter the
// way a connection does, without the network. Its mutator changes payload trees and status lines
// as a server could send them: deeper, with repeated children, with numbers at their edges.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include <QtGlobal>

#include "fuzz_input.h"
#include "ks_payload.h"
#include "ks_server_reply.h"

// libFuzzer's own mutation; absent (and never called) when the target replays its seeds.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

namespace kp = ks_payload;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Decodes the frame as the connection does, noting why it did not arrive whole.
void receive(const kp::payload_keyword& row, const std::string& frame, kp::payload_members& payloads)
{
    std::size_t length = 0;
    if (frame.size() < kp::header_size) {
        payloads.fault = kp::payload_fault::cut_off;
        return;
    }
    payloads.fault = kp::read_header(frame.data(), length);
    if (payloads.fault != kp::payload_fault::none)
        return;
    if (length > frame.size() - kp::header_size) {
        payloads.fault = kp::payload_fault::cut_off;
        return;
    }
    try {
        kp::decode_member(row.target, std::string_view(frame).substr(kp::header_size, length), payloads);
    } catch (const kp::payload_refused& e) {
        payloads.fault = e.fault;
    } catch (const std::exception&) {
        payloads.fault = kp::payload_fault::unreadable;
    }
}

// Texts a server might put where a number or a name belongs.
const char* const edgeTexts[] = {"2147483647", "2147483648", "4294967296", "-1", "nan", "inf",
                                 "1e308",      "",           "0",          " ",  "x"};

std::size_t pick(std::mt19937& random, std::size_t n)
{
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

// One change of a tree as a server could send it; false when there was nothing to change.
bool mutateTree(kp::tree& root, std::mt19937& random)
{
    std::vector<kp::tree*> all{&root};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (auto& child : *all[i])
            all.push_back(&child.second);
    kp::tree& node = *all[pick(random, all.size())];
    switch (pick(random, 3)) {
    case 0: { // a chain of levels under the node, at times far beyond any real listing
        const std::size_t levels = 1 + pick(random, pick(random, 2) == 0 ? 4 : 2 * kp::max_tree_depth);
        kp::tree chain = node.empty() ? kp::tree("v") : node.front().second;
        for (std::size_t i = 0; i < levels; ++i) {
            kp::tree level;
            level.push_back({"k", chain});
            chain.swap(level);
        }
        node.push_back({"k", chain});
        return true;
    }
    case 1: // repeated children
        if (node.empty())
            return false;
        for (std::size_t n = 1 + pick(random, 8); n > 0; --n)
            node.push_back(*std::next(node.begin(), static_cast<long>(pick(random, node.size()))));
        return true;
    default:
        node.put_value(std::string(edgeTexts[pick(random, sizeof edgeTexts / sizeof edgeTexts[0])]));
        return true;
    }
}

// One blank-separated field of one line replaced by an edge text: counts in status lines.
bool mutateLines(kp::text_list& lines, std::mt19937& random)
{
    if (lines.empty())
        return false;
    std::string& line = lines[pick(random, lines.size())];
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ' ')
            starts.push_back(i + 1);
    const std::size_t from = starts[pick(random, starts.size())];
    const std::size_t end = line.find(' ', from);
    line.replace(from, end == std::string::npos ? std::string::npos : end - from,
                 edgeTexts[pick(random, sizeof edgeTexts / sizeof edgeTexts[0])]);
    return true;
}

// The input with its frame changed in structure, or empty when the frame is not one to change.
std::string mutateFrame(const FuzzInput& in, std::mt19937& random)
{
    const kp::payload_keyword* row = kp::find_payload_keyword(in.reply.substr(0, 1024));
    std::size_t length = 0;
    if (!row || in.frame.size() < kp::header_size || !kp::parse_header(in.frame.data(), length) ||
        length > in.frame.size() - kp::header_size)
        return std::string();
    const std::string_view body = std::string_view(in.frame).substr(kp::header_size, length);
    FuzzInput out = in;
    try {
        if (row->type == kp::payload_type::tree) {
            kp::tree tree;
            kp::decode(body, tree);
            if (!mutateTree(tree, random))
                return std::string();
            out.frame = kp::frame(tree);
        } else if (row->type == kp::payload_type::text_list) {
            kp::text_list lines;
            kp::decode(body, lines);
            if (!mutateLines(lines, random))
                return std::string();
            out.frame = kp::frame(lines);
        } else {
            return std::string();
        }
    } catch (const std::exception&) {
        return std::string();
    }
    return out.join();
}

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
        receive(*row, in.frame, payloads);
        if (payloads.fault != kp::payload_fault::none)
            in.reply = "_read_failed_";
    }
    try {
        KSGUI::interpretReply(true, in.reply, in.request, "host", payloads);
    } catch (const std::exception&) {
        // Trees that lack a field are raised to the caller by design.
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::mt19937 random(seed);
    if (pick(random, 2) == 0) {
        const std::string changed =
            mutateFrame(FuzzInput::split(std::string(reinterpret_cast<const char*>(data), size)), random);
        if (!changed.empty() && changed.size() <= maxSize) {
            std::memcpy(data, changed.data(), changed.size());
            return changed.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
