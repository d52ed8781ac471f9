#pragma once
// Directory listings of the local file system as serialized_path records: the listed directory,
// "..", then the selected entries by name ("name/" for a directory). Records are appended to out;
// the result is the size of out afterwards.
#include "ks_serialized_path.h"

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <vector>

namespace kestrova_common {

// Subdirectories only; a missing path lists "/".
unsigned long ls_dirs(boost::filesystem::path path, std::vector<serialized_path>& out);
// Subdirectories and every other entry.
unsigned long ls_dirs_and_files(boost::filesystem::path path, std::vector<serialized_path>& out);
// Subdirectories and block devices; a missing path lists "/dev".
unsigned long ls_block_devices(boost::filesystem::path path, std::vector<serialized_path>& out);

} // namespace kestrova_common
