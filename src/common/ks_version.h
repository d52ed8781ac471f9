#pragma once
// The program's version, shared by everything that names or compares it.
#include <string>

struct version_triple
{
    unsigned int major;
    unsigned int minor;
    unsigned int patch;
};

constexpr version_triple program_version{2, 7, 0};

// "major.minor.patch" in decimal.
std::string version_to_string(const version_triple& version);
