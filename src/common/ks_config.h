#pragma once
// The backup system's plain configuration files: "#" comment lines and "name value" lines,
// kept in file order in memory and written back whole.
#include <exception>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace ks_config {

class WrongConfigException : public std::exception
{
public:
    explicit WrongConfigException(std::string message) : message(std::move(message)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

// what() is the missing variable's name alone.
class VariableAbsentException : public std::exception
{
public:
    explicit VariableAbsentException(std::string name) : message(std::move(name)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

// One line of a file: a comment (type 0) or a variable (type 1).
class ConfigEntity
{
public:
    explicit ConfigEntity(int type) : type(type) {}
    virtual ~ConfigEntity() = default;
    virtual std::string to_string() const = 0;
    int get_type() const { return type; }

private:
    const int type;
};

class Comment : public ConfigEntity
{
public:
    explicit Comment(std::string text) : ConfigEntity(0), text(std::move(text)) {}
    std::string to_string() const override { return "#" + text; }
    const std::string& get_text() const { return text; }

private:
    std::string text;
};

// Its name lives in the owning file's index; only a ConfigFile creates variables.
class Variable : public ConfigEntity
{
public:
    Variable() : ConfigEntity(1) {}
    std::string to_string() const override { return (name ? *name : std::string()) + " " + value; }
    const std::string& get_name() const { return *name; }

private:
    friend class ConfigFile;
    const std::string* name = nullptr;
    std::string value;
};

std::ostream& operator<<(std::ostream& out, const ConfigEntity& entity);

// A whole configuration file in memory.
class ConfigFile
{
public:
    ConfigFile() = default;
    explicit ConfigFile(const std::string& path);
    ConfigFile(const ConfigFile& other);
    ConfigFile& operator=(const ConfigFile& other);
    virtual ~ConfigFile() = default;

    void add_comment(const std::string& text);
    void set_variable(const std::string& name, const std::string& value);
    std::string get_variable(const std::string& name) const;
    bool has_variable(const std::string& name) const;
    void remove_variable(const std::string& name);
    bool has_comment(const std::string& line) const;
    void remove_comment(const std::string& line);
    bool save(const std::string& path) const;
    void clear();

    const std::string& get_path() const { return path; }

private:
    using Entries = std::list<std::shared_ptr<ConfigEntity>>;
    bool read(std::string& error);
    void copy_from(const ConfigFile& other);

    std::string path;
    Entries entries;
    std::map<std::string, Entries::iterator> index;
};

// The library's quoting of values in messages: single quotes, backslash before ' and \.
std::string quote_value(const std::string& value);

} // namespace ks_config
