#pragma once
// Small text functions shared by the backup system: the bounded copy into fixed buffers,
// shell escaping, version splitting, name validation and a few more.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrova_common {

// Copies like strncpy (rest zero-filled). Returns dst when src fitted with its terminator;
// null when size is 0, or when src was cut (then dst ends in NUL and a Warning is logged).
char* strncpy0(char* dst, const char* src, size_t size);
// Backslash before every character that a POSIX shell treats specially.
void shell_escape(std::string& text);
int split_full_version(const std::string& full, std::string& first_two, std::string& third,
                       std::string& fourth);
bool is_valid_name(const std::string& text);
std::string in_parentheses(const std::string& text);
std::string error_text(int error_number);
std::uint64_t div_ceil(std::uint64_t a, std::uint64_t b);

} // namespace kestrova_common
