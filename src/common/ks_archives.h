#pragma once
// Packing a set of files into an ISO 9660 image (genisoimage) or a gzip-compressed tar archive.
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ks_utils_common {

// Base directory -> full paths of files below it; each file is stored under its path relative
// to its base directory.
using archive_file_set = std::map<std::string, std::vector<std::string>>;

// 0 when the image was made, 12 when genisoimage is missing or failed. uid/gid of (uid_t)-1 and
// (gid_t)-1 leave the files' owners alone.
int make_isoimage_from_files(const archive_file_set& files, const std::string& image, uid_t uid, gid_t gid);
// Appends ".gz" to archive (the caller sees the new name); 0 or 12 as above.
int make_tar_archive_from_files(const archive_file_set& files, std::string& archive);

} // namespace ks_utils_common
