#pragma once
// The logger's vocabulary of levels and the process-wide switches and settings that the log
// stream, the destinations, the configuration and the queue coordinate through.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace ks_log_levels {
// Bit flags and cumulative masks; any integer is a valid level value.
enum KsLogLevel : int {
    Error = 0x1,
    Warning = 0x2,
    Info = 0x4,
    Debug = 0x8,
    Debug1 = 0x10,
    Debug2 = 0x20,
    Debug3 = 0x40,
    Debug4 = 0x80,
    FuncBase = 0x100,
    FuncDetail = 0x200,
    FuncCycle = 0x400,
    FuncAny = 0x800,
    Measure = 0x10000,
    SqlReq = 0x20000,
    ErrorMask = 0x1,
    WarningMask = 0x3,
    InfoMask = 0x7,
    DebugMask = 0xf,
    Debug1Mask = 0x1f,
    Debug2Mask = 0x3f,
    Debug3Mask = 0x7f,
    Debug4Mask = 0xff,
    FuncAll = 0xf00,
};
} // namespace ks_log_levels
// Used as KsLogLevel::Warning; the enumerators stay out of the global namespace.
using ks_log_levels::KsLogLevel;

namespace ks_logger {

// Where lines go besides the local file.
enum class KsLogDeliveryType : std::uint8_t {
    Local = 1,
    LocalSysLog = 2,
    RemoteSysLog = 3,
    RemoteServer = 4
};
enum class KsSyslogConnection : std::uint8_t { TCP = 1, UDP = 2 };

// Level functions.
std::string levelName(int value);
bool levelFromName(const std::string& name, int& value);
int normaliseLevel(int value);
void nextLevel(int& value);
int firstLevel();
int levelEnd();
int levelOrEnd(int value);
int levelFromNumber(int number);

// Texts of the two enumerations; the list texts join the valid values' texts with ", ".
std::string deliveryTypeToString(KsLogDeliveryType value);
bool deliveryTypeFromString(const std::string& text, KsLogDeliveryType& value);
std::string deliveryTypeList();
std::string syslogConnectionToString(KsSyslogConnection value);
bool syslogConnectionFromString(const std::string& text, KsSyslogConnection& value);
std::string syslogConnectionList();

// Process-wide switches.
extern std::atomic<int> levelMask; // written under configMutex, read without it
extern std::atomic<bool> loggingEnabled;
extern std::atomic<bool> configPending;
extern std::recursive_mutex configMutex;
extern std::atomic<bool> useQueue;
extern std::atomic<int> activeWriters;

// Logger settings, written under configMutex. Atomic because the destinations read them
// from writing threads that do not take configMutex.
extern std::atomic<std::uint64_t> maxFileBytes;
extern std::atomic<std::uint64_t> maxRotations;
extern std::atomic<bool> logLocally;
extern std::atomic<KsLogDeliveryType> deliveryType;
extern std::atomic<int> syslogPort;
extern std::atomic<KsSyslogConnection> syslogConnection;
// The host is a string: read and written through these, under a lock of its own.
std::string syslogHost();
void setSyslogHost(const std::string& host);

} // namespace ks_logger
