#include "ks_task_files.h"

#include "ks_install_root.h"
#include "ks_log_stream.h"

#include <boost/filesystem.hpp>

#include <cerrno>
#include <fcntl.h>
#include <iomanip>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace kestrova_common {

namespace {

std::string task_directory()
{
    return install_root() + "/var/tasks/";
}

// A task file name names one file inside the task directory, nothing else.
bool acceptable_name(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool write_all(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string task_file_path(const std::string& name)
{
    return task_directory() + name;
}

void save_secret(const std::string& text, const std::string& name)
{
    if (!acceptable_name(name)) {
        KsLog(KsLogLevel::Warning) << "Refused task file name: " << std::quoted(name, '\'', '\\')
                                   << std::endl;
        return;
    }
    const std::string directory = task_directory();
    if (!fs::exists(directory))
        fs::create_directories(directory);
    const std::string path = task_file_path(name);
    // Owner-only from the start, and never through a link placed where the file should be.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        KsLog(KsLogLevel::Warning) << "Can't create the file: " << path << std::endl;
        return;
    }
    fchmod(fd, 0600);
    if (!write_all(fd, text + "\n"))
        KsLog(KsLogLevel::Warning) << "Can't create the file: " << path << std::endl;
    close(fd);
}

void delete_secret(const std::string& name)
{
    if (!acceptable_name(name)) {
        KsLog(KsLogLevel::Warning) << "Refused task file name: " << std::quoted(name, '\'', '\\')
                                   << std::endl;
        return;
    }
    try {
        const fs::path path(task_file_path(name));
        if (fs::exists(path))
            fs::remove(path);
    } catch (const std::exception& e) {
        KsLog(KsLogLevel::Warning) << "void kestrova_common::delete_secret(const string&)"
                                   << ": " << e.what() << std::endl;
    }
}

void remove_directory(const std::string& directory)
{
    static const char* const function = "void kestrova_common::remove_directory(const string&)";
    try {
        const fs::path path(directory);
        if (fs::exists(path) && fs::is_directory(path)) {
            KsLog(KsLogLevel::Info) << function << ": Removing obsolete directory: " << std::quoted(directory)
                                    << std::endl;
            fs::remove_all(path);
        }
    } catch (const fs::filesystem_error& e) {
        KsLog(KsLogLevel::Error) << function << ": boost::filesystem error: " << e.what() << std::endl;
    }
}

boost::system::error_code sync_file(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return boost::system::error_code(errno, boost::system::system_category());
    boost::system::error_code result;
    if (fsync(fd) != 0)
        result = boost::system::error_code(errno, boost::system::system_category());
    close(fd);
    return result;
}

} // namespace kestrova_common
