#include "program_version.h"

const std::string program_version_text = version_to_string(program_version);
