#pragma once
// The manager's version record and its text, as the about page and the login version check use it.
#include "ks_version.h"

#include <string>

// "2.7.0" for program_version; built once before main runs.
extern const std::string program_version_text;
