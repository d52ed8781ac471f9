#pragma once
// The logger configuration file (etc/ks_logger.config under the installation root): loading,
// saving with its comment lines, and the defaults.
#include "ks_log_levels.h"

#include <cstdint>
#include <string>

namespace ks_logger {

std::string loggerConfigPath();

// Reads and applies the file; false (with a warning on stderr) when it cannot be opened.
// Required keys that are missing are filled with their defaults in the file; the rest is kept.
bool loadConfig();
void saveConfig(int level, std::uint64_t sizeMb, std::uint64_t rotations, bool logLocally,
                KsLogDeliveryType type, const std::string& host, int port, KsSyslogConnection connection);
void setDefaultConfig(int level, std::uint64_t sizeMb, std::uint64_t rotations);

} // namespace ks_logger
