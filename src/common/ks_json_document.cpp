#include "ks_json_document.h"

#include "ks_log_stream.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <new>
#include <set>
#include <sstream>
#include <vector>

namespace pt = boost::property_tree;

namespace kestrova_common {

namespace {

const char* const map_function =
    "std::map<std::__cxx11::basic_string<char>, std::__cxx11::basic_string<char> > "
    "kestrova_common::parse_json_string_map(const string&)";
const char* const convert_function = "int kestrova_common::convert_file_listing_to_json(const "
                                     "std::vector<std::__cxx11::basic_string<char> >&, const string&)";
const char* const parse_listing_function = "int kestrova_common::parse_file_listing_json(const string&, "
                                           "std::vector<std::__cxx11::basic_string<char> >&)";

// Documents nested deeper than this are refused, as by the parser's default limit.
constexpr int max_depth = 32;

struct too_deep : std::runtime_error
{
    too_deep() : std::runtime_error("too deep") {}
};

// Whether the document opens more than max_depth arrays and objects inside one another: the
// property tree reader descends once per level on the stack, with no limit of its own.
bool nested_too_deep(const std::string& text)
{
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void strip_quotes(std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
}

} // namespace

std::map<std::string, std::string> parse_json_string_map(const std::string& text)
{
    std::map<std::string, std::string> result;
    try {
        // The names met so far in the object open at each depth: a repeated name is dropped with
        // its value, so every object keeps the first, and members stay in the document's order.
        std::vector<std::set<std::string>> names;
        const auto value = nlohmann::ordered_json::parse(
            text,
            [&names](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
                using event_t = nlohmann::ordered_json::parse_event_t;
                if ((event == event_t::object_start || event == event_t::array_start) && depth >= max_depth)
                    throw too_deep();
                const auto level = static_cast<std::size_t>(depth);
                if (event == event_t::object_start) {
                    names.resize(level + 2);
                    names[level + 1].clear();
                } else if (event == event_t::key) {
                    if (names.size() <= level)
                        names.resize(level + 1);
                    return names[level].insert(parsed.get<std::string>()).second;
                }
                return true;
            });
        if (!value.is_object()) {
            KsLog(KsLogLevel::Error) << map_function << ": json value is not an object" << std::endl;
            return result;
        }
        for (const auto& member : value.items()) {
            std::string name = member.key();
            std::string member_text = member.value().dump();
            strip_quotes(name);
            strip_quotes(member_text);
            result.emplace(std::move(name), std::move(member_text));
        }
    } catch (const std::bad_alloc& e) {
        KsLog(KsLogLevel::Error) << map_function << ": json parsing failed: " << e.what() << std::endl;
    } catch (const too_deep& e) {
        KsLog(KsLogLevel::Error) << map_function << ": nlohmann::json: " << e.what() << std::endl;
    } catch (const nlohmann::json::exception& e) {
        KsLog(KsLogLevel::Error) << map_function << ": nlohmann::json: " << e.what() << std::endl;
    } catch (const std::exception& e) {
        KsLog(KsLogLevel::Error) << map_function << ": " << e.what() << std::endl;
    }
    return result;
}

std::string get_json_value_by_path(const std::string& text, const std::vector<std::string>& names)
{
    std::string current = text;
    for (const auto& name : names) {
        const auto members = parse_json_string_map(current);
        const auto it = members.find(name);
        if (it == members.end())
            return std::string();
        current = it->second;
    }
    return current;
}

int convert_file_listing_to_json(const std::vector<std::string>& lines, const std::string& file)
{
    static const char* const keys[] = {"permissions", "owner", "size", "date", "time", "filename"};
    try {
        pt::ptree files;
        for (const auto& original : lines) {
            if (original.find("/bin/tar:") != std::string::npos)
                continue;
            std::string line = boost::algorithm::trim_copy(original);
            std::vector<std::string> fields;
            if (!line.empty())
                boost::algorithm::split(fields, line, boost::algorithm::is_any_of(" "),
                                        boost::algorithm::token_compress_on);
            if (!fields.empty() && !fields[0].empty() && (fields[0][0] == 'b' || fields[0][0] == 'c') &&
                fields.size() >= 3)
                fields[2] = "0";
            while (fields.size() > 6) {
                fields[fields.size() - 2] += " " + fields.back();
                fields.pop_back();
            }
            if (fields.size() != 6) {
                KsLog(KsLogLevel::Error)
                    << convert_function
                    << ": Can't convert to json: number of keys not equals to number of values" << std::endl;
                return 1;
            }
            pt::ptree member;
            for (int i = 0; i < 6; ++i)
                member.put(pt::ptree::path_type(keys[i], '\0'), fields[static_cast<std::size_t>(i)]);
            files.push_back(std::make_pair(std::string(), member));
        }
        pt::ptree document;
        document.add_child("Files", files);
        pt::write_json(file, document);
        return 0;
    } catch (const pt::json_parser_error& e) {
        KsLog(KsLogLevel::Error) << convert_function << ": Json parser error: " << e.what() << std::endl;
    } catch (const std::exception& e) {
        KsLog(KsLogLevel::Error) << convert_function << ": Exception: " << e.what() << std::endl;
    }
    return 1;
}

int parse_file_listing_json(const std::string& file, std::vector<std::string>& lines)
{
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw pt::json_parser_error("cannot open file", file, 0);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (nested_too_deep(text))
            throw pt::json_parser_error("nested deeper than " + std::to_string(max_depth) + " levels", file,
                                        0);
        std::istringstream stream(text);
        pt::ptree document;
        try {
            pt::read_json(stream, document);
        } catch (const pt::json_parser_error& e) {
            throw pt::json_parser_error(e.message(), file, e.line()); // named as when read from the file
        }
        for (const auto& element : document.get_child("Files")) {
            std::string line;
            for (const auto& value : element.second)
                line += value.second.data() + " ";
            lines.push_back(line);
        }
        return 0;
    } catch (const pt::json_parser_error& e) {
        KsLog(KsLogLevel::Error) << parse_listing_function << ": Json parser exception occurred: " << e.what()
                                 << std::endl;
    } catch (const std::exception& e) {
        KsLog(KsLogLevel::Error) << parse_listing_function << ": Exception occurred: " << e.what()
                                 << std::endl;
    }
    return 1;
}

} // namespace kestrova_common
