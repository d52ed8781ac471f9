#include "ks_files.h"

#include "ks_install_root.h"
#include "ks_log_stream.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/filesystem.hpp>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace ks_utils_common {

namespace {

bool available_space(const std::string& path, uint64_t& available)
{
    struct statfs info
    {
    };
    if (statfs(path.c_str(), &info) != 0) {
        std::perror(("Can't call statfs for: " + path).c_str());
        return false;
    }
    available = static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_bsize);
    return true;
}

} // namespace

uint64_t get_file_size(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        std::perror(("get_file_size: open input_file: " + path + ": ").c_str());
        return 0;
    }
    uint64_t size = 0;
    struct stat st
    {
    };
    if (stat(path.c_str(), &st) != 0) {
        std::cerr << "Error in 'stat' system call: " << std::strerror(errno) << ". " << path << std::endl;
    } else if (S_ISREG(st.st_mode)) {
        size = static_cast<uint64_t>(st.st_size);
    } else if (S_ISBLK(st.st_mode)) {
        uint64_t bytes = 0;
        if (ioctl(fd, BLKGETSIZE64, &bytes) != 0)
            std::cerr << "Unable to ioctl BLKGETSIZE64 for block device: " << path
                      << " with error: " << std::strerror(errno) << std::endl;
        else
            size = bytes;
    } else {
        std::cerr << "get_file_size: wrong input file type " << path << std::endl;
    }
    close(fd);
    return size;
}

uint64_t get_symlink_size(const std::string& path)
{
    struct stat st
    {
    };
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return static_cast<uint64_t>(st.st_size);
    std::cerr << "get_symlink_size: wrong input file type" << path << " is not a link!" << std::endl;
    return 0;
}

bool is_sparse_file(const std::string& path, bool& sparse, std::string& error)
{
    struct stat st
    {
    };
    if (stat(path.c_str(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    sparse = static_cast<uint64_t>(st.st_blocks) * 512 < static_cast<uint64_t>(st.st_size);
    return true;
}

bool check_free_space(const std::string& path, const uint64_t& required)
{
    try {
        uint64_t available = 0;
        if (!available_space(path, available))
            return false;
        return available >= required;
    } catch (const std::exception& e) {
        std::cerr << "ks_utils_common::check_free_space: " << e.what() << std::endl;
        return false;
    }
}

bool check_free_space(const std::string& directory, const std::string& file)
{
    try {
        uint64_t available = 0;
        if (!available_space(directory, available))
            return false;
        const int fd = open(file.c_str(), O_RDONLY);
        if (fd < 0) {
            std::perror(("Can't open: " + file).c_str());
            return false;
        }
        const off_t end = lseek(fd, 0, SEEK_END);
        close(fd);
        if (end < 0) {
            std::perror(("Can't lseek: " + file).c_str());
            return false;
        }
        return available >= static_cast<uint64_t>(end);
    } catch (const std::exception& e) {
        std::cerr << "ks_utils_common::check_free_space: " << e.what() << std::endl;
        return false;
    }
}

std::string get_log_file_path()
{
    const std::string config = kestrova_common::install_root() + "/etc/config.file";
    std::ifstream in(config);
    if (!in.is_open()) {
        // A library does not end its process: the caller decides what a missing file means.
        std::cerr << "Can't open config file: " << config << std::endl;
        return std::string();
    }
    std::string candidate;
    std::string line;
    while (std::getline(in, line)) {
        boost::algorithm::replace_all(line, "\t", " ");
        boost::algorithm::trim(line);
        if (line.empty() || line[0] == '#' || !boost::algorithm::starts_with(line, "logfile "))
            continue;
        candidate = line.substr(8);
    }
    if (candidate.empty())
        return kestrova_common::install_root() + "/log/Kestrova.log";
    return candidate;
}

std::string get_file_owner(const std::string& path)
{
    struct stat st
    {
    };
    if (stat(path.c_str(), &st) != 0)
        return std::string();
    return std::to_string(st.st_uid) + "/" + std::to_string(st.st_gid);
}

std::string get_file_permissions(const std::string& path)
{
    struct stat st
    {
    };
    if (stat(path.c_str(), &st) != 0)
        return std::string();
    std::string text = S_ISDIR(st.st_mode) ? "d" : "-";
    const mode_t bits[] = {S_IRUSR, S_IWUSR, S_IXUSR, S_IRGRP, S_IWGRP, S_IXGRP, S_IROTH, S_IWOTH, S_IXOTH};
    const char letters[] = "rwxrwxrwx";
    for (int i = 0; i < 9; ++i)
        text += (st.st_mode & bits[i]) ? letters[i] : '-';
    return text;
}

std::string get_file_mtime(const std::string& path)
{
    const std::time_t seconds = fs::last_write_time(fs::path(path));
    std::tm broken{};
    gmtime_r(&seconds, &broken);
    char buffer[64];
    std::strftime(buffer, sizeof(buffer), "%Y-%m-%d %H:%M:%S", &broken);
    return buffer;
}

int save_directory_files_info(const std::string& directory, const std::string& device,
                              const std::string& prefix, std::ofstream& out)
{
    static const char* const function =
        "int ks_utils_common::save_directory_files_info(const string&, const string&, const string&, "
        "std::ofstream&)";
    fs::recursive_directory_iterator it(fs::path(directory), fs::directory_options::skip_permission_denied);
    for (; it != fs::recursive_directory_iterator(); ++it) {
        const std::string path = it->path().string();
        try {
            const fs::file_status status = fs::status(it->path());
            if (!fs::exists(status))
                continue;
            nlohmann::ordered_json object;
            object["permissions"] = get_file_permissions(path);
            object["owner"] = get_file_owner(path);
            object["size"] = fs::is_regular_file(status) ? std::to_string(fs::file_size(it->path())) : "0";
            object["updated_at"] = get_file_mtime(path);
            object["file_path"] = path.substr(prefix.size());
            object["device"] = device;
            object["type"] = std::to_string(static_cast<int>(status.type()));
            out << object.dump() << "\n";
        } catch (const fs::filesystem_error& e) {
            KsLog(KsLogLevel::Error) << function << ": Error processing " << path
                                     << ", boost::filesystem: " << e.what() << std::endl;
            return 19;
        } catch (const nlohmann::json::exception& e) {
            KsLog(KsLogLevel::Error) << function << ": Error processing " << path
                                     << ", nlohmann::json: " << e.what() << std::endl;
            return 12;
        } catch (const std::exception& e) {
            KsLog(KsLogLevel::Error) << function << ": Error processing " << path
                                     << ", std::exception: " << e.what() << std::endl;
            return 20;
        }
    }
    return 0;
}

} // namespace ks_utils_common
