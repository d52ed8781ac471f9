#include "ks_validators.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <locale>
#include <netdb.h>
#include <random>
#include <regex>
#include <sstream>
#include <string_view>

namespace ks_utils_common {

namespace {

bool whole_match(const std::string& text, const char* pattern)
{
    const std::regex re(pattern, std::regex::ECMAScript);
    return std::regex_match(text, re);
}

// The longest names that DNS (RFC 1035) and mail (RFC 5321) carry.
constexpr size_t kMaxHostNameLength = 253;
constexpr size_t kMaxEmailLength = 254;

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c == '=')
        return 0;
    return -1;
}

bool is_ascii_alpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_ascii_alnum(char c)
{
    return is_ascii_alpha(c) || (c >= '0' && c <= '9');
}

// A NUL is none of them.
bool is_one_of(char c, std::string_view set)
{
    return set.find(c) != std::string::npos;
}

bool is_base64_char(char c)
{
    return is_ascii_alnum(c) || c == '+' || c == '/';
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool is_number(const std::string& text)
{
    if (text.empty())
        return false;
    try {
        return std::to_string(std::stoul(text, nullptr, 10)) == text;
    } catch (const std::exception&) {
        return false;
    }
}

bool is_number(const std::wstring& text)
{
    if (text.empty())
        return false;
    try {
        return std::to_wstring(std::stoul(text, nullptr, 10)) == text;
    } catch (const std::exception&) {
        return false;
    }
}

bool is_number(const std::string& text, int& value)
{
    if (!is_number(text))
        return false;
    value = static_cast<int>(std::stoul(text, nullptr, 10));
    return true;
}

bool is_valid_time(const std::string& text)
{
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%H:%M:%S");
    return !in.fail();
}

bool is_valid_hostname(const std::string& text)
{
    // Checked by hand: the pattern's engine recursed once per label and a long name overflowed
    // the stack. Labels of 1 to 63 letters, digits and hyphens, no hyphen at either end.
    if (text.empty() || text.size() > kMaxHostNameLength)
        return false;
    size_t start = 0;
    while (true) {
        size_t end = text.find('.', start);
        if (end == std::string::npos)
            end = text.size();
        const size_t length = end - start;
        if (length == 0 || length > 63 || text[start] == '-' || text[end - 1] == '-')
            return false;
        for (size_t i = start; i < end; ++i)
            if (!is_ascii_alnum(text[i]) && text[i] != '-')
                return false;
        if (end == text.size())
            return true;
        start = end + 1;
    }
}

bool is_valid_email(const std::string& text)
{
    // The pattern's language without its engine: a local part of letters, digits and ._%+-, one
    // "@", a domain of letters, digits, dots and hyphens whose last dot has something before it
    // and 2 to 6 letters after it.
    if (text.size() > kMaxEmailLength)
        return false;
    const size_t at = text.find('@');
    if (at == 0 || at == std::string::npos)
        return false;
    for (size_t i = 0; i < at; ++i)
        if (!is_ascii_alnum(text[i]) && !is_one_of(text[i], "._%+-"))
            return false;
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot <= at + 1)
        return false;
    for (size_t i = at + 1; i < dot; ++i)
        if (!is_ascii_alnum(text[i]) && text[i] != '.' && text[i] != '-')
            return false;
    const size_t top = text.size() - dot - 1;
    if (top < 2 || top > 6)
        return false;
    for (size_t i = dot + 1; i < text.size(); ++i)
        if (!is_ascii_alpha(text[i]))
            return false;
    return true;
}

bool is_valid_url(const std::string& text)
{
    // The pattern (https://)?[a-zA-Z0-9@:%._\-\+~#?&//=]{2,256}\.[a-z]{2,6}\b([-a-zA-Z0-9@%._\-\//=]*)
    // checked by hand: its engine recursed once per character of the path and overflowed the stack
    // at 32 KiB. A host part of 2 to 256 characters (264 with the "https://" the host set also
    // holds), a dot, 2 to 6 lower-case letters and a path; the path, when there is one, starts with
    // none of the characters that would continue the word of the letters.
    const size_t n = text.size();
    size_t host_end = 0; // every character before it is one of the host's
    while (host_end < n && (is_ascii_alnum(text[host_end]) || is_one_of(text[host_end], "@:%._-+~#?&/=")))
        ++host_end;
    size_t path_start = n; // every character from it on is one of the path's
    while (path_start > 0 &&
           (is_ascii_alnum(text[path_start - 1]) || is_one_of(text[path_start - 1], "@%._-/=")))
        --path_start;
    const size_t longest_host = text.compare(0, 8, "https://") == 0 ? 264 : 256;
    for (size_t dot = 2; dot <= std::min(host_end, longest_host) && dot < n; ++dot) {
        if (text[dot] != '.')
            continue;
        for (size_t end = dot + 1; end < n && end <= dot + 6 && text[end] >= 'a' && text[end] <= 'z'; ++end) {
            const size_t path = end + 1;
            if (path - dot - 1 >= 2 && path >= path_start &&
                (path == n || !(is_ascii_alnum(text[path]) || text[path] == '_')))
                return true;
        }
    }
    return false;
}

