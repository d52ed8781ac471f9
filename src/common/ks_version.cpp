#include "ks_version.h"

#include <sstream>

std::string version_to_string(const version_triple& version)
{
    std::ostringstream text;
    text << version.major << "." << version.minor << "." << version.patch;
    return text.str();
}
