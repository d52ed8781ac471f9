#include "ks_config.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace ks_config {

std::string quote_value(const std::string& value)
{
    std::ostringstream out;
    out << std::quoted(value, '\'', '\\');
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const ConfigEntity& entity)
{
    return out << entity.to_string() << std::endl;
}

ConfigFile::ConfigFile(const std::string& path) : path(path)
{
    std::string error;
    if (!read(error))
        throw WrongConfigException(error);
}

ConfigFile::ConfigFile(const ConfigFile& other)
{
    copy_from(other);
}

ConfigFile& ConfigFile::operator=(const ConfigFile& other)
{
    if (this != &other) {
        clear();
        copy_from(other);
    }
    return *this;
}

void ConfigFile::copy_from(const ConfigFile& other)
{
    for (const auto& entry : other.entries) {
        if (entry->get_type() == 0)
            add_comment(static_cast<const Comment&>(*entry).get_text());
        else if (entry->get_type() == 1)
            set_variable(static_cast<const Variable&>(*entry).get_name(),
                         static_cast<const Variable&>(*entry).value);
        else
            throw WrongConfigException("Unsupported format data " + quote_value(entry->to_string()));
    }
}

bool ConfigFile::read(std::string& error)
{
    std::ifstream in(path);
    if (!in.is_open()) {
        error = "Can't open file " + quote_value(path);
        return false;
    }
    static const char* blanks = " \t\n\r\v\f";
    std::string line;
    while (!in.eof() && !in.fail()) {
        if (!std::getline(in, line))
            break;
        const auto first = line.find_first_not_of(blanks);
        if (first == std::string::npos)
            continue;
        line = line.substr(first, line.find_last_not_of(blanks) - first + 1);
        if (line[0] == '#') {
            add_comment(line.substr(1));
            continue;
        }
        const auto gap = line.find_first_of(" \t");
        if (gap == std::string::npos) {
            set_variable(line, "");
            continue;
        }
        const auto value = line.find_first_not_of(" \t", gap);
        set_variable(line.substr(0, gap), value == std::string::npos ? "" : line.substr(value));
    }
    return true;
}

void ConfigFile::add_comment(const std::string& text)
{
    entries.push_back(std::make_shared<Comment>(text));
}

void ConfigFile::set_variable(const std::string& name, const std::string& value)
{
    const auto found = index.find(name);
    if (found != index.end()) {
        static_cast<Variable&>(**found->second).value = value;
        return;
    }
    auto variable = std::make_shared<Variable>();
    variable->value = value;
    const auto pos = entries.insert(entries.end(), variable);
    const auto inserted = index.emplace(name, pos).first;
    variable->name = &inserted->first;
}

std::string ConfigFile::get_variable(const std::string& name) const
{
    const auto found = index.find(name);
    if (found == index.end())
        throw VariableAbsentException(name);
    return static_cast<const Variable&>(**found->second).value;
}

bool ConfigFile::has_variable(const std::string& name) const
{
    return index.count(name) != 0;
}

void ConfigFile::remove_variable(const std::string& name)
{
    const auto found = index.find(name);
    if (found == index.end())
        throw VariableAbsentException(name);
    entries.erase(found->second);
    index.erase(found);
}

bool ConfigFile::has_comment(const std::string& line) const
{
    for (const auto& entry : entries)
        if (entry->get_type() == 0 && entry->to_string() == line)
            return true;
    return false;
}

void ConfigFile::remove_comment(const std::string& line)
{
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->get_type() == 0 && (*it)->to_string() == line) {
            entries.erase(it);
            return;
        }
    }
}

bool ConfigFile::save(const std::string& target) const
{
    std::ofstream out(target, std::ios::out | std::ios::trunc);
    if (!out.is_open())
        return false;
    for (const auto& entry : entries)
        out << *entry;
    out.close();
    return true;
}

void ConfigFile::clear()
{
    index.clear();
    entries.clear();
    path.clear();
}

} // namespace ks_config
