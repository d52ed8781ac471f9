#pragma once
// The installation's catalogue connection configuration (<root>/etc/config.file: "key value"
// lines) and the keyword=value connection strings made from it.
#include <memory>
#include <string>
#include <unordered_map>

// The connection record handed out with a connection string.
struct ks_auth
{
    ks_auth(std::string host, std::string port, std::string dbname, std::string db_user)
        : host(std::move(host)), port(std::move(port)), dbname(std::move(dbname)), db_user(std::move(db_user))
    {
    }

    std::string primary_server;
    std::string secondary_server;
    std::string user;
    std::string password;
    bool flag = false;
    std::string host;
    std::string port;
    std::string dbname;
    std::string db_user;
};

namespace kestrova_common {

enum connection_key {
    primary_server = 0,
    secondary_server = 1,
    dbname = 2,
    user = 3,
    password = 4,
    host = 5,
    sslmode = 6,
    sslrootcert = 7,
    sslcert = 8,
    sslkey = 9,
    port = 10,
};

struct connection_param
{
    std::string key; // the line prefix, with its trailing blank
    std::string value;
    bool required;
};

using connection_config = std::unordered_map<connection_key, connection_param>;

std::string connection_config_path();
connection_config default_connection_config();
// Throws ks_config::WrongConfigException when the file cannot be opened or lacks a required key.
connection_config read_connection_config();
std::string ssl_connection_options(const connection_config& config);
std::string make_connection_string(const connection_config& config);
std::string get_connection_string();
std::string get_connection_string(const std::string& user, const std::string& password);
std::string get_connection_string(std::shared_ptr<ks_auth>& auth);

} // namespace kestrova_common
