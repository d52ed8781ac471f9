#include "ks_size_texts.h"

#include <boost/algorithm/string/erase.hpp>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <vector>

namespace ks_utils_common {

namespace {

const std::vector<std::string>& size_units()
{
    static const std::vector<std::string> units{"B", "kB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    return units;
}

const char* const cartridge_texts[] = {"NOT_READY", "READY",    "FROZEN",
                                       "SUSPENDED", "EXPORTED", "ERROR_STATUS"};
constexpr unsigned cartridge_text_count = sizeof(cartridge_texts) / sizeof(cartridge_texts[0]);

} // namespace

std::string format_size(float size, int precision)
{
    // Infinity never falls below 1024, and not-a-number is no size: neither has a unit.
    if (!std::isfinite(size))
        return "Unknown";
    if (precision < 0)
        precision = 0;
    std::size_t index = 0;
    while (size >= 1024.0f) {
        size /= 1024.0f;
        ++index;
    }
    std::ostringstream number;
    number << std::fixed << std::setprecision(precision) << size;
    std::string text = number.str();
    if (precision > 0)
        boost::algorithm::erase_all(text, "." + std::string(static_cast<std::size_t>(precision), '0'));
    const auto& units = size_units();
    return text + " " + (index < units.size() ? units[index] : std::string("Unknown"));
}

unsigned long hours_to_seconds(unsigned long n)
{
    return n * 3600;
}

unsigned long minutes_to_seconds(unsigned long n)
{
    return n * 60;
}

std::string format_duration(const unsigned& seconds)
{
    const unsigned long hours = seconds / hours_to_seconds(1);
    const unsigned long rest = seconds % 3600;
    const unsigned long minutes = rest / minutes_to_seconds(1);
    const unsigned long secs = rest % 60;
    std::string result;
    auto add = [&result](unsigned long value, const char* unit) {
        if (value == 0)
            return;
        if (!result.empty())
            result += ", ";
        result += std::to_string(value) + unit;
    };
    add(hours, "h");
    add(minutes, "m");
    add(secs, "s");
    return result;
}

std::string cartridge_status_to_string(uint8_t status)
{
    if (status < cartridge_text_count)
        return cartridge_texts[status];
    return std::to_string(static_cast<unsigned>(status));
}

uint8_t cartridge_status_from_string(const std::string& text)
{
    for (unsigned i = 0; i < cartridge_text_count; ++i)
        if (text == cartridge_texts[i])
            return static_cast<uint8_t>(i);
    return 0;
}

std::string byte_to_string(uint8_t value)
{
    return std::to_string(static_cast<unsigned>(value));
}

unsigned byte_value(uint8_t value)
{
    return value;
}

} // namespace ks_utils_common
