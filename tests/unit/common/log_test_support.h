#pragma once
// Shared fixtures of the logger tests: a destination that records lines, file helpers and a
// reset of the process-wide logger state.
#include "ks_log_destinations.h"
#include "ks_log_levels.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace logtest {

// Records every line it is given; the code decides whether lines are coloured.
class RecordingLogger : public KsDestination::KsLogger
{
public:
    explicit RecordingLogger(std::uint8_t code = KsDestination::ServerCode, std::string name = "",
                             std::shared_ptr<std::vector<std::string>> journal = nullptr)
        : KsLogger(code), name(std::move(name)), journal(std::move(journal))
    {
    }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> lock(m);
        return recorded;
    }

protected:
    int write_log_impl(const ks_unistring_t& line) override
    {
        std::lock_guard<std::mutex> lock(m);
        recorded.push_back(line);
        if (journal)
            journal->push_back(name);
        return 0;
    }

private:
    std::mutex m;
    std::vector<std::string> recorded;
    std::string name;
    std::shared_ptr<std::vector<std::string>> journal;
};

// Logger settings and switches as at program start, with the configuration marked loaded
// and the given global destinations.
inline void resetLogger(const ks_logger::DestinationList& globals = {})
{
    using namespace ks_logger;
    std::lock_guard<std::recursive_mutex> lock(configMutex);
    configPending = false;
    levelMask = 7;
    loggingEnabled = true;
    maxFileBytes = 1048576;
    maxRotations = 10;
    logLocally = true;
    deliveryType = KsLogDeliveryType::Local;
    setSyslogHost("");
    syslogPort = 0;
    syslogConnection = KsSyslogConnection::TCP;
    globalDestinations = globals;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

} // namespace logtest
