#include "ks_log_destinations.h"

#include "ks_install_root.h"
#include "ks_log_levels.h"

#include <spdlog/sinks/syslog_sink.h>
#include <spdlog/sinks/tcp_sink.h>
#include <spdlog/sinks/udp_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sys/utsname.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Process-wide syslog loggers, used under the owning destination's mutex and reset by rebuilds.
std::mutex syslogStateMutex;
std::shared_ptr<spdlog::logger> localSyslogLogger;
const std::string localSyslogName = "Kestrova_SysLog";
std::shared_ptr<spdlog::logger> remoteSyslogLogger;
std::string remoteSyslogName = "Kestrova_RSysLog";
const std::string remoteTag = "Kestrova";
const std::string syslogPattern = "%n %v";

std::string nodeName()
{
    utsname info{};
    if (uname(&info) != 0)
        return remoteSyslogName;
    return info.nodename;
}

std::string regexEscape(const std::string& text)
{
    static const std::string special = R"(\^$.|?*+()[]{}-/)";
    std::string out;
    for (char c : text) {
        if (special.find(c) != std::string::npos)
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace

namespace KsDestination {

int KsLogger::write_log(const ks_unistring_t& line)
{
    std::lock_guard<std::mutex> lock(mutex);
    return write_log_impl(line);
}

void KsLogger::flush_log()
{
    std::lock_guard<std::mutex> lock(mutex);
    flush_log_impl();
}

int StdoutLogger::write_log_impl(const ks_unistring_t& line)
{
    std::cout << line;
    return 0;
}

int StderrLogger::write_log_impl(const ks_unistring_t& line)
{
    std::cerr << line;
    return 0;
}

int SyslogLogger::write_log_impl(const ks_unistring_t& line)
{
    try {
        std::lock_guard<std::mutex> lock(syslogStateMutex);
        if (!localSyslogLogger) {
            auto logger = spdlog::syslog_logger_mt(localSyslogName, "", 0, LOG_USER, false);
            logger->set_level(spdlog::level::info);
            logger->set_pattern(syslogPattern, spdlog::pattern_time_type::local);
            logger->set_error_handler([](const std::string& msg) {
                std::cerr << "SyslogLogger got spdlog exception: " << msg << std::endl;
            });
            localSyslogLogger = logger;
        }
        localSyslogLogger->log(spdlog::level::info, spdlog::string_view_t(line));
    } catch (const spdlog::spdlog_ex& e) {
        std::cerr << "SyslogLogger got spdlog exception: " << e.what() << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "SyslogLogger got exception: " << e.what() << std::endl;
    }
    return 0;
}

int RemoteSyslogLogger::write_log_impl(const ks_unistring_t& line)
{
    try {
        std::lock_guard<std::mutex> lock(syslogStateMutex);
        if (!remoteSyslogLogger) {
            const std::string name = nodeName();
            const std::string host = ks_logger::syslogHost();
            const int port = ks_logger::syslogPort;
            spdlog::sink_ptr sink;
            if (ks_logger::syslogConnection == ks_logger::KsSyslogConnection::UDP)
                sink = std::make_shared<spdlog::sinks::udp_sink_mt>(
                    spdlog::sinks::udp_sink_config(host, static_cast<std::uint16_t>(port)));
            else
                sink =
                    std::make_shared<spdlog::sinks::tcp_sink_mt>(spdlog::sinks::tcp_sink_config(host, port));
            auto logger = std::make_shared<spdlog::logger>(name, sink);
            logger->set_level(spdlog::level::info);
            logger->set_pattern(syslogPattern, spdlog::pattern_time_type::local);
            logger->set_error_handler([](const std::string& msg) {
                std::cerr << "RemoteSyslogLogger got spdlog exception: " << msg << std::endl;
            });
            spdlog::drop(name);
            spdlog::register_logger(logger);
            remoteSyslogName = name;
            remoteSyslogLogger = logger;
        }
        remoteSyslogLogger->info("{} {}", remoteTag, line);
    } catch (const spdlog::spdlog_ex& e) {
        std::cerr << "RemoteSyslogLogger got spdlog exception: " << e.what() << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "RemoteSyslogLogger got exception: " << e.what() << std::endl;
    }
    return 0;
}

int ServerLogger::write_log_impl(const ks_unistring_t&)
{
    return 0;
}

int FileLogger::write_log_impl(const ks_unistring_t& line)
{
    std::error_code ec;
    if (fs::exists(path, ec)) {
        const auto size = fs::file_size(path, ec);
        if (!ec && size > ks_logger::maxFileBytes.load()) {
            const int rc = rotate();
            if (rc != 0)
                return rc;
        }
    }
    std::ofstream out(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!out.is_open())
        return 1;
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.close();
    return 0;
}

int FileLogger::rotate()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    const std::string stamp = std::to_string(tm.tm_year + 1900) + "-" + std::to_string(tm.tm_mon + 1) + "-" +
                              std::to_string(tm.tm_mday) + "H" + std::to_string(tm.tm_hour) + "-" +
                              std::to_string(tm.tm_min) + "-" + std::to_string(tm.tm_sec);
    // A second rotation within the same second gets a counter, so no earlier rotation is lost.
    std::string rotated = path + "." + stamp;
    std::error_code ec;
    for (int n = 1; fs::exists(rotated, ec); ++n)
        rotated = path + "." + stamp + "." + std::to_string(n);

    fs::rename(path, rotated, ec);
    if (ec)
        return ec.value() != 0 ? ec.value() : 1;

    const fs::path self(path);
    const fs::path dir = self.has_parent_path() ? self.parent_path() : fs::path(".");
    const std::regex pattern(regexEscape(self.filename().string()) +
                                 "\\.[0-9]+\\-[0-9]+\\-[0-9]+H[0-9]+\\-[0-9]+\\-[0-9]+(\\.[0-9]+)?",
                             std::regex::ECMAScript);
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entry_ec;
        if (!it->is_regular_file(entry_ec))
            continue;
        if (!std::regex_match(it->path().filename().string(), pattern))
            continue;
        const auto time = it->last_write_time(entry_ec);
        if (!entry_ec)
            found.emplace_back(time, it->path());
    }
    const std::uint64_t keep = ks_logger::maxRotations.load();
    if (found.size() > keep) {
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const size_t drop = found.size() - static_cast<size_t>(keep);
        for (size_t i = 0; i < drop; ++i) {
            std::error_code rm_ec;
            fs::remove(found[i].second, rm_ec);
        }
    }
    return 0;
}

} // namespace KsDestination

