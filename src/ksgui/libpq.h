#pragma once
// The libpq functions the manager calls itself, looked up in libpq when first used rather than
// linked: libpq brings its directory-service, Kerberos and TLS libraries, which the program
// would otherwise load at its start for a login page that opens no connection before its first
// frame. Every call comes after Qt's PostgreSQL driver has opened a connection, so libpq is
// normally in the process already.
#include <libpq-fe.h>

#define KSGUI_LIBPQ_FUNCTIONS(F)                                                                             \
    F(PQclear)                                                                                               \
    F(PQdescribePrepared)                                                                                    \
    F(PQencryptPasswordConn)                                                                                 \
    F(PQerrorMessage)                                                                                        \
    F(PQexec)                                                                                                \
    F(PQexecParams)                                                                                          \
    F(PQfformat)                                                                                             \
    F(PQfreemem)                                                                                             \
    F(PQftype)                                                                                               \
    F(PQgetCopyData)                                                                                         \
    F(PQgetResult)                                                                                           \
    F(PQgetisnull)                                                                                           \
    F(PQgetlength)                                                                                           \
    F(PQgetvalue)                                                                                            \
    F(PQmakeEmptyPGresult)                                                                                   \
    F(PQnfields)                                                                                             \
    F(PQntuples)                                                                                             \
    F(PQprepare)                                                                                             \
    F(PQresultErrorField)                                                                                    \
    F(PQresultErrorMessage)                                                                                  \
    F(PQresultStatus)                                                                                        \
    F(PQsendQuery)                                                                                           \
    F(PQsendQueryPrepared)                                                                                   \
    F(PQsetResultAttrs)                                                                                      \
    F(PQsetSingleRowMode)                                                                                    \
    F(PQsetvalue)                                                                                            \
    F(PQtransactionStatus)

namespace KSGUI {

struct LibPq
{
#define KSGUI_LIBPQ_MEMBER(name) decltype(&::name) name;
    KSGUI_LIBPQ_FUNCTIONS(KSGUI_LIBPQ_MEMBER)
#undef KSGUI_LIBPQ_MEMBER
};

// libpq's functions; the first call loads libpq when it is not loaded yet, and ends the program
// when it cannot (the manager cannot run without it).
const LibPq& libpq();

} // namespace KSGUI
