#pragma once
// Questions to the operating system about the machine and its accounts: hardware platform,
// login name, group membership, /etc/hosts aliases, and the process environment.
#include <boost/optional.hpp>

#include <string>
#include <unordered_set>
#include <vector>

namespace ks_utils_common {

// Appends the manufacturer and product lines of dmidecode to output.
bool get_hw_platform(std::string& output);
std::string get_loginname();
bool user_exists_in_group(const std::string& user, const std::string& group);

namespace hosts {
// The names that /etc/hosts gives besides host on the lines naming host; none when it can't be read.
boost::optional<std::vector<std::string>> get_aliases_by_host(const std::string& host);
// The same, read from a hosts file of the given path.
boost::optional<std::vector<std::string>> get_aliases_from_file(const std::string& path,
                                                                const std::string& host);
bool host_has_any_alias(const std::string& host, const std::unordered_set<std::string>& names);
bool host_has_alias(const std::string& host, const std::string& alias);
} // namespace hosts

std::string get_env(const std::string& name);
// Throw std::runtime_error on failure.
void set_env(const std::string& name, const std::string& value, bool overwrite = true);
void unset_env(const std::string& name);

// Sets an environment variable for the lifetime of the object and removes it at the end (the
// earlier value, if any, is not restored).
class ScopedEnvironmentVariable
{
public:
    explicit ScopedEnvironmentVariable(const std::string& name, const std::string& value = std::string());
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;
    std::string get_name() const { return name; }

private:
    std::string name;
};

} // namespace ks_utils_common
