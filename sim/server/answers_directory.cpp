#include "answers.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

// A file that lies beside the accounts file.
std::string besideAccounts(const ServerSettings& settings, const std::string& name)
{
    const std::size_t slash = settings.ldapAccounts.rfind('/');
    return (slash == std::string::npos ? std::string() : settings.ldapAccounts.substr(0, slash + 1)) + name;
}

std::vector<std::string> fileLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

Reply text(std::string s)
{
    return Reply{std::move(s), std::nullopt, 0};
}

// "KSM AUTH LDAP TEST:" user, session password, then the eleven configuration values: domain
// type, domain, bind user, bind password, protocol, address, port, two certificates, two bases.
Reply testConnection(const std::string& request, const ServerSettings& settings)
{
    const std::vector<std::string> f = splitFields(request.substr(std::string("KSM AUTH LDAP TEST:").size()));
    if (f.size() < 13)
        return text("KSM AUTH LDAP WRONG:bad request");
    const std::string& address = f[7];
    for (const std::string& unreachable : fileLines(besideAccounts(settings, "ldap-unreachable")))
        if (unreachable == address)
            return text("KSM LDAP SERVER DOESNT OPEN: " + address);
    std::ifstream accounts(settings.ldapAccounts);
    if (settings.ldapAccounts.empty() || !accounts)
        return text("KSM LDAP SERVER DOESNT OPEN: no directory server configured");
    if (directoryAccount(settings.ldapAccounts, f[3], f[4], f[5]))
        return text("KSM AUTH LDAP TEST OK");
    return text("KSM AUTH LDAP WRONG:invalid credentials");
}

Reply groups(const ServerSettings& settings)
{
    std::string reply = "KSM GROUPS LDAP:";
    bool first = true;
    for (const std::string& group : fileLines(besideAccounts(settings, "ldap-groups"))) {
        if (!first)
            reply += ':';
        reply += group;
        first = false;
    }
    return text(reply);
}

} // namespace

std::optional<std::string> directoryAccount(const std::string& accountsFile, const std::string& domain,
                                            const std::string& user, const std::string& password)
{
    std::ifstream accounts(accountsFile);
    for (std::string line; std::getline(accounts, line);) {
        std::vector<std::string> a;
        std::istringstream in(line);
        for (std::string part; std::getline(in, part, '\t');)
            a.push_back(part);
        if (a.size() == 4 && a[0] == domain && a[1] == user && a[2] == password)
            return a[3];
    }
    return std::nullopt;
}

Answer answerDirectory(const std::string& request, const ServerSettings& settings)
{
    if (startsWith(request, "KSM AUTH LDAP TEST:"))
        return testConnection(request, settings);
    if (startsWith(request, "KSM GET GROUPS LDAP"))
        return groups(settings);
    return std::nullopt;
}
