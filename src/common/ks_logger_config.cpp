#include "ks_logger_config.h"

#include "ks_config.h"
#include "ks_enum_texts.h"
#include "ks_install_root.h"
#include "ks_log_destinations.h"
#include "ks_validators.h"

#include <boost/algorithm/string/trim.hpp>
#include <cstdlib>
#include <iostream>
#include <locale>

namespace ks_logger {

namespace {

const std::uint64_t kMebibyte = 1048576;

// strtoull's reading: leading blanks, optional sign, digits up to the first non-digit.
std::uint64_t toUnsigned(const std::string& text)
{
    return std::strtoull(text.c_str(), nullptr, 10);
}

bool allDigits(const std::string& text)
{
    for (unsigned char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string loggerConfigPath()
{
    return kestrova_common::install_root() + "/etc/ks_logger.config";
}

bool loadConfig()
{
    std::lock_guard<std::recursive_mutex> lock(configMutex);
    const std::string path = loggerConfigPath();
    ks_config::ConfigFile file;
    try {
        file = ks_config::ConfigFile(path);
    } catch (const ks_config::WrongConfigException& e) {
        std::cerr << "Warning: KsLogStream config file is absent: " << e.what() << std::endl;
        return false;
    }

    // A missing required key gets its default written into the file; the administrator's
    // other lines stay as they are.
    const std::pair<const char*, const char*> required[] = {
        {"log_level", "Info"}, {"log_file_max_size", "1"}, {"log_file_max_rotate", "10"}};
    bool filled = false;
    for (const auto& key : required) {
        if (!file.has_variable(key.first)) {
            std::cerr << "Warning: KsLogStream config variable is absent: " << key.first << std::endl;
            file.set_variable(key.first, key.second);
            filled = true;
        }
    }

    int level = KsLogLevel::Info;
    levelFromName(boost::algorithm::trim_copy(file.get_variable("log_level"), std::locale::classic()), level);
    levelMask = normaliseLevel(level);
    maxFileBytes = toUnsigned(file.get_variable("log_file_max_size")) * kMebibyte;
    maxRotations = toUnsigned(file.get_variable("log_file_max_rotate"));

    if (file.has_variable("log_locally"))
        logLocally = kestrova_common::string_is_true(file.get_variable("log_locally"));
    KsLogDeliveryType type;
    if (file.has_variable("type") && deliveryTypeFromString(file.get_variable("type"), type))
        deliveryType = type;
    if (file.has_variable("syslog_host")) {
        const std::string host = file.get_variable("syslog_host");
        if (ks_utils_common::is_valid_hostname(host) || ks_utils_common::is_ip_address(host))
            setSyslogHost(host);
    }
    if (file.has_variable("syslog_port")) {
        // An empty value or one beyond the port range is ignored like any other bad value.
        const std::string port = file.get_variable("syslog_port");
        if (!port.empty() && port.size() <= 5 && allDigits(port) && std::stoi(port) <= 65535)
            syslogPort = std::stoi(port);
    }
    KsSyslogConnection connection;
    if (file.has_variable("syslog_connection_type") &&
        syslogConnectionFromString(file.get_variable("syslog_connection_type"), connection))
        syslogConnection = connection;

    if (filled)
        file.save(path);
    rebuildDestinations();
    return true;
}

void saveConfig(int level, std::uint64_t sizeMb, std::uint64_t rotations, bool locally,
                KsLogDeliveryType type, const std::string& host, int port, KsSyslogConnection connection)
{
    std::lock_guard<std::recursive_mutex> lock(configMutex);
    levelMask = normaliseLevel(level);
    maxFileBytes = sizeMb * kMebibyte;
    maxRotations = rotations;
    logLocally = locally;
    deliveryType = type;
    setSyslogHost(host);
    syslogPort = port;
    syslogConnection = connection;

    ks_config::ConfigFile file;
    file.add_comment("Logging level: Error, Warning, Info, Debug, Debug1, Debug2, Debug3, Debug4");
    file.set_variable("log_level", levelName(level));
    file.add_comment("Maximum size of log file in Mb");
    file.set_variable("log_file_max_size", std::to_string(sizeMb));
    file.add_comment("Number of stored log file rotations, log file itself is not included");
    file.set_variable("log_file_max_rotate", std::to_string(rotations));
    file.add_comment("Indicates if local logging is required: true, false");
    file.set_variable("log_locally", kestrova_common::bool_to_string(locally));
    file.add_comment("Where logs are delivered: " + deliveryTypeList());
    file.set_variable("type", deliveryTypeToString(type));
    file.add_comment("Remote syslog server host name or IP.");
    file.set_variable("syslog_host", host);
    file.add_comment("Remote syslog server port.");
    file.set_variable("syslog_port", std::to_string(port));
    file.add_comment("Type of connection to remote syslog server: " + syslogConnectionList());
    file.set_variable("syslog_connection_type", syslogConnectionToString(connection));
    file.save(loggerConfigPath());

    rebuildDestinations();
}

void setDefaultConfig(int level, std::uint64_t sizeMb, std::uint64_t rotations)
{
    std::lock_guard<std::recursive_mutex> lock(configMutex);
    saveConfig(level, sizeMb, rotations, true, KsLogDeliveryType::Local, "", 0, KsSyslogConnection::TCP);
}

} // namespace ks_logger
