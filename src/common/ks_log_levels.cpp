#include "ks_log_levels.h"

#include <map>
#include <sstream>
#include <vector>

namespace ks_logger {

namespace {

// The names come from one text, paired in order with the values; the first name of a value
// wins, so 0x1 is "Error" and "ErrorMask" has no entry.
std::map<int, std::string> buildNameTable()
{
    const char* names = "Error, Warning, Info, Debug, Debug1, Debug2, Debug3, Debug4, FuncBase, FuncDetail, "
                        "FuncCycle, FuncAny, Measure, SqlReq, ErrorMask, WarningMask, InfoMask, DebugMask, "
                        "Debug1Mask, Debug2Mask, Debug3Mask, Debug4Mask, FuncAll";
    using namespace ks_log_levels;
    const int values[] = {Error,      Warning,    Info,       Debug,       Debug1,    Debug2,
                          Debug3,     Debug4,     FuncBase,   FuncDetail,  FuncCycle, FuncAny,
                          Measure,    SqlReq,     ErrorMask,  WarningMask, InfoMask,  DebugMask,
                          Debug1Mask, Debug2Mask, Debug3Mask, Debug4Mask,  FuncAll};
    std::map<int, std::string> table;
    std::istringstream in(names);
    std::string piece;
    size_t n = 0;
    while (in >> piece && n < sizeof(values) / sizeof(values[0])) {
        table.emplace(values[n++], piece.substr(0, piece.find(',')));
    }
    return table;
}

const std::map<int, std::string>& nameTable()
{
    static const std::map<int, std::string> table = buildNameTable();
    return table;
}

std::mutex& hostMutex()
{
    static std::mutex m;
    return m;
}

std::string& hostValue()
{
    static std::string host;
    return host;
}

} // namespace

std::string levelName(int value)
{
    const auto& table = nameTable();
    const auto it = table.find(value);
    return it == table.end() ? std::string("Unknown") : it->second;
}

bool levelFromName(const std::string& name, int& value)
{
    for (const auto& entry : nameTable()) {
        if (entry.second == name) {
            value = entry.first;
            return true;
        }
    }
    return false;
}

int normaliseLevel(int value)
{
    using namespace ks_log_levels;
    static const int singles[] = {Error,  Warning,  Info,       Debug,     Debug1,  Debug2,  Debug3,
                                  Debug4, FuncBase, FuncDetail, FuncCycle, FuncAny, Measure, SqlReq};
    bool single = false;
    for (int s : singles)
        single = single || s == value;
    if (!single)
        return value;
    static const int masks[] = {0x1, 0x3, 0x7, 0xf, 0x1f, 0x3f, 0x7f, 0xff, 0xf00};
    for (int m : masks)
        if (m & value)
            return m;
    return value;
}

void nextLevel(int& value)
{
    const auto& table = nameTable();
    const auto it = table.find(value);
    if (it == table.end())
        return;
    const auto next = std::next(it);
    value = next == table.end() ? value + 1 : next->first;
}

int firstLevel()
{
    const auto& table = nameTable();
    return table.empty() ? 0 : table.begin()->first;
}

int levelEnd()
{
    const auto& table = nameTable();
    return table.empty() ? 1 : table.rbegin()->first + 1;
}

int levelOrEnd(int value)
{
    return nameTable().count(value) ? value : levelEnd();
}

int levelFromNumber(int number)
{
    using namespace ks_log_levels;
    static const int masks[] = {ErrorMask,  WarningMask, InfoMask,   DebugMask, Debug1Mask,
                                Debug2Mask, Debug3Mask,  Debug4Mask, FuncAll};
    return number >= 1 && number <= 9 ? masks[number - 1] : 0;
}

std::string deliveryTypeToString(KsLogDeliveryType value)
{
    switch (value) {
    case KsLogDeliveryType::Local:
        return "Local";
    case KsLogDeliveryType::LocalSysLog:
        return "LocalSysLog";
    case KsLogDeliveryType::RemoteSysLog:
        return "RemoteSysLog";
    case KsLogDeliveryType::RemoteServer:
        return "RemoteServer";
    }
    return "UNKNOWN";
}

bool deliveryTypeFromString(const std::string& text, KsLogDeliveryType& value)
{
    for (int v = 1; v <= 4; ++v) {
        const auto candidate = static_cast<KsLogDeliveryType>(v);
        if (deliveryTypeToString(candidate) == text) {
            value = candidate;
            return true;
        }
    }
    return false;
}

std::string deliveryTypeList()
{
    std::string list;
    for (int v = 1; v <= 4; ++v)
        list += (v > 1 ? ", " : "") + deliveryTypeToString(static_cast<KsLogDeliveryType>(v));
    return list;
}

std::string syslogConnectionToString(KsSyslogConnection value)
{
    switch (value) {
    case KsSyslogConnection::TCP:
        return "TCP";
    case KsSyslogConnection::UDP:
        return "UDP";
    }
    return "UNKNOWN";
}

bool syslogConnectionFromString(const std::string& text, KsSyslogConnection& value)
{
    for (int v = 1; v <= 2; ++v) {
        const auto candidate = static_cast<KsSyslogConnection>(v);
        if (syslogConnectionToString(candidate) == text) {
            value = candidate;
            return true;
        }
    }
    return false;
}

std::string syslogConnectionList()
{
    return syslogConnectionToString(KsSyslogConnection::TCP) + ", " +
           syslogConnectionToString(KsSyslogConnection::UDP);
}

std::atomic<int> levelMask{7};
std::atomic<bool> loggingEnabled{true};
std::atomic<bool> configPending{true};
std::recursive_mutex configMutex;
std::atomic<bool> useQueue{false};
std::atomic<int> activeWriters{0};

std::atomic<std::uint64_t> maxFileBytes{1048576};
std::atomic<std::uint64_t> maxRotations{10};
std::atomic<bool> logLocally{true};
std::atomic<KsLogDeliveryType> deliveryType{KsLogDeliveryType::Local};
std::atomic<int> syslogPort{0};
std::atomic<KsSyslogConnection> syslogConnection{KsSyslogConnection::TCP};

std::string syslogHost()
{
    std::lock_guard<std::mutex> lock(hostMutex());
    return hostValue();
}

void setSyslogHost(const std::string& host)
{
    std::lock_guard<std::mutex> lock(hostMutex());
    hostValue() = host;
}

} // namespace ks_logger
