#pragma once
// Texts of data sizes, durations and tape cartridge statuses as the backup system shows them.
#include <cstdint>
#include <string>

namespace ks_utils_common {

// A size with a unit that is a power of 1024 ("1.50 kB"); a fraction of only zeros is dropped.
std::string format_size(float size, int precision);
// "1h, 1m, 1s"; parts that are zero are left out, so 0 seconds give the empty text.
std::string format_duration(const unsigned& seconds);
unsigned long hours_to_seconds(unsigned long n);
unsigned long minutes_to_seconds(unsigned long n);

std::string cartridge_status_to_string(uint8_t status);
// Exact, case-sensitive status name; anything else gives 0 (NOT_READY).
uint8_t cartridge_status_from_string(const std::string& text);
std::string byte_to_string(uint8_t value);
unsigned byte_value(uint8_t value);

} // namespace ks_utils_common
