#pragma once
// Texts of the backup system's numbered vocabularies (ciphers, backup, task and pool types,
// compression levels, task statuses) and the yes/no texts.
#include <string>
#include <vector>

namespace kestrova_common {

int cipher_from_string(const std::string& name);
std::string cipher_to_string(unsigned int code);
std::string backup_type_to_string(int code);
int backup_type_from_string(const std::string& name);
std::string task_type_to_string(int code);
std::string pool_type_to_string(int code);
std::string compression_type_to_string(int code);
std::string task_status_to_string(unsigned int code);

bool is_in_list(const std::vector<std::string>& list, const std::string& text, bool case_sensitive);
bool string_is_true(const std::string& text);
bool string_is_false(const std::string& text);
std::string bool_to_string(bool value);

} // namespace kestrova_common
