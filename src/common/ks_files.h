#pragma once
// Files: sizes of files, devices and links, sparseness, free space, the installation's log file
// path, owner/permission/time texts, and a directory tree listed as JSON lines.
#include <cstdint>
#include <fstream>
#include <string>

namespace ks_utils_common {

// Size of a regular file or block device (links followed); 0 on any failure.
uint64_t get_file_size(const std::string& path);
// Length of a symbolic link's target text; 0 when path is not a link.
uint64_t get_symlink_size(const std::string& path);
bool is_sparse_file(const std::string& path, bool& sparse, std::string& error);
bool check_free_space(const std::string& path, const uint64_t& required);
bool check_free_space(const std::string& directory, const std::string& file);

// The "logfile" line of the installation's config.file, or the default log file. Returns the
// empty text (after a message on standard error) when config.file cannot be opened.
std::string get_log_file_path();

std::string get_file_owner(const std::string& path);
std::string get_file_permissions(const std::string& path);
// UTC, "%Y-%m-%d %H:%M:%S"; throws boost::filesystem::filesystem_error.
std::string get_file_mtime(const std::string& path);

// One compact JSON object per line for every entry below directory. 0, or 19 (file-system
// error), 12 (JSON error), 20 (other error) for the entry that stopped the listing.
int save_directory_files_info(const std::string& directory, const std::string& device,
                              const std::string& prefix, std::ofstream& out);

} // namespace ks_utils_common
