#pragma once
// Decides whether a proposed user name can become a catalogue role name: a plain lower-case
// identifier that is neither a role PostgreSQL predefines nor an SQL key word.
#include <string>
#include <unordered_set>

class UsernameValidator
{
public:
    // An empty path: the built-in words alone. Otherwise the path names a JSON file whose
    // array "words" lists more forbidden names; a missing or unreadable file throws
    // std::runtime_error.
    explicit UsernameValidator(const std::string& stopWordFile);

    bool isValid(const std::string& name) const;

private:
    std::unordered_set<std::string> mWords;
};
