#pragma once
// Per-task secret files under <root>/var/tasks/, removal of obsolete directory trees, and
// flushing a file to stable storage.
#include <boost/system/error_code.hpp>

#include <string>

namespace kestrova_common {

// <root>/var/tasks/ + name.
std::string task_file_path(const std::string& name);
// Writes text and a line end to the task file name, readable by the owner only. A name that is
// empty, "." or "..", or holds a path separator, is refused with a Warning line. Throws the
// file-system error when the task directory cannot be created.
void save_secret(const std::string& text, const std::string& name);
void delete_secret(const std::string& name);
void remove_directory(const std::string& directory);
boost::system::error_code sync_file(const std::string& path);

} // namespace kestrova_common
