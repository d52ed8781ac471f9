#include "libpq.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace KSGUI {

const LibPq& libpq()
{
    static const LibPq functions = [] {
        LibPq f{};
        // The name libpq has had since PostgreSQL 8.0, the one Qt's driver links to.
        void* library = dlopen("libpq.so.5", RTLD_NOW | RTLD_GLOBAL);
        if (!library)
            qFatal("libpq could not be loaded: %s", dlerror());
#define KSGUI_LIBPQ_RESOLVE(name)                                                                            \
    f.name = reinterpret_cast<decltype(f.name)>(dlsym(library, #name));                                      \
    if (!f.name)                                                                                             \
        qFatal("libpq has no %s", #name);
        KSGUI_LIBPQ_FUNCTIONS(KSGUI_LIBPQ_RESOLVE)
#undef KSGUI_LIBPQ_RESOLVE
        return f;
    }();
    return functions;
}

} // namespace KSGUI
