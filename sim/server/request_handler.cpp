#include "request_handler.h"

#include "answers.h"
#include "reply_script.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

const std::string SEP = ":PWD_SEPARATE:";
const std::string MASK = "******";

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::string joinFields(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out += SEP;
        out += fields[i];
    }
    return out;
}

// Index of the password among the fields, or -1 for a request without one.
int passwordField(const std::string& request, std::size_t fieldCount)
{
    int index = 1; // wire string and user, then the password
    if (startsWith(request, "KSM AUTH LDAP:"))
        index = 2; // domain, user, password
    else if (startsWith(request, "ERASE CARTRIGE:"))
        index = 2; // the wire string carries a separator of its own
    return static_cast<std::size_t>(index) < fieldCount ? index : -1;
}

// Other secrets a request carries, by argument position (the first argument follows the password).
struct SecretArguments
{
    std::string wireString;
    std::vector<std::size_t> positions;
};

const std::vector<SecretArguments> secretArguments = {
    {"KSM AUTH LDAP TEST:", {3}},             // directory bind password
    {"GET NEW S3 CLOUD BACKETS:", {0, 1, 7}}, // access keys, proxy password
};

} // namespace

std::vector<std::string> splitFields(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(SEP, from);
        if (at == std::string::npos) {
            out.push_back(s.substr(from));
            return out;
        }
        out.push_back(s.substr(from, at - from));
        from = at + SEP.size();
    }
}

std::string maskRequest(const std::string& request)
{
    std::vector<std::string> fields = splitFields(request);
    const int pw = passwordField(request, fields.size());
    if (pw >= 0) {
        const std::string password = fields[pw];
        for (auto& f : fields)
            if (!password.empty() && f == password)
                f = MASK;
        fields[pw] = MASK;
        for (const SecretArguments& secret : secretArguments) {
            if (!startsWith(request, secret.wireString))
                continue;
            for (std::size_t position : secret.positions) {
                const std::size_t index = static_cast<std::size_t>(pw) + 1 + position;
                if (index < fields.size())
                    fields[index] = MASK;
            }
        }
    }
    std::string line;
    for (char c : joinFields(fields)) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (c == '\\')
            line += "\\\\";
        else
            line += c;
    }
    return line;
}

RequestHandler::RequestHandler(ServerSettings settings) : settings_(std::move(settings)) {}

void RequestHandler::logRequest(const std::string& request)
{
    if (settings_.requestLog.empty())
        return;
    std::lock_guard<std::mutex> lock(logMutex_);
    std::ofstream out(settings_.requestLog, std::ios::app);
    out << maskRequest(request) << '\n';
}

Reply RequestHandler::handle(const std::string& request)
{
    logRequest(request);
    try {
        if (auto scripted = findScriptedReply(settings_.replyScript, request))
            return Reply{scripted->keyword, scripted->payload, scripted->delayMs};
    } catch (const ReplyScriptError& e) {
        std::cerr << "kestrova-sim-server: " << e.what() << std::endl;
        return Reply{std::string("INTERNAL SERVER ERROR: BAD REPLY SCRIPT"), std::nullopt, 0};
    }
    return builtIn(request);
}

Reply RequestHandler::builtIn(const std::string& request)
{
    auto text = [](std::string s) { return Reply{std::move(s), std::nullopt, 0}; };
    if (startsWith(request, "KSM AUTH LDAP:"))
        return directoryLogin(request);
    if (startsWith(request, "KSM AUTH:"))
        return passwordLogin(request);
    if (request == "WHO ARE YOU?")
        return text("I am Kestrova server: " + settings_.versionText);
    if (startsWith(request, "GET CLIENT ALIVE TIMEOUT"))
        return text("CLIENT ALIVE TIMEOUT" + SEP + std::to_string(settings_.aliveTimeout));
    if (startsWith(request, "KSM SESSION CLOSED:"))
        return text("ok");
    for (auto area : {answerDirectory, answerTape, answerFiles, answerRules, answerTasks, answerRecords,
                      answerStorages, answerReports, answerMisc})
        if (Answer answer = area(request, settings_))
            return *answer;
    // Never echo the request: it carries the password.
    return text("INTERNAL SERVER ERROR: UNKNOWN REQUEST");
}

Reply RequestHandler::passwordLogin(const std::string& request)
{
    const std::vector<std::string> f = splitFields(request.substr(std::string("KSM AUTH:").size()));
    const std::string user = f[0];
    const std::string password = f.size() > 1 ? f[1] : std::string();
    const CatalogueAccess& c = settings_.catalogue;
    std::string refusal;
    const bool ok = f.size() == 2 && c.passwordLogin(user, password, &refusal);
    c.recordLogin(user, ok);
    // The text after the keyword is the catalogue's reason ("role ... is not permitted to log
    // in" for a user without a role); it never holds the password.
    if (!ok)
        return Reply{"KSM AUTH WRONG" + (refusal.empty() ? std::string() : ":" + refusal), std::nullopt, 0};
    // The fields follow the keyword directly.
    return Reply{"KSM AUTH OK" + c.host + ":" + c.port + ":" + c.dbName + ":" + c.superUser, std::nullopt, 0};
}

Reply RequestHandler::directoryLogin(const std::string& request)
{
    const std::vector<std::string> f = splitFields(request.substr(std::string("KSM AUTH LDAP:").size()));
    std::ifstream accounts(settings_.ldapAccounts);
    if (settings_.ldapAccounts.empty() || !accounts)
        return Reply{std::string("KSM LDAP SERVER DOESNT OPEN: no directory server configured"), std::nullopt,
                     0};
    if (f.size() == 3) {
        if (std::optional<std::string> user = directoryAccount(settings_.ldapAccounts, f[0], f[1], f[2])) {
            const CatalogueAccess& c = settings_.catalogue;
            c.recordLogin(*user, true);
            return Reply{"KSM AUTH LDAP OK" + c.host + ":" + c.port + ":" + c.dbName + ":" + *user + ":" +
                             f[0] + ":" + f[1],
                         std::nullopt, 0};
        }
    }
    return Reply{std::string("KSM AUTH LDAP WRONG:invalid credentials"), std::nullopt, 0};
}
