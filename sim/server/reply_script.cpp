#include "reply_script.h"

#include "ks_payload.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using json = nlohmann::ordered_json;

namespace {

std::string scalarText(const json& v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_null())
        return {};
    return v.dump();
}

// Objects become children in their order, arrays children with empty keys, scalars data:
// the property tree library's own JSON convention.
ks_payload::tree toTree(const json& v)
{
    ks_payload::tree t;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it)
            t.push_back({it.key(), toTree(it.value())});
    } else if (v.is_array()) {
        for (const auto& e : v)
            t.push_back({std::string(), toTree(e)});
    } else {
        t.data() = scalarText(v);
    }
    return t;
}

ks_payload::text_list toTextList(const json& v)
{
    ks_payload::text_list out;
    for (const auto& e : v)
        out.push_back(scalarText(e));
    return out;
}

ks_lsscsi toLsscsi(const json& v)
{
    ks_lsscsi d;
    auto field = [&](const char* name) { return v.contains(name) ? scalarText(v.at(name)) : std::string(); };
    d.scsi_path = field("scsi_path");
    d.device_type = field("device_type");
    d.vendor_id = field("vendor_id");
    d.product_id = field("product_id");
    d.revision = field("revision");
    d.device_path = field("device_path");
    d.sg_device_path = field("sg_device_path");
    d.serial_number = field("serial_number");
    return d;
}

std::string framePayload(const json& p)
{
    const std::string type = p.at("type").get<std::string>();
    const json& v = p.at("value");
    if (type == "raw")
        return v.get<std::string>();
    if (type == "text")
        return ks_payload::frame(ks_payload::text(v.get<std::string>()));
    if (type == "text_list")
        return ks_payload::frame(toTextList(v));
    if (type == "text_pair_list") {
        ks_payload::text_pair_list out;
        for (const auto& e : v)
            out.emplace_back(scalarText(e.at(0)), scalarText(e.at(1)));
        return ks_payload::frame(out);
    }
    if (type == "tree")
        return ks_payload::frame(toTree(v));
    if (type == "path_list") {
        ks_payload::path_list out;
        for (const auto& e : v)
            out.push_back(serialized_path{scalarText(e), 0});
        return ks_payload::frame(out);
    }
    if (type == "lsscsi_list") {
        ks_payload::lsscsi_list out;
        for (const auto& e : v)
            out.push_back(toLsscsi(e));
        return ks_payload::frame(out);
    }
    if (type == "ext_lsscsi_list") {
        ks_payload::ext_lsscsi_list out;
        for (const auto& e : v) {
            ks_ext_lsscsi x;
            x.device = toLsscsi(e.at("device"));
            if (e.contains("related_devices"))
                for (auto it = e.at("related_devices").begin(); it != e.at("related_devices").end(); ++it)
                    x.related_devices[it.key()] = toLsscsi(it.value());
            out.push_back(x);
        }
        return ks_payload::frame(out);
    }
    throw ReplyScriptError("unknown payload type " + type);
}

} // namespace

ScriptedReply parseScriptedReply(const std::string& jsonLine)
{
    try {
        const json j = json::parse(jsonLine);
        ScriptedReply r;
        r.prefix = j.at("prefix").get<std::string>();
        if (j.contains("keyword") && !j.at("keyword").is_null())
            r.keyword = j.at("keyword").get<std::string>();
        if (j.contains("payload") && !j.at("payload").is_null())
            r.payload = framePayload(j.at("payload"));
        if (j.contains("delay_ms"))
            r.delayMs = j.at("delay_ms").get<int>();
        return r;
    } catch (const ReplyScriptError&) {
        throw;
    } catch (const std::exception& e) {
        throw ReplyScriptError(std::string("bad reply-script line: ") + e.what());
    }
}

std::optional<ScriptedReply> findScriptedReply(const std::string& scriptFile, const std::string& request)
{
    std::optional<ScriptedReply> found;
    if (scriptFile.empty())
        return found;
    std::string winner;
    // Tests append entries under an exclusive lock; reading under a shared one never meets a
    // half-written line.
    std::string text;
    const int fd = ::open(scriptFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return found;
    ::flock(fd, LOCK_SH);
    char buf[8192];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::flock(fd, LOCK_UN);
    ::close(fd);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // Only the prefix is needed to decide; the whole entry is built for the winner alone.
        const json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("prefix") || !j.at("prefix").is_string())
            throw ReplyScriptError("bad reply-script line: " + line.substr(0, 80));
        const std::string prefix = j.at("prefix").get<std::string>();
        if (request.compare(0, prefix.size(), prefix) == 0)
            winner = line;
    }
    if (!winner.empty())
        found = parseScriptedReply(winner);
    return found;
}
