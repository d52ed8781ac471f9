#include "answers.h"
#include "ks_payload.h"
#include "reply_script.h"

#include <libpq-fe.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

const std::string ENTITIES = "GET ENTITIES DESC RECORD ID:";
const std::string CRYPTO_ALGORITHMS = "GET CLIENTS SUPPORTED CRYPTO ALGORITHMS:";

// Every client supports the catalogue's fixture algorithms; a test wanting another answer scripts
// it under a hardware id of its own.
Answer cryptoAlgorithms()
{
    const ks_payload::text_list names{"None", "AES-256-CTR", "Kuznyechik-CTR"};
    return Reply{std::string("LOOK CLIENTS SUPPORTED CRYPTO ALGORITHMS"), ks_payload::frame(names), 0};
}

// The module alias of a backup record, or empty when it cannot be read.
std::string recordModule(const CatalogueAccess& c, const std::string& recordId)
{
    if (c.superPassword.empty())
        return {};
    const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
    const char* values[] = {
        c.host.c_str(), c.port.c_str(), c.dbName.c_str(), c.superUser.c_str(), c.superPassword.c_str(), "5",
        nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    std::string alias;
    if (PQstatus(conn) == CONNECTION_OK) {
        const char* params[] = {recordId.c_str()};
        PGresult* r =
            PQexecParams(conn,
                         "SELECT t.alias FROM repository r JOIN resource_types t ON t.id = r.resource_type "
                         "WHERE r.record_id = $1::integer",
                         1, nullptr, params, nullptr, nullptr, 0);
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
            alias = PQgetvalue(r, 0, 0);
        PQclear(r);
    }
    PQfinish(conn);
    return alias;
}

// The entity description of a mail record: the fixture of its mail system, sent as a tree.
Answer entities(const std::string& request, const ServerSettings& settings)
{
    const std::vector<std::string> f = splitFields(request);
    const std::string recordId = f.size() > 2 ? f[2] : std::string();
    const Reply wrong{"WRONG RECORD ID:" + recordId, std::nullopt, 0};
    if (recordId.empty() || recordId.find_first_not_of("0123456789") != std::string::npos)
        return wrong;
    const std::string alias = recordModule(settings.catalogue, recordId);
    if (alias != "mailion" && alias != "rupost" && alias != "workmail")
        return wrong;
    std::ifstream in(std::string(KSM_SIM_TREE_FIXTURES) + "/" + alias + ".json");
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    if (tree.is_discarded())
        return Reply{std::string("NO SUCH ENTITIES DESC IN THIS MEDIA"), std::nullopt, 0};
    const nlohmann::json entry = {{"prefix", ENTITIES},
                                  {"keyword", "SEND ENTITIES DESC"},
                                  {"payload", {{"type", "tree"}, {"value", tree}}}};
    const ScriptedReply reply = parseScriptedReply(entry.dump());
    return Reply{reply.keyword, reply.payload, 0};
}

} // namespace

Answer answerRecords(const std::string& request, const ServerSettings& settings)
{
    if (request.compare(0, ENTITIES.size(), ENTITIES) == 0)
        return entities(request, settings);
    if (request.compare(0, CRYPTO_ALGORITHMS.size(), CRYPTO_ALGORITHMS) == 0)
        return cryptoAlgorithms();
    return std::nullopt;
}
