#include "ks_connection_config.h"

#include "ks_config.h"
#include "ks_host_identity.h"
#include "ks_install_root.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace kestrova_common {

namespace {

std::string single_quoted(const std::string& value)
{
    std::ostringstream text;
    text << std::quoted(value, '\'', '\\');
    return text.str();
}

} // namespace

std::string connection_config_path()
{
    return install_root() + "/etc/config.file";
}

connection_config default_connection_config()
{
    return connection_config{
        {primary_server, {"who-is-primary-server ", "", false}},
        {secondary_server, {"who-is-secondary-server ", "", false}},
        {dbname, {"dbname ", "", true}},
        {user, {"user ", "", true}},
        {password, {"password ", "", true}},
        {host, {"host ", "", true}},
        {sslmode, {"sslmode ", "", false}},
        {sslrootcert, {"sslrootcert ", "", false}},
        {sslcert, {"sslcert ", "", false}},
        {sslkey, {"sslkey ", "", false}},
        {port, {"port ", "", true}},
    };
}

connection_config read_connection_config()
{
    connection_config config = default_connection_config();
    const std::string path = connection_config_path();
    std::ifstream in(path);
    if (!in.is_open())
        throw ks_config::WrongConfigException("Can't open config file: " + path);
    std::string line;
    while (std::getline(in, line)) {
        boost::algorithm::replace_all(line, "\t", " ");
        boost::algorithm::trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        for (auto& entry : config) {
            if (!boost::algorithm::starts_with(line, entry.second.key))
                continue;
            std::string value = line.substr(entry.second.key.size());
            if (entry.first == password && boost::algorithm::starts_with(value, "crypted ")) {
                value.erase(0, 8);
                decrypt_string(value);
            }
            entry.second.value = value;
            break;
        }
    }
    for (const auto& entry : config)
        if (entry.second.required && entry.second.value.empty())
            throw ks_config::WrongConfigException("No " + entry.second.key + " in config file");
    return config;
}

std::string ssl_connection_options(const connection_config& config)
{
    const std::string& mode = config.at(sslmode).value;
    if (mode.empty())
        return std::string();
    std::string text = " sslmode=" + single_quoted(mode);
    const std::pair<connection_key, const char*> optional[] = {
        {sslrootcert, " sslrootcert="}, {sslcert, " sslcert="}, {sslkey, " sslkey="}};
    for (const auto& [key, label] : optional) {
        const std::string& value = config.at(key).value;
        if (!value.empty())
            text += label + single_quoted(value);
    }
    return text;
}

std::string make_connection_string(const connection_config& config)
{
    // Host and port are quoted like the other values, so a blank in them stays inside the value.
    return "dbname=" + single_quoted(config.at(dbname).value) +
           " user=" + single_quoted(config.at(user).value) +
           " password=" + single_quoted(config.at(password).value) +
           " host=" + single_quoted(config.at(host).value) + " port=" + single_quoted(config.at(port).value) +
           ssl_connection_options(config);
}

std::string get_connection_string()
{
    return make_connection_string(read_connection_config());
}

std::string get_connection_string(const std::string& user_name, const std::string& user_password)
{
    connection_config config = read_connection_config();
    config[password] = connection_param{"password ", user_password, true};
    config[user] = connection_param{"user ", user_name, true};
    return make_connection_string(config);
}

std::string get_connection_string(std::shared_ptr<ks_auth>& auth)
{
    const connection_config config = read_connection_config();
    auth = std::make_shared<ks_auth>(config.at(host).value, config.at(port).value, config.at(dbname).value,
                                     config.at(user).value);
    auth->user = config.at(user).value;
    auth->primary_server = config.at(primary_server).value;
    auth->secondary_server = config.at(secondary_server).value;
    auth->password = config.at(password).value;
    return make_connection_string(config);
}

} // namespace kestrova_common
