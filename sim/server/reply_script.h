#pragma once
// Replies that a test scripts for a request: one JSON object per line of the reply-script file,
//   {"prefix": "...", "keyword": "...", "payload": {"type": "...", "value": ...}, "delay_ms": 0}
// The last line whose prefix begins the request wins. Without "keyword" the connection is
// closed without a reply. Payload types: text, text_list, text_pair_list, tree, path_list,
// lsscsi_list, ext_lsscsi_list (framed as the manager reads them), and raw (bytes sent as given).
#include <optional>
#include <stdexcept>
#include <string>

struct ScriptedReply
{
    std::string prefix;
    std::optional<std::string> keyword;
    std::optional<std::string> payload; // exactly the bytes written after the keyword
    int delayMs = 0;
};

struct ReplyScriptError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Reads the file afresh, so tests may append entries while the server runs.
// Throws ReplyScriptError for a line it cannot use.
std::optional<ScriptedReply> findScriptedReply(const std::string& scriptFile, const std::string& request);

// One entry from its JSON text; throws ReplyScriptError.
ScriptedReply parseScriptedReply(const std::string& jsonLine);
