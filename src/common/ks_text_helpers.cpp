#include "ks_text_helpers.h"

#include "ks_log_stream.h"

#include <cstring>
#include <regex>
#include <vector>

namespace kestrova_common {

char* strncpy0(char* dst, const char* src, size_t size)
{
    if (size == 0)
        return nullptr;
    std::strncpy(dst, src, size);
    if (dst[size - 1] == '\0')
        return dst;
    KsLog(KsLogLevel::Warning) << "char* kestrova_common::strncpy0(char*, const char*, size_t)"
                               << " : destination buffer size : " << size
                               << " is not enough. Data in destination buffer is truncated." << std::endl;
    dst[size - 1] = '\0';
    return nullptr;
}

void shell_escape(std::string& text)
{
    static const std::string special = " \\'\"^*?[]{}><|;&$!()`~#:@.%\t";
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c == '\n') {
            // A backslash before a line feed would join the lines; quote it instead.
            out += "'\n'";
        } else {
            if (special.find(c) != std::string::npos)
                out += '\\';
            out += c;
        }
    }
    text.swap(out);
}

int split_full_version(const std::string& full, std::string& first_two, std::string& third,
                       std::string& fourth)
{
    try {
        std::vector<std::string> parts;
        size_t start = 0;
        while (true) {
            const size_t dot = full.find('.', start);
            parts.push_back(full.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
        parts.resize(std::max<size_t>(parts.size(), 4));
        first_two = parts[0] + "." + parts[1];
        third = parts[2];
        fourth = parts[3];
        return 0;
    } catch (const std::exception& e) {
        KsLog(KsLogLevel::Error)
            << "int kestrova_common::split_full_version(const string&, std::__cxx11::string&, "
               "std::__cxx11::string&, std::__cxx11::string&)"
            << ": " << e.what();
        return 1;
    }
}

bool is_valid_name(const std::string& text)
{
    static const std::regex pattern("^[a-z0-9][a-z0-9-_]{2,61}[a-z0-9]$", std::regex::ECMAScript);
    return std::regex_match(text, pattern);
}

std::string in_parentheses(const std::string& text)
{
    return "(" + text + ")";
}

std::string error_text(int error_number)
{
    char buffer[1024] = {};
    const char* message = strerror_r(error_number, buffer, sizeof(buffer));
    return message ? std::string(message) : std::string();
}

std::uint64_t div_ceil(std::uint64_t a, std::uint64_t b)
{
    return a % b == 0 ? a / b : a / b + 1;
}

} // namespace kestrova_common