bool is_ip_url(const std::string& text)
{
    return whole_match(text, "https://(([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])\\.){3}"
                             "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])") ||
           whole_match(text, "https://((([0-9a-fA-F]){1,4})\\:){7}([0-9a-fA-F]){1,4}");
}

bool is_ip_address(const std::string& text)
{
    // IPv6 may carry a scope suffix ("fe80::1%eth0"); getaddrinfo with AI_NUMERICHOST accepts it.
    addrinfo hints{};
    hints.ai_family = AF_INET6;
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* res = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &res) == 0) {
        freeaddrinfo(res);
        return true;
    }
    in_addr v4{};
    return inet_pton(AF_INET, text.c_str(), &v4) == 1;
}

bool is_base64(const std::string& text)
{
    // Whole groups of four alphabet characters; the last may end in "=" or "==". Checked by hand:
    // the pattern's engine recursed once per group.
    if (text.size() % 4 != 0)
        return false;
    size_t body = text.size();
    if (body >= 4 && text[body - 1] == '=')
        body -= text[body - 2] == '=' ? 2 : 1;
    for (size_t i = 0; i < body; ++i)
        if (!is_base64_char(text[i]))
            return false;
    return true;
}

bool is_uuid(const std::string& text)
{
    std::string s = text;
    if (s.size() >= 2 && s.front() == '{') {
        if (s.back() != '}')
            return false;
        s = s.substr(1, s.size() - 2);
    }
    std::string digits;
    if (s.size() == 36) {
        for (size_t i = 0; i < s.size(); ++i) {
            const bool hyphen_place = i == 8 || i == 13 || i == 18 || i == 23;
            if (hyphen_place) {
                if (s[i] != '-')
                    return false;
            } else {
                digits += s[i];
            }
        }
    } else if (s.size() == 32) {
        digits = s;
    } else {
        return false;
    }
    for (char c : digits)
        if (hex_value(c) < 0)
            return false;
    const int version = hex_value(digits[12]); // high nibble of byte 6
    return version >= 1 && version <= 5;
}

std::string base64_encode(const std::string& bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    unsigned bits = 0;
    int count = 0;
    for (unsigned char c : bytes) {
        bits = (bits << 8) | c;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += kBase64Alphabet[(bits >> count) & 0x3f];
        }
    }
    if (count > 0)
        out += kBase64Alphabet[(bits << (6 - count)) & 0x3f];
    out.append((3 - bytes.size() % 3) % 3, '=');
    return out;
}

std::string base64_decode(const std::string& text)
{
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = base64_value(c);
        if (v < 0)
            return std::string();
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return out;
}

std::string to_hex(const unsigned char* data, unsigned length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2u);
    for (unsigned i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0xf];
    }
    return out;
}

void print_hex(const unsigned char* data, unsigned length)
{
    for (unsigned i = 0; i < length / 8; ++i)
        std::cout << std::hex << std::setw(2) << std::setfill('0') << static_cast<unsigned>(data[i])
                  << std::dec << ' ';
    std::cout << std::endl;
}

std::string get_random_number(int max)
{
    std::random_device source("default");
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::mt19937 engine(static_cast<std::uint32_t>(source() ^ static_cast<std::uint64_t>(secs + micros)));
    std::uniform_int_distribution<int> dist(1, max);
    return std::to_string(dist(engine));
}

bool check_password_complexity(const std::string& password, std::string& message, bool only_message)
{
    const int min_length = 12;
    const int min_upper = 1;
    const int min_special = 1;
    const int min_digit = 1;
    std::ostringstream policy;
    policy << "Password minimum length must be no shorter than " << min_length
           << " symbols and must contain at least " << min_upper << " upper case letter, " << min_special
           << " special character, " << min_digit << " digit";

    if (only_message || password.size() < static_cast<size_t>(min_length)) {
        message = policy.str();
        return false;
    }
    int upper = 0, special = 0, digit = 0;
    for (unsigned char c : password) {
        if (c > 127)
            continue; // the process locale may classify high bytes; the policy counts ASCII only
        if (std::isupper(c))
            ++upper;
        if (std::ispunct(c))
            ++special;
        if (std::isdigit(c))
            ++digit;
    }
    if (upper < min_upper || special < min_special || digit < min_digit) {
        message = policy.str();
        return false;
    }
    return true;
}

} // namespace ks_utils_common
