#pragma once
// Log destinations: where finished log lines go (standard streams, local and remote syslog,
// a rotating file, and an inert server destination), and the process-wide list of them that
// the logger configuration chooses.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using ks_unistring_t = std::string;

namespace KsDestination {

// Base of every destination; write_log and flush_log serialise on the destination's own mutex.
class KsLogger
{
public:
    explicit KsLogger(std::uint8_t code) : code(code) {}
    virtual ~KsLogger() = default;
    KsLogger(const KsLogger&) = delete;
    KsLogger& operator=(const KsLogger&) = delete;

    int write_log(const ks_unistring_t& line);
    void flush_log();
    std::uint8_t getCode() const { return code; }

protected:
    virtual int write_log_impl(const ks_unistring_t& line) = 0;
    virtual void flush_log_impl() {}

private:
    std::mutex mutex;
    const std::uint8_t code;
};

enum Code : std::uint8_t {
    StdoutCode = 0,
    StderrCode = 1,
    SyslogCode = 2,
    RemoteSyslogCode = 3,
    ServerCode = 4,
    FileCode = 5
};

class StdoutLogger : public KsLogger
{
public:
    StdoutLogger() : KsLogger(StdoutCode) {}

protected:
    int write_log_impl(const ks_unistring_t& line) override;
};

class StderrLogger : public KsLogger
{
public:
    StderrLogger() : KsLogger(StderrCode) {}

protected:
    int write_log_impl(const ks_unistring_t& line) override;
};

// The local syslog, through a process-wide logger created at the first line after a rebuild.
class SyslogLogger : public KsLogger
{
public:
    SyslogLogger() : KsLogger(SyslogCode) {}

protected:
    int write_log_impl(const ks_unistring_t& line) override;
};

// A remote syslog server over TCP or UDP; lines are sent as "<node> Kestrova <line>".
class RemoteSyslogLogger : public KsLogger
{
public:
    RemoteSyslogLogger() : KsLogger(RemoteSyslogCode) {}

protected:
    int write_log_impl(const ks_unistring_t& line) override;
};

// Takes part in the destination set but sends nothing.
class ServerLogger : public KsLogger
{
public:
    ServerLogger() : KsLogger(ServerCode) {}

protected:
    int write_log_impl(const ks_unistring_t& line) override;

private:
    std::string buffer;
};

// Appends to a file, opened and closed per line, rotating it when it grows past the limit.
class FileLogger : public KsLogger
{
public:
    explicit FileLogger(const std::string& path) : KsLogger(FileCode), path(path) {}
    const std::string& getPath() const { return path; }

protected:
    int write_log_impl(const ks_unistring_t& line) override;

private:
    int rotate();
    std::string path;
};

} // namespace KsDestination

namespace ks_logger {

using DestinationList = std::vector<std::shared_ptr<KsDestination::KsLogger>>;

// Chosen by the logger configuration; changed only by rebuildDestinations.
extern DestinationList globalDestinations;

// The installation's log file, under the installation root.
std::string defaultLogFilePath();
std::shared_ptr<KsDestination::KsLogger> createDestination(std::uint8_t code);
// Called with configMutex held, after the settings changed.
void rebuildDestinations();
// Drops the process-wide syslog loggers (also done by every rebuild).
void resetSyslogLoggers();

} // namespace ks_logger
