#include "ks_dir_listing.h"

#include "ks_log_stream.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <sys/stat.h>

namespace fs = boost::filesystem;

namespace kestrova_common {

namespace {

enum class Selection { Dirs, DirsAndFiles, BlockDevices };

const char* function_text(Selection selection)
{
    switch (selection) {
    case Selection::Dirs:
        return "long unsigned int kestrova_common::ls_dirs(boost::filesystem::path, "
               "std::vector<serialized_path>&)";
    case Selection::DirsAndFiles:
        return "long unsigned int kestrova_common::ls_dirs_and_files(boost::filesystem::path, "
               "std::vector<serialized_path>&)";
    case Selection::BlockDevices:
        break;
    }
    return "long unsigned int kestrova_common::ls_block_devices(boost::filesystem::path, "
           "std::vector<serialized_path>&)";
}

// lstat: false when the path cannot be examined.
bool is_block_device_itself(const fs::path& path, bool& block)
{
    struct stat st
    {
    };
    if (lstat(path.c_str(), &st) != 0)
        return false;
    block = S_ISBLK(st.st_mode);
    return true;
}

fs::path choose_directory(const fs::path& path, Selection selection)
{
    const char* function = function_text(selection);
    const fs::path fallback = selection == Selection::BlockDevices ? fs::path("/dev") : fs::path("/");
    try {
        const fs::file_status status = fs::status(path);
        if (!fs::exists(status))
            return fallback;
        if (fs::is_regular_file(status))
            return path.parent_path();
        if (fs::is_directory(status))
            return path;
        if (selection != Selection::BlockDevices)
            return fallback;
        bool block = false;
        if (!is_block_device_itself(path, block)) {
            KsLog(KsLogLevel::Warning) << function << ": lsstat failed" << std::endl;
            return fallback;
        }
        return block ? path.parent_path() : fallback;
    } catch (const fs::filesystem_error& e) {
        KsLog(KsLogLevel::Warning) << function << ": " << e.what() << std::endl;
        return path;
    }
}

unsigned long list(const fs::path& argument, std::vector<serialized_path>& out, Selection selection)
{
    const char* function = function_text(selection);
    const fs::path directory = choose_directory(argument, selection);

    std::vector<fs::path> entries;
    bool read_ok = true;
    try {
        for (fs::directory_iterator it(directory); it != fs::directory_iterator(); ++it)
            entries.push_back(it->path());
        std::sort(entries.begin(), entries.end());
    } catch (const fs::filesystem_error& e) {
        KsLog(KsLogLevel::Warning) << function << ": " << e.what() << std::endl;
        read_ok = false;
    }

    if (read_ok || selection != Selection::DirsAndFiles)
        out.push_back(serialized_path{directory.string()});
    if (directory.string() != "/")
        out.push_back(serialized_path{".."});

    for (const auto& entry : entries) {
        try {
            const std::string name = entry.filename().string();
            if (fs::is_directory(entry)) {
                out.push_back(serialized_path{name + "/"});
                continue;
            }
            if (selection == Selection::DirsAndFiles) {
                out.push_back(serialized_path{name});
            } else if (selection == Selection::BlockDevices) {
                bool block = false;
                if (!is_block_device_itself(entry, block)) {
                    KsLog(KsLogLevel::Warning) << function << ": lsstat failed" << std::endl;
                    continue;
                }
                if (block)
                    out.push_back(serialized_path{name});
            }
        } catch (const std::exception& e) {
            KsLog(KsLogLevel::Warning) << function << ": " << e.what() << std::endl;
        }
    }
    return out.size();
}

} // namespace

unsigned long ls_dirs(boost::filesystem::path path, std::vector<serialized_path>& out)
{
    return list(path, out, Selection::Dirs);
}

unsigned long ls_dirs_and_files(boost::filesystem::path path, std::vector<serialized_path>& out)
{
    return list(path, out, Selection::DirsAndFiles);
}

unsigned long ls_block_devices(boost::filesystem::path path, std::vector<serialized_path>& out)
{
    return list(path, out, Selection::BlockDevices);
}

} // namespace kestrova_common
