#include "ks_host_services.h"

#include "ks_install_root.h"
#include "ks_log_stream.h"
#include "ks_text_helpers.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iomanip>
#include <locale>
#include <sstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace kestrova_common {

namespace {

const char* const lock_file_format = "/tmp/Kestrova-server-%d-%d-%d";
constexpr int lock_file_buffer = 255;

} // namespace

std::string get_hostname()
{
    utsname name{};
    if (uname(&name) != 0)
        return std::string();
    return name.nodename;
}

std::string get_local_hostname()
{
    return get_hostname();
}

bool get_host_from_url(const std::string& url, std::pair<std::string, std::string>& out)
{
    const std::string lowered = boost::algorithm::to_lower_copy(url);
    std::size_t prefix = 0;
    if (boost::algorithm::starts_with(lowered, "https://"))
        prefix = 8;
    else if (boost::algorithm::starts_with(lowered, "http://"))
        prefix = 7;
    else
        return false;
    const std::size_t slash = lowered.find('/', prefix + 1);
    const std::string authority =
        lowered.substr(prefix, slash == std::string::npos ? std::string::npos : slash - prefix);
    out.second = authority.substr(0, authority.find(':'));
    return !out.second.empty();
}

bool check_service_availability(const std::string& url)
{
    static const char* const function = "bool kestrova_common::check_service_availability(const string&)";
    std::pair<std::string, std::string> parts;
    if (!get_host_from_url(url, parts)) {
        KsLog(KsLogLevel::Error) << function
                                 << ": unable to get hostname from url: " << std::quoted(url, '\'', '\\')
                                 << std::endl;
        return false;
    }
    boost::asio::io_context context;
    boost::asio::ip::tcp::resolver resolver(context);
    boost::system::error_code error;
    const auto results = resolver.resolve(parts.second, "0", error);
    if (error || results.empty()) {
        KsLog log(KsLogLevel::Error);
        log << function << ": unable to resolve host: " << std::quoted(parts.second, '\'', '\\');
        if (error)
            log << "; error msg = " << error.message();
        log << std::endl;
        return false;
    }
    return true;
}

bool resolve_host(const std::string& host, const std::string& service, bool verbose)
{
    try {
        boost::asio::io_context context;
        boost::asio::ip::tcp::resolver resolver(context);
        resolver.resolve(host, service);
        if (verbose)
            KsLog(KsLogLevel::Info) << "Resolving: " << host << " - ok" << std::endl;
        return true;
    } catch (const std::exception& e) {
        KsLog(KsLogLevel::Error) << "Can't resolve hostname: " << std::quoted(host) << "."
                                 << " You must define it in /etc/hosts or in DNS: " << e.what() << std::endl;
        return false;
    }
}

bool check_services(const std::vector<std::string>& services)
{
    const std::string host = get_local_hostname();
    std::string buffer;
    for (const auto& service : services) {
        buffer += "Check service " + service + "...";
        try {
            boost::asio::io_context context;
            boost::asio::ip::tcp::resolver resolver(context);
            resolver.resolve(host, service);
            buffer += " - [ ok ]";
            KsLog(KsLogLevel::Info) << buffer << std::endl;
            buffer.clear();
        } catch (const std::exception& e) {
            buffer += std::string("[ failed ] (") + e.what() + ")!\n";
            buffer += "Check /etc/services or run ks_init to make required records in it";
            KsLog(KsLogLevel::Error) << buffer << std::endl;
            return false;
        }
    }
    return true;
}

std::string server_lock_file_name(const version_triple& version, key_t key)
{
    char buffer[lock_file_buffer];
    std::snprintf(buffer, sizeof(buffer), lock_file_format, static_cast<int>(version.major),
                  static_cast<int>(version.minor), static_cast<int>(key));
    return buffer;
}

pid_t get_server_pid_from_lockfile()
{
    const key_t key = ftok(install_root().c_str(), 0);
    char name[lock_file_buffer];
    const int length =
        std::snprintf(name, sizeof(name), lock_file_format, static_cast<int>(program_version.major),
                      static_cast<int>(program_version.minor), static_cast<int>(key));
    if (length < 0) {
        KsLog(KsLogLevel::Error) << "get_server_pid_from_lockfile"
                                 << ": "
                                 << "server lock file path creation with"
                                 << " format "
                                 << "'" << lock_file_format << "'"
                                 << ", version " << version_to_string(program_version) << ", key '"
                                 << static_cast<int>(key) << "', buffer size '" << lock_file_buffer << "'"
                                 << " failed"
                                 << " (" << error_text(errno) << ")." << std::endl;
        return -1;
    }
    if (length >= lock_file_buffer)
        KsLog(KsLogLevel::Warning) << "get_server_pid_from_lockfile"
                                   << ": "
                                   << "server lock file path buffer overflow"
                                   << " (" << lock_file_buffer << " < " << (length + 1) << ")." << std::endl;

    const int fd = open(name, O_RDONLY);
    if (fd < 0)
        return -1;
    char bytes[11] = {};
    const ssize_t count = read(fd, bytes, 10);
    const int err = errno;
    close(fd);
    static const char* const function = "pid_t kestrova_common::get_server_pid_from_lockfile()";
    if (count == 0) {
        KsLog(KsLogLevel::Error) << function << ": can't read pid from lockfile "
                                 << std::quoted(std::string(name)) << ". Lockfile is empty." << std::endl;
        return -1;
    }
    if (count < 0) {
        KsLog(KsLogLevel::Error) << function << ": can't read pid from lockfile "
                                 << std::quoted(std::string(name)) << ". Error: " << error_text(err)
                                 << std::endl;
        return -1;
    }
    return static_cast<pid_t>(std::atoi(bytes));
}

bool get_system_time(time_t* t)
{
    const int attempts = 5;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (time(t) != static_cast<time_t>(-1))
            return true;
        KsLog(KsLogLevel::Warning) << "Unable to get system time. Attempt " << attempt << " of " << attempts
                                   << ". Reason: " << error_text(errno) << std::endl;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    KsLog(KsLogLevel::Error) << "bool kestrova_common::get_system_time(time_t*)"
                             << " : Error getting system time" << std::endl;
    return false;
}

bool parse_iso_time(const std::string& text, time_t* t)
{
    std::tm broken{};
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> std::get_time(&broken, "%Y-%m-%dT%H:%M:%S.000000Z");
    if (in.fail())
        return false;
    // The trailing Z says UTC.
    *t = timegm(&broken);
    return *t != static_cast<time_t>(-1);
}

time_t get_utc_time()
{
    return std::time(nullptr);
}

} // namespace kestrova_common
