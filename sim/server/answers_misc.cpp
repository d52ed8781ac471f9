// What a client's backup module reports about itself (resource tables, restore and backup
// parameters), read from per-module fixture files named after the module's display name.
#include "answers.h"

#include "ks_payload.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

// "PostgreSQL universal" -> ".../modules/PostgreSQL_universal.<kind>"; every character that is
// not a letter or a digit becomes "_", so a module name never reaches outside the folder.
std::string moduleFile(const std::string& module, const std::string& kind)
{
    std::string name;
    for (unsigned char c : module)
        name += std::isalnum(c) ? static_cast<char>(c) : '_';
    return std::string(KSM_SIM_FIXTURES) + "/modules/" + name + "." + kind;
}

std::optional<std::vector<std::string>> fileLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

Reply withList(const std::string& keyword, const ks_payload::text_list& list)
{
    return Reply{keyword, ks_payload::frame(list), 0};
}

Reply noModule()
{
    return Reply{std::string("WRONG RESOURCE TYPE OR THERE IS NO ALIAS"), std::nullopt, 0};
}

// [user, password, hardware id, module, ...]
std::string moduleOf(const std::string& request, const std::string& wire)
{
    const std::vector<std::string> f = splitFields(request.substr(wire.size()));
    return f.size() > 3 ? f[3] : std::string();
}

Answer headerLabels(const std::string& request)
{
    const auto lines = fileLines(moduleFile(moduleOf(request, "GET MODULE HEADER LABELS:"), "labels"));
    if (!lines || lines->empty())
        return noModule();
    ks_payload::text_list labels;
    std::istringstream in(lines->front());
    for (std::string label; std::getline(in, label, '|');)
        labels.push_back(label);
    return withList("LOOK MODULE HEADER LABELS", labels);
}

Answer resourceList(const std::string& request)
{
    const auto lines = fileLines(moduleFile(moduleOf(request, "GET MODULE RESOURCE LIST:"), "resources"));
    if (!lines)
        return noModule();
    return withList("LOOK MODULE RESOURCE LIST", *lines);
}

// A platform module's targets: with {"domain":{}} its domains, with {"domain":<a domain>} that
// domain's projects, each as one JSON text; the fixture "<module>.targets.json" holds both lists.
Answer platformTargets(const std::string& module, const std::string& extra)
{
    const nlohmann::json ask = nlohmann::json::parse(extra, nullptr, false);
    if (ask.is_discarded() || !ask.is_object() || !ask.contains("domain"))
        return std::nullopt;
    std::ifstream in(moduleFile(module, "targets.json"));
    const nlohmann::json targets = nlohmann::json::parse(in, nullptr, false);
    if (targets.is_discarded() || !targets.is_object())
        return std::nullopt;
    nlohmann::json domain = ask.at("domain");
    if (domain.is_array())
        domain = domain.empty() ? nlohmann::json::object() : domain.front();
    nlohmann::json reply;
    if (domain.is_object() && domain.empty()) {
        reply["domains"] = targets.value("domains", nlohmann::json::array());
    } else {
        const std::string id = domain.is_object() && domain.contains("id") && domain.at("id").is_string()
                                   ? domain.at("id").get<std::string>()
                                   : std::string();
        const nlohmann::json& projects = targets.value("projects", nlohmann::json::object());
        reply["projects"] = projects.contains(id) ? projects.at(id) : nlohmann::json::array();
    }
    return withList("LOOK MODULE RESTORE PARAMETERS LIST", ks_payload::text_list{reply.dump()});
}

// [user, password, hardware id, module, "plain", extra JSON text]
Answer restoreParameters(const std::string& request)
{
    const std::string wire = "GET MODULE RESTORE PARAMETERS LIST:";
    const std::vector<std::string> f = splitFields(request.substr(wire.size()));
    if (f.size() > 5)
        if (Answer targets = platformTargets(f[3], f.back()))
            return targets;
    const auto lines = fileLines(moduleFile(moduleOf(request, wire), "restore"));
    if (!lines)
        return noModule();
    return withList("LOOK MODULE RESTORE PARAMETERS LIST", *lines);
}

// The whole JSON document as one text; a module without a description answers an empty value.
Answer backupParameters(const std::string& request)
{
    std::ifstream in(moduleFile(moduleOf(request, "GET MODULE BACKUP PARAMETERS LIST:"), "backup.json"));
    ks_payload::text_list out;
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        out.push_back(text.str());
    }
    return withList("LOOK MODULE BACKUP PARAMETERS LIST", out);
}

// The server's verdict on the catalogue's settings: a fixture document, sent as one text.
Answer healthCheck()
{
    std::ifstream in(std::string(KSM_SIM_FIXTURES) + "/health-check.json");
    std::ostringstream text;
    text << in.rdbuf();
    return Reply{std::string("SEND HEALTH CHECK RESULTS"), ks_payload::frame(ks_payload::text(text.str())),
                 0};
}

} // namespace

Answer answerMisc(const std::string& request, const ServerSettings& settings)
{
    (void)settings;
    if (startsWith(request, "GET MODULE HEADER LABELS:"))
        return headerLabels(request);
    if (startsWith(request, "GET MODULE RESOURCE LIST:"))
        return resourceList(request);
    if (startsWith(request, "GET MODULE RESTORE PARAMETERS LIST:"))
        return restoreParameters(request);
    if (startsWith(request, "GET MODULE BACKUP PARAMETERS LIST:"))
        return backupParameters(request);
    if (startsWith(request, "HEALTH CHECK:"))
        return healthCheck();
    return std::nullopt;
}
