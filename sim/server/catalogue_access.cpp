#include "catalogue_access.h"

#include <libpq-fe.h>

#include <algorithm>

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

bool CatalogueAccess::passwordLogin(const std::string& user, const std::string& password,
                                    std::string* refusal) const
{
    // An empty password would fall through to whatever the cluster's trust rules allow.
    if (user.empty() || password.empty())
        return false;
    PGconn* conn = connect(*this, user, password);
    const bool ok = PQstatus(conn) == CONNECTION_OK;
    if (!ok && refusal) {
        // The catalogue's own sentence, without libpq's "connection to server at ... failed:"
        // and severity in front of it.
        std::string text = PQerrorMessage(conn);
        const std::string::size_type fatal = text.rfind("FATAL:");
        if (fatal != std::string::npos)
            text.erase(0, fatal + 6);
        text.erase(0, text.find_first_not_of(" "));
        text.erase(std::min(text.find('\n'), text.size()));
        *refusal = text;
    }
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

std::optional<CatalogueAccess::Rows>
CatalogueAccess::execute(const std::string& sql, const std::vector<std::optional<std::string>>& params) const
{
    if (superPassword.empty())
        return std::nullopt;
    PGconn* conn = connect(*this, superUser, superPassword);
    std::optional<Rows> rows;
    if (PQstatus(conn) == CONNECTION_OK) {
        std::vector<const char*> values;
        for (const auto& p : params)
            values.push_back(p ? p->c_str() : nullptr);
        PGresult* r = PQexecParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
            rows.emplace();
            for (int i = 0; i < PQntuples(r); ++i) {
                std::vector<std::string> row;
                for (int j = 0; j < PQnfields(r); ++j)
                    row.emplace_back(PQgetvalue(r, i, j));
                rows->push_back(std::move(row));
            }
        }
        PQclear(r);
    }
    PQfinish(conn);
    return rows;
}
