#include "ks_enum_texts.h"

#include <algorithm>
#include <boost/algorithm/string/case_conv.hpp>
#include <locale>

namespace kestrova_common {

namespace {

template <size_t N> std::string text_of(const char* const (&texts)[N], long long code, const char* other)
{
    return code >= 1 && code <= static_cast<long long>(N) ? texts[code - 1] : other;
}

const char* const kCiphers[] = {"nocrypt", "anubis",     "aria",  "cast6",     "camellia",
                                "kalyna",  "kuznyechik", "mars",  "rijndael",  "serpent",
                                "simon",   "sm4",        "speck", "threefish", "twofish"};

} // namespace

int cipher_from_string(const std::string& name)
{
    if (name == "GOST_R_34_12_2015" || name == "\xD0\x93\xD0\x9E\xD0\xA1\xD0\xA2"
                                               "34.12-2015")
        return 7;
    if (name == "AES")
        return 9;
    for (int code = 1; code <= 15; ++code)
        if (name == kCiphers[code - 1])
            return code;
    return 1;
}

std::string cipher_to_string(unsigned int code)
{
    return code >= 1 && code <= 15 ? kCiphers[code - 1] : "nocrypt";
}

std::string backup_type_to_string(int code)
{
    static const char* const texts[] = {"full", "incremental", "differential"};
    return text_of(texts, code, "UNKNOWN");
}

int backup_type_from_string(const std::string& name)
{
    static const char* const texts[] = {"full", "incremental", "differential"};
    for (int code = 1; code <= 3; ++code)
        if (name == texts[code - 1])
            return code;
    return 0;
}

std::string task_type_to_string(int code)
{
    static const char* const texts[] = {
        "Backup global", "Backup local",     "Restore", "Archive",        "Verify",        "Delete",
        "Move",          "Granular restore", "Copy",    "Create replica", "Apply replica", "Move meta"};
    return text_of(texts, code, "Wrong");
}

std::string pool_type_to_string(int code)
{
    static const char* const texts[] = {"File system",  "Tape library, LTFS", "Cloud",
                                        "Block device", "Client defined",     "Tape library, Native"};
    return text_of(texts, code, "WRONG POOL TYPE");
}

std::string compression_type_to_string(int code)
{
    static const char* const texts[] = {"None", "fast", "optimal", "best"};
    if (code >= 1 && code <= 4)
        return texts[code - 1];
    return "Wrong or deprecated compression type: " + std::to_string(static_cast<unsigned int>(code));
}

std::string task_status_to_string(unsigned int code)
{
    static const char* const texts[] = {"New",       "Assigned",     "At_Client",         "Execution",
                                        "Done",      "Broken",       "Suspended",         "Error",
                                        "Restarted", "Transmission", "Start_Transfer",    "Finish_Transfer",
                                        "On pause",  "Killed",       "Done with a defect"};
    return text_of(texts, code, "Wrong status");
}

bool is_in_list(const std::vector<std::string>& list, const std::string& text, bool case_sensitive)
{
    const std::string wanted = case_sensitive ? text : boost::algorithm::to_lower_copy(text, std::locale());
    return std::find(list.begin(), list.end(), wanted) != list.end();
}

bool string_is_true(const std::string& text)
{
    return is_in_list({"yes", "y", "true", "t"}, text, false);
}

bool string_is_false(const std::string& text)
{
    return is_in_list({"no", "n", "false", "f"}, text, false);
}

std::string bool_to_string(bool value)
{
    return value ? "true" : "false";
}

} // namespace kestrova_common
