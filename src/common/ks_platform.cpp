#include "ks_platform.h"

#include "ks_log_stream.h"
#include "ks_process.h"
#include "ks_text_helpers.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <iomanip>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace ks_utils_common {

namespace {

auto single_quoted(const std::string& text)
{
    return std::quoted(text, '\'', '\\');
}

bool lookup_user(const std::string& user, passwd& entry, std::vector<char>& buffer)
{
    buffer.assign(16384, '\0');
    passwd* found = nullptr;
    return getpwnam_r(user.c_str(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr;
}

bool lookup_group(const std::string& group, struct group& entry, std::vector<char>& buffer)
{
    buffer.assign(65536, '\0');
    struct group* found = nullptr;
    return getgrnam_r(group.c_str(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr;
}

} // namespace

bool get_hw_platform(std::string& output)
{
    const std::string command = "dmidecode -t system|grep 'Manufacturer\\|Product'";
    if (execute_command(command, output) == 0)
        return true;
    KsLog(KsLogLevel::Error) << "bool ks_utils_common::get_hw_platform(std::__cxx11::string&)"
                             << ": the following command produced an error: " << command << "\n";
    KsLog(KsLogLevel::Error) << "command output: " << output;
    return false;
}

std::string get_loginname()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    const int rc = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
    if (found == nullptr) {
        KsLog(KsLogLevel::Error) << "std::__cxx11::string ks_utils_common::get_loginname()"
                                 << ": failed to get user login name: " << std::strerror(rc != 0 ? rc : errno)
                                 << std::endl;
        return std::string();
    }
    return entry.pw_name;
}

bool user_exists_in_group(const std::string& user, const std::string& group)
{
    static const char* const function =
        "bool ks_utils_common::user_exists_in_group(const string&, const string&)";
    passwd user_entry{};
    std::vector<char> user_buffer;
    if (!lookup_user(user, user_entry, user_buffer)) {
        KsLog(KsLogLevel::Error) << function << ": User " << single_quoted(user) << " not found" << std::endl;
        return false;
    }
    struct group group_entry
    {
    };
    std::vector<char> group_buffer;
    if (!lookup_group(group, group_entry, group_buffer)) {
        KsLog(KsLogLevel::Error) << function << ": Group " << single_quoted(group) << " not found"
                                 << std::endl;
        return false;
    }
    if (user_entry.pw_gid == group_entry.gr_gid)
        return true;
    int count = 0;
    getgrouplist(user.c_str(), user_entry.pw_gid, nullptr, &count);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 1)));
    int size = static_cast<int>(groups.size());
    if (getgrouplist(user.c_str(), user_entry.pw_gid, groups.data(), &size) < 0) {
        KsLog(KsLogLevel::Error) << function << ": Failed to get groups for user " << single_quoted(user)
                                 << std::endl;
        return false;
    }
    groups.resize(static_cast<std::size_t>(size));
    return std::find(groups.begin(), groups.end(), group_entry.gr_gid) != groups.end();
}

namespace hosts {

boost::optional<std::vector<std::string>> get_aliases_by_host(const std::string& host)
{
    return get_aliases_from_file("/etc/hosts", host);
}

boost::optional<std::vector<std::string>> get_aliases_from_file(const std::string& path,
                                                                const std::string& host)
{
    static const char* const function = "boost::optional<std::vector<std::__cxx11::basic_string<char> > > "
                                        "ks_utils_common::hosts::get_aliases_by_host(const string&)";
    try {
        std::ifstream in(path);
        if (!in.is_open()) {
            const int err = errno;
            KsLog(KsLogLevel::Error) << function << " : Could not open file: " << single_quoted(path)
                                     << ", reason : " << kestrova_common::error_text(err) << std::endl;
            return boost::none;
        }
        std::vector<std::string> aliases;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] == '#')
                continue;
            const auto hash = line.find('#');
            if (hash != std::string::npos)
                line.erase(hash);
            boost::algorithm::trim(line);
            if (line.empty())
                continue;
            std::vector<std::string> pieces;
            boost::algorithm::split(pieces, line,
                                    [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
            if (pieces.size() < 2 || std::find(pieces.begin() + 1, pieces.end(), host) == pieces.end())
                continue;
            for (auto it = pieces.begin() + 1; it != pieces.end(); ++it)
                if (*it != host)
                    aliases.push_back(*it);
        }
        return aliases;
    } catch (const std::exception& e) {
        KsLog(KsLogLevel::Error) << function << " : " << e.what() << std::endl;
        return boost::none;
    }
}

bool host_has_any_alias(const std::string& host, const std::unordered_set<std::string>& names)
{
    try {
        const auto aliases = get_aliases_by_host(host);
        if (!aliases)
            return false;
        return std::any_of(aliases->begin(), aliases->end(),
                           [&names](const std::string& alias) { return names.count(alias) != 0; });
    } catch (...) {
        return false;
    }
}

bool host_has_alias(const std::string& host, const std::string& alias)
{
    try {
        const auto aliases = get_aliases_by_host(host);
        if (!aliases)
            return false;
        return std::find(aliases->begin(), aliases->end(), alias) != aliases->end();
    } catch (...) {
        return false;
    }
}

} // namespace hosts

std::string get_env(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::string(value) : std::string();
}

void set_env(const std::string& name, const std::string& value, bool overwrite)
{
    if (setenv(name.c_str(), value.c_str(), overwrite ? 1 : 0) != 0)
        throw std::runtime_error("environment variable \"" + name + "\" set failure");
}

void unset_env(const std::string& name)
{
    if (unsetenv(name.c_str()) != 0)
        throw std::runtime_error("environment variable \"" + name + "\" unset failure");
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const std::string& name, const std::string& value)
    : name(name)
{
    set_env(name, value, true);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    try {
        unset_env(name);
    } catch (...) {
    }
}

} // namespace ks_utils_common
