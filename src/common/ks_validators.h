#pragma once
// Checks and conversions of short texts: numbers, times, host names, addresses, base64, UUIDs,
// hexadecimal, a random number, and the password policy. No state, no logging, no exceptions.
#include <string>

namespace ks_utils_common {

bool is_number(const std::string& text);
bool is_number(const std::wstring& text);
bool is_number(const std::string& text, int& value);
bool is_valid_time(const std::string& text);
bool is_valid_hostname(const std::string& text);
bool is_valid_email(const std::string& text);
bool is_valid_url(const std::string& text);
bool is_ip_url(const std::string& text);
bool is_ip_address(const std::string& text);
bool is_base64(const std::string& text);
bool is_uuid(const std::string& text);

std::string base64_encode(const std::string& bytes);
std::string base64_decode(const std::string& text);
std::string to_hex(const unsigned char* data, unsigned length);
// length is counted in bits.
void print_hex(const unsigned char* data, unsigned length);
// A random whole number from 1 to max (max >= 1), in decimal.
std::string get_random_number(int max);

// True when the password meets the policy; otherwise (and always when only_message is set)
// stores the policy text in message and returns false.
bool check_password_complexity(const std::string& password, std::string& message, bool only_message);

} // namespace ks_utils_common
