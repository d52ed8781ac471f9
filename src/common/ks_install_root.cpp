#include "ks_install_root.h"

#include <cstdlib>

namespace kestrova_common {

std::string install_root()
{
    // Read on every call: a test may point the root elsewhere after start-up.
    const char* env = std::getenv("KESTROVA_ROOT");
    if (env == nullptr || *env == '\0')
        return "/opt/kestrova";
    std::string root(env);
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

} // namespace kestrova_common
