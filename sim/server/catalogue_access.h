#pragma once
// What the substitute server needs from the catalogue: password checks by a real login, and
// the few rows the real server would write itself.
#include <string>

struct CatalogueAccess
{
    std::string host = "127.0.0.1";
    std::string port = "5432";
    std::string dbName = "kestrova";
    std::string superUser = "kestrova";
    std::string superPassword; // from the environment, never from the command line

    // True when user and password open a connection to the catalogue database.
    bool passwordLogin(const std::string& user, const std::string& password) const;
    // Records a login attempt in ksm_auth_log, as the real server does; failures are ignored.
    void recordLogin(const std::string& user, bool success) const;
    // Sets the check status (by name) of a disaster-recovery plan; false when the plan or the
    // status is unknown or the catalogue cannot be reached.
    bool setRecoveryCheckStatus(const std::string& planId, const std::string& status) const;
};
