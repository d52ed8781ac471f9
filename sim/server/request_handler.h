#pragma once
// Turns one request text into the reply the substitute server sends, and into the line it logs.
#include "catalogue_access.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct Reply
{
    std::optional<std::string> keyword; // nothing: close without a reply
    std::optional<std::string> payload; // bytes written after the keyword
    int delayMs = 0;
};

struct ServerSettings
{
    CatalogueAccess catalogue;
    std::string versionText = "2.7.0";
    unsigned aliveTimeout = 60;
    std::string requestLog;
    std::string replyScript;
    std::string ldapAccounts; // tab-separated: domain, user, password, catalogue user
};

// The fields of a request between its ":PWD_SEPARATE:" separators.
std::vector<std::string> splitFields(const std::string& s);

// The request with every password field replaced by "******" and line ends escaped, so that
// one request is one line of the request log.
std::string maskRequest(const std::string& request);

class RequestHandler
{
public:
    explicit RequestHandler(ServerSettings settings);

    // Logs the request, then answers it: a scripted reply first, then the built-in answers,
    // and for anything else a reply the manager reports as an error.
    Reply handle(const std::string& request);

private:
    Reply builtIn(const std::string& request);
    Reply passwordLogin(const std::string& request);
    Reply directoryLogin(const std::string& request);
    void logRequest(const std::string& request);

    ServerSettings settings_;
    std::mutex logMutex_;
};
