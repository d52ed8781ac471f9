#include "coredumps.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>

namespace ksm {

bool turnOffCoreDumps()
{
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_CORE, &none) == 0)
        return true;
    // Called before anything else runs, the log included: the warning goes to standard error.
    std::fprintf(stderr, "Core dumps could not be turned off: %s\n", std::strerror(errno));
    return false;
}

} // namespace ksm
