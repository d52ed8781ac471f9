#pragma once
// The installation root of the backup system: /opt/kestrova, or KESTROVA_ROOT when it is set,
// so that tests and the demo can move every installed file to a folder of their own.
#include <string>

namespace kestrova_common {

// Without a trailing slash; paths are formed as install_root() + "/etc/...".
std::string install_root();

} // namespace kestrova_common
