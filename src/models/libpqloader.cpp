/*
 * Opens libpq at run time and fills one table of function pointers shared by its callers. The
 * first call to api() loads the library and looks up each name in turn; later calls return the
 * same table or the same null. A failure is thus remembered for the life of the process, and
 * callers test for null before using a pointer.
 */
#include "libpqloader.h"
#include "modelslog.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace ksm::pq {
namespace {

// The library's interface version, the one the catalogue driver is linked with.
constexpr const char* libraryName = "libpq.so.5";

template <typename F> bool resolve(void* library, const char* name, F& out)
{
    // The target type comes from the table's field, so a name paired with the wrong field compiles
    // and is then called with the wrong signature.
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

bool load(Api& api)
{
    // Never closed: results may outlive any one model.
    void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qCWarning(lcModels, "Cannot load %s: %s", libraryName, dlerror());
        return false;
    }
    const bool complete =
        resolve(library, "PQsendQuery", api.sendQuery) &&
        resolve(library, "PQsetSingleRowMode", api.setSingleRowMode) &&
        resolve(library, "PQgetResult", api.getResult) &&
        resolve(library, "PQerrorMessage", api.errorMessage) &&
        resolve(library, "PQresultStatus", api.resultStatus) &&
        resolve(library, "PQresultErrorMessage", api.resultErrorMessage) &&
        resolve(library, "PQclear", api.clear) && resolve(library, "PQntuples", api.ntuples) &&
        resolve(library, "PQnfields", api.nfields) && resolve(library, "PQftype", api.ftype) &&
        resolve(library, "PQgetisnull", api.getisnull) && resolve(library, "PQgetvalue", api.getvalue) &&
        resolve(library, "PQgetlength", api.getlength) &&
        resolve(library, "PQmakeEmptyPGresult", api.makeEmptyPGresult) &&
        resolve(library, "PQsetResultAttrs", api.setResultAttrs) &&
        resolve(library, "PQsetvalue", api.setvalue);
    if (!complete)
        qCWarning(lcModels, "%s lacks a function the table models use", libraryName);
    return complete;
}

} // namespace

const Api* api()
{
    // C++ runs these initialisers once even when several threads arrive together; the table comes
    // first because load fills it.
    static Api calls{};
    static const bool loaded = load(calls);
    return loaded ? &calls : nullptr;
}

} // namespace ksm::pq
