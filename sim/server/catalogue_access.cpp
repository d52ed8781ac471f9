#include "catalogue_access.h"

#include <libpq-fe.h>

namespace {

PGconn* connect(const CatalogueAccess& c, const std::string& user, const std::string& password)
{
    const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", "application_name",
                          nullptr};
    const char* values[] = {c.host.c_str(),        c.port.c_str(),   c.dbName.c_str(),
                            user.c_str(),          password.c_str(), "5",
                            "kestrova-sim-server", nullptr};
    return PQconnectdbParams(keys, values, 0);
}

} // namespace

bool CatalogueAccess::passwordLogin(const std::string& user, const std::string& password) const
{
    // An empty password would fall through to whatever the cluster's trust rules allow.
    if (user.empty() || password.empty())
        return false;
    PGconn* conn = connect(*this, user, password);
    const bool ok = PQstatus(conn) == CONNECTION_OK;
    PQfinish(conn);
    return ok;
}

void CatalogueAccess::recordLogin(const std::string& user, bool success) const
{
    if (superPassword.empty())
        return;
    PGconn* conn = connect(*this, superUser, superPassword);
    if (PQstatus(conn) == CONNECTION_OK) {
        const char* params[] = {user.c_str(), success ? "true" : "false"};
        PGresult* r = PQexecParams(conn,
                                   "INSERT INTO ksm_auth_log (data_time, success, username, action) "
                                   "VALUES (now(), $2::boolean, $1, 1)",
                                   2, nullptr, params, nullptr, nullptr, 0);
        PQclear(r);
    }
    PQfinish(conn);
}

bool CatalogueAccess::setRecoveryCheckStatus(const std::string& planId, const std::string& status) const
{
    if (superPassword.empty())
        return false;
    PGconn* conn = connect(*this, superUser, superPassword);
    bool ok = false;
    if (PQstatus(conn) == CONNECTION_OK) {
        const char* params[] = {planId.c_str(), status.c_str()};
        PGresult* r =
            PQexecParams(conn,
                         "UPDATE disaster_recovery_plan SET check_status = (SELECT id FROM "
                         "disaster_recovery_record_status WHERE check_status = $2) "
                         "WHERE id::text = $1 AND EXISTS (SELECT FROM disaster_recovery_record_status "
                         "WHERE check_status = $2)",
                         2, nullptr, params, nullptr, nullptr, 0);
        ok = PQresultStatus(r) == PGRES_COMMAND_OK && std::string(PQcmdTuples(r)) == "1";
        PQclear(r);
    }
    PQfinish(conn);
    return ok;
}
