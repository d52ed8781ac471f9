#pragma once
// What the substitute server needs from the catalogue: password checks by a real login, and
// the few rows the real server would write itself.
#include <optional>
#include <string>
#include <vector>

struct CatalogueAccess
{
    std::string host = "127.0.0.1";
    std::string port = "5432";
    std::string dbName = "kestrova";
    std::string superUser = "kestrova";
    std::string superPassword; // from the environment, never from the command line

    // True when user and password open a connection to the catalogue database; otherwise
    // `refusal`, when given, receives the catalogue's reason (empty when it was not asked).
    bool passwordLogin(const std::string& user, const std::string& password,
                       std::string* refusal = nullptr) const;
    // Records a login attempt in ksm_auth_log, as the real server does; failures are ignored.
    void recordLogin(const std::string& user, bool success) const;
    // Runs one statement as the catalogue superuser with $1, $2, ... bound to params (an absent
    // value is NULL). The rows it returns, as texts; nothing when it fails.
    using Rows = std::vector<std::vector<std::string>>;
    std::optional<Rows> execute(const std::string& sql,
                                const std::vector<std::optional<std::string>>& params = {}) const;
};
