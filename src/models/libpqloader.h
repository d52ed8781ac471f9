#pragma once
// The few libpq calls the table models make, resolved when the first model needs them. Linking
// libpq into the program would load it, and through it Kerberos, LDAP and GnuTLS, at every start,
// though nothing before a login uses it; by then the catalogue driver has loaded it anyway.
#include <libpq-fe.h>

namespace ksm::pq {

struct Api
{
    decltype(&PQsendQuery) sendQuery;
    decltype(&PQsetSingleRowMode) setSingleRowMode;
    decltype(&PQgetResult) getResult;
    decltype(&PQerrorMessage) errorMessage;
    decltype(&PQresultStatus) resultStatus;
    decltype(&PQresultErrorMessage) resultErrorMessage;
    decltype(&PQclear) clear;
    decltype(&PQntuples) ntuples;
    decltype(&PQnfields) nfields;
    decltype(&PQftype) ftype;
    decltype(&PQgetisnull) getisnull;
    decltype(&PQgetvalue) getvalue;
    decltype(&PQgetlength) getlength;
    // For results made here from rows that did not come from the catalogue.
    decltype(&PQmakeEmptyPGresult) makeEmptyPGresult;
    decltype(&PQsetResultAttrs) setResultAttrs;
    decltype(&PQsetvalue) setvalue;
};

// The calls, or null when libpq cannot be loaded (logged once).
const Api* api();

} // namespace ksm::pq
