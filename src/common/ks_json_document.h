#pragma once
// JSON facilities of the backup system: a flat reading of a JSON object (member name to member
// text) with a walk down nested objects, and the file-listing document made from the verbose
// member listing of a tar archive.
#include <map>
#include <string>
#include <vector>

namespace kestrova_common {

// Member name -> member text: strings without their quotes (escapes kept), anything else as
// compact JSON. Empty, with one Error line, when text is not a JSON object.
std::map<std::string, std::string> parse_json_string_map(const std::string& text);
// Descends one object level per name; the empty text when a name is missing.
std::string get_json_value_by_path(const std::string& text, const std::vector<std::string>& names);

// Writes {"Files": [{"permissions", "owner", "size", "date", "time", "filename"}...]} to file.
// 0 written, 1 failed (nothing written).
int convert_file_listing_to_json(const std::vector<std::string>& lines, const std::string& file);
// Appends each member as its six values, each followed by a blank. 0 read, 1 failed.
int parse_file_listing_json(const std::string& file, std::vector<std::string>& lines);

} // namespace kestrova_common