namespace ks_logger {

DestinationList globalDestinations;

std::string defaultLogFilePath()
{
    return kestrova_common::install_root() + "/log/Kestrova.log";
}

std::shared_ptr<KsDestination::KsLogger> createDestination(std::uint8_t code)
{
    using namespace KsDestination;
    switch (code) {
    case StderrCode:
        return std::make_shared<StderrLogger>();
    case SyslogCode:
        return std::make_shared<SyslogLogger>();
    case RemoteSyslogCode:
        return std::make_shared<RemoteSyslogLogger>();
    case ServerCode:
        return std::make_shared<ServerLogger>();
    case FileCode:
        return std::make_shared<FileLogger>(defaultLogFilePath());
    default:
        return std::make_shared<StdoutLogger>();
    }
}

void resetSyslogLoggers()
{
    std::lock_guard<std::mutex> lock(syslogStateMutex);
    spdlog::drop(localSyslogName);
    localSyslogLogger.reset();
    spdlog::drop(remoteSyslogName);
    remoteSyslogLogger.reset();
}

void rebuildDestinations()
{
    loggingEnabled = false;
    for (int waits = 0; activeWriters.load() != 0; ++waits) {
        if (waits == 30) {
            // Writers stuck (e.g. a hanging remote connection): keep the old list, log on.
            loggingEnabled = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    resetSyslogLoggers();

    std::set<std::uint8_t> wanted;
    if (logLocally)
        wanted.insert(KsDestination::FileCode);
    switch (deliveryType.load()) {
    case KsLogDeliveryType::Local:
        wanted.insert(KsDestination::FileCode);
        break;
    case KsLogDeliveryType::LocalSysLog:
        wanted.insert(KsDestination::SyslogCode);
        break;
    case KsLogDeliveryType::RemoteSysLog:
        wanted.insert(KsDestination::RemoteSyslogCode);
        break;
    case KsLogDeliveryType::RemoteServer:
        wanted.insert(KsDestination::ServerCode);
        break;
    }

    globalDestinations.erase(std::remove_if(globalDestinations.begin(), globalDestinations.end(),
                                            [&](const auto& d) { return wanted.count(d->getCode()) == 0; }),
                             globalDestinations.end());
    for (std::uint8_t code : wanted) {
        const bool present = std::any_of(globalDestinations.begin(), globalDestinations.end(),
                                         [&](const auto& d) { return d->getCode() == code; });
        if (!present)
            globalDestinations.push_back(createDestination(code));
    }
    loggingEnabled = true;
}

} // namespace ks_logger
