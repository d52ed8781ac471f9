/*
 * Answers requests about backup records, their files, mailboxes and tasks, partly from the
 * catalogue database and partly from JSON fixtures. answerRecords matches the prefix and hands the
 * request to one handler, which cuts it into fields, checks them and returns a keyword with or
 * without a payload. The catalogue decides which records, resources and dates exist, while the
 * fixtures supply what is listed inside them. Moves and urgent backups write their final state to
 * the catalogue at once, so later requests see it. Nothing is kept in memory between requests
 * except the constant prefixes.
 */
#include "answers.h"
#include "ks_payload.h"
#include "reply_script.h"

#include <libpq-fe.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#ifndef KSM_SIM_FIXTURES
// A relative path, so without a build setting the fixtures are looked up from the working
// directory. KSM_SIM_TREE_FIXTURES, which entities reads, gets no default here.
#define KSM_SIM_FIXTURES "fixtures"
#endif

namespace {

// Each prefix ends in a colon and none is the beginning of another, so the order of the tests in
// answerRecords does not affect which handler runs.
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
    // Without a superuser password no connection is tried, and the empty alias makes entities
    // answer with a wrong record id.
    if (c.superPassword.empty())
        return {};
    // Keys and values are parallel arrays, both closed by a null pointer; a new option must go
    // into the same position in both. The connect timeout is in seconds and keeps a dead server
    // from blocking the reply for long.
    const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
    const char* values[] = {
        c.host.c_str(), c.port.c_str(), c.dbName.c_str(), c.superUser.c_str(), c.superPassword.c_str(), "5",
        nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    std::string alias;
    if (PQstatus(conn) == CONNECTION_OK) {
        // The id travels as text and is cast in the SQL, so it never becomes part of the statement
        // itself.
        const char* params[] = {recordId.c_str()};
        PGresult* r =
            PQexecParams(conn,
                         "SELECT t.alias FROM repository r JOIN resource_types t ON t.id = r.resource_type "
                         "WHERE r.record_id = $1::integer",
                         1, nullptr, params, nullptr, nullptr, 0);
        // Exactly one row is accepted. The value is copied into the string here because PQclear
        // frees the memory that PQgetvalue points to.
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
            alias = PQgetvalue(r, 0, 0);
        PQclear(r);
    }
    // Runs for a failed connection too, since libpq allocates the connection object even when
    // connecting fails.
    PQfinish(conn);
    return alias;
}

// The entity description of a mail record: the fixture of its mail system, sent as a tree.
Answer entities(const std::string& request, const ServerSettings& settings)
{
    // Splits the whole request without cutting the prefix first, unlike arguments below. The
    // record id is the third field, after the two that hold user and password.
    const std::vector<std::string> f = splitFields(request);
    const std::string recordId = f.size() > 2 ? f[2] : std::string();
    const Reply wrong{"WRONG RECORD ID:" + recordId, std::nullopt, 0};
    // Digits only, so the integer cast in recordModule is not given other text.
    if (recordId.empty() || recordId.find_first_not_of("0123456789") != std::string::npos)
        return wrong;
    const std::string alias = recordModule(settings.catalogue, recordId);
    // Besides selecting mail records, this list limits what can become a file name below. A new
    // mail system needs its alias here and a fixture of the same name.
    if (alias != "mailion" && alias != "rupost" && alias != "workmail")
        return wrong;
    std::ifstream in(std::string(KSM_SIM_TREE_FIXTURES) + "/" + alias + ".json");
    // With exceptions turned off, a missing or malformed fixture gives a discarded value, which
    // becomes the "no such entities" reply instead of an exception.
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    if (tree.is_discarded())
        return Reply{std::string("NO SUCH ENTITIES DESC IN THIS MEDIA"), std::nullopt, 0};
    // Describes the reply as a script entry, so parseScriptedReply builds the tree payload and no
    // second encoder is needed here.
    const nlohmann::json entry = {{"prefix", ENTITIES},
                                  {"keyword", "SEND ENTITIES DESC"},
                                  {"payload", {{"type", "tree"}, {"value", tree}}}};
    const ScriptedReply reply = parseScriptedReply(entry.dump());
    return Reply{reply.keyword, reply.payload, 0};
}

const std::string FILE_LIST = "GET FILE LIST RECORD ID:";
const std::string GRANULAR_FILES = "KSM GET FILES FOR GRANULAR RESTORE:";
const std::string RESOURCES_BY_TYPE = "KSM GET BACKUP RESOURCES BY TYPE:";
const std::string EMAIL_USERS = "GET LIST OF EMAIL USERS:";
const std::string MAILBOX_FOLDERS = "GET LIST OF MAILBOX FOLDERS:";
const std::string MAILBOX_MESSAGES = "GET LIST OF MAILBOX MESSAGES:";
const std::string TASKS_IN_PROGRESS = "GET BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:";
const std::string SUITABLE_CLIENT = "KSM GET SUITABLE CLIENT FOR CUSTOM RESTORE:";
const std::string ARCHIVING = "DOES MODULE AT CLIENT SUPPORT ARCHIVING:";
const std::string MOVE_META = "KSM MOVE META:";
const std::string MOVE_ARCHIVE = "KSM MOVE ARCHIVE:";
const std::string URGENT = "KSM CREATE URGENT BACKUP:";

bool startsWith(const std::string& s, const std::string& prefix)
{
    // A string shorter than the prefix compares as unequal; compare does not throw, because it
    // starts at position 0.
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The arguments after user and password.
std::vector<std::string> arguments(const std::string& request, const std::string& wire)
{
    // The request must already start with the given prefix, as answerRecords has checked; the cut
    // goes by length alone. With two fields or fewer the result is empty.
    const std::vector<std::string> f = splitFields(request.substr(wire.size()));
    return f.size() > 2 ? std::vector<std::string>(f.begin() + 2, f.end()) : std::vector<std::string>();
}

// Reads a missing argument as an empty string, so handlers can index past the end. They cannot
// tell a missing argument from an empty one.
std::string arg(const std::vector<std::string>& a, std::size_t i)
{
    return i < a.size() ? a[i] : std::string();
}

// Accepts unsigned decimal digits only: "" and "-1" both fail. It does not limit the length.
bool isNumber(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

Reply plain(std::string keyword)
{
    return Reply{std::move(keyword), std::nullopt, 0};
}

// A reply with a payload, built as a scripted reply would be.
Reply withPayload(const std::string& keyword, const char* type, const nlohmann::json& value)
{
    // The entry needs a prefix, but only the keyword and payload of the parsed result are used, so
    // the keyword serves as both.
    const nlohmann::json entry = {
        {"prefix", keyword}, {"keyword", keyword}, {"payload", {{"type", type}, {"value", value}}}};
    const ScriptedReply reply = parseScriptedReply(entry.dump());
    return Reply{reply.keyword, reply.payload, 0};
}

// A missing or broken file comes back as a discarded value, not an exception, so callers test
// is_object, is_array or contains before reading from it.
nlohmann::json fixture(const std::string& name)
{
    std::ifstream in(std::string(KSM_SIM_FIXTURES) + "/records/" + name);
    return nlohmann::json::parse(in, nullptr, false);
}

// Gives the row only when there is exactly one. A failed statement, no match and several matches
// all come back as nothing, and callers answer them with the same refusal.
std::optional<std::vector<std::string>> row(const CatalogueAccess& c, const std::string& sql,
                                            const std::vector<std::optional<std::string>>& params)
{
    const auto rows = c.execute(sql, params);
    if (!rows || rows->size() != 1)
        return std::nullopt;
    return rows->front();
}

// Resource type alias and resource of a record.
std::optional<std::vector<std::string>> recordOf(const CatalogueAccess& c, const std::string& recordId)
{
    // Stops empty or non-numeric ids before the query, whose cast to integer would make the
    // statement fail.
    if (!isNumber(recordId))
        return std::nullopt;
    return row(c,
               "SELECT t.alias, r.resource FROM repository r JOIN resource_types t ON t.id = r.resource_type "
               "WHERE r.record_id = $1::integer",
               {recordId});
}

// Repeats the id as it was received, even when it is empty or not a number.
Reply wrongRecord(const std::string& recordId)
{
    return plain("WRONG RECORD ID:" + recordId);
}

// The file listing of a file-system record, from the fixture of its resource.
Reply fileList(const std::string& request, const ServerSettings& s)
{
    const std::string id = arg(arguments(request, FILE_LIST), 0);
    const auto record = recordOf(s.catalogue, id);
    if (!record || (*record)[0] != "filesystem")
        return wrongRecord(id);
    const nlohmann::json lists = fixture("file_lists.json");
    // A resource without an entry in the fixture keeps this empty array. The contains test must
    // come first, because [] on a const JSON object requires the key to exist.
    nlohmann::json files = nlohmann::json::array();
    if (lists.is_object() && lists.contains((*record)[1]))
        files = lists[(*record)[1]];
    // An empty listing is sent as the bare keyword without a payload, not as a tree with an empty
    // "Files" list.
    if (files.empty())
        return plain("SEND FILE LISTING");
    return withPayload("SEND FILE LISTING", "tree", {{"Files", files}});
}

// The backed-up resources of a module: those of the catalogue's records of that type.
Reply resourcesByType(const std::string& request, const ServerSettings& s)
{
    const std::string type = arg(arguments(request, RESOURCES_BY_TYPE), 0);
    // A type that is not a number, or a failed query, leaves the list empty. The reply still
    // carries a payload then, unlike an empty file listing. The type is the numeric resource_type,
    // not the alias.
    nlohmann::json list = nlohmann::json::array();
    if (isNumber(type))
        if (const auto rows = s.catalogue.execute(
                "SELECT DISTINCT resource FROM repository WHERE resource_type = $1::integer ORDER BY 1",
                {type}))
            for (const auto& r : *rows)
                list.push_back(r[0]);
    return withPayload("SEND BACKUP RESOURCES", "text_list", list);
}

// Files of a resource across its backups: the fixture's files once per record of the resource,
// filtered, sorted and cut to the requested page.
Reply granularFiles(const std::string& request, const ServerSettings& s)
{
    // Order of the arguments: rows per page, page, name filter, resource, earliest time, latest
    // time, sort column, descending flag.
    const std::vector<std::string> a = arguments(request, GRANULAR_FILES);
    // Zero is raised to 1 and a non-number falls back to 100 rows; the page falls back to 1 in the
    // same way.
    const int perPage = isNumber(arg(a, 0)) ? std::max(1, std::stoi(arg(a, 0))) : 100;
    const int page = isNumber(arg(a, 1)) ? std::max(1, std::stoi(arg(a, 1))) : 1;
    std::string filter = arg(a, 2);
    // Stars are dropped and the rest is matched as a plain substring, so "*.log" finds any path
    // containing ".log", not only at its end.
    filter.erase(std::remove(filter.begin(), filter.end(), '*'), filter.end());
    const std::string sortColumn = arg(a, 6);
    const bool descending = arg(a, 7) == "true" || arg(a, 7) == "1";
    // Both time limits are inclusive, written day first, and an empty one means no limit on that
    // side. Ordering by record_id keeps the numbering and the unsorted listing the same from
    // request to request.
    const auto records = s.catalogue.execute(
        "SELECT record_id, to_char(created, 'YYYY-MM-DD HH24:MI:SS') FROM repository WHERE resource = $1 "
        "AND created >= CASE WHEN $2 = '' THEN '-infinity'::timestamptz ELSE to_timestamp($2, 'DD.MM.YYYY "
        "HH24:MI') END "
        "AND created <= CASE WHEN $3 = '' THEN 'infinity'::timestamptz ELSE to_timestamp($3, 'DD.MM.YYYY "
        "HH24:MI') END "
        "ORDER BY record_id",
        {arg(a, 3), arg(a, 4), arg(a, 5)});
    const nlohmann::json files = fixture("vm_files.json");
    std::vector<nlohmann::json> rows;
    int id = 0;
    // A failed query counts as no records and a fixture that is not an array as no files, so
    // either one ends in the empty reply.
    for (const auto& r : records.value_or(CatalogueAccess::Rows{}))
        for (const auto& f : files.is_array() ? files : nlohmann::json::array()) {
            nlohmann::json e = f;
            // Numbered before the filter is applied, so a filter leaves gaps but does not
            // renumber. With three files per record, the second record's first file gets id 4
            // whether or not the earlier rows are shown.
            e["id"] = std::to_string(++id);
            e["repository_id"] = r[0];
            e["repository_created_at"] = r[1];
            e["updated_at"] = r[1];
            // The path matched by the filter is device and file path joined after a slash; it is
            // not added to the row.
            const std::string path = "/" + e.value("device", "") + e.value("file_path", "");
            if (filter.empty() || path.find(filter) != std::string::npos)
                rows.push_back(e);
        }
    if (!sortColumn.empty() && sortColumn != "no sorting")
        std::stable_sort(rows.begin(), rows.end(), [&](const nlohmann::json& x, const nlohmann::json& y) {
            const std::string l = x.value(sortColumn, ""), r = y.value(sortColumn, "");
            // Two digit-only values compare as numbers, which puts "9" before "10"; as text they
            // would come the other way round.
            const bool numeric = isNumber(l) && isNumber(r);
            const bool less = numeric ? std::stoll(l) < std::stoll(r) : l < r;
            const bool greater = numeric ? std::stoll(l) > std::stoll(r) : l > r;
            // Descending uses its own greater-than test rather than negating less: a comparator
            // must return false for equal values, and with that the stable sort leaves equal rows
            // in record order.
            return descending ? greater : less;
        });
    nlohmann::json pageRows = nlohmann::json::array();
    // The cast comes before the multiplication, so the offset is computed as size_t. With 150 rows
    // and 100 per page, page 2 starts at index 100 and gives 50 rows; page 3 starts at 200, takes
    // none and is answered without a payload.
    for (std::size_t i = std::size_t(page - 1) * perPage;
         i < rows.size() && pageRows.size() < std::size_t(perPage); ++i)
        pageRows.push_back(rows[i]);
    if (pageRows.empty())
        return plain("SEND FILES FOR GRANULAR RESTORE");
    return withPayload("SEND FILES FOR GRANULAR RESTORE", "tree", pageRows);
}

// Mailbox lists of a mail record, from the mail fixture.
Reply mailLists(const std::string& request, const std::string& wire, const ServerSettings& s)
{
    const std::vector<std::string> a = arguments(request, wire);
    const auto record = recordOf(s.catalogue, arg(a, 0));
    if (!record || ((*record)[0] != "mailion" && (*record)[0] != "rupost" && (*record)[0] != "workmail"))
        return wrongRecord(arg(a, 0));
    const nlohmann::json mail = fixture("mail.json");
    nlohmann::json out = nlohmann::json::array();
    // Users need only a valid mail record, so this list is answered before the address is read.
    // The is_object test lets a missing fixture give an empty list.
    if (wire == EMAIL_USERS) {
        for (auto it = mail.begin(); mail.is_object() && it != mail.end(); ++it)
            out.push_back({{"email", it.key()}});
        return withPayload("SEND LIST OF EMAIL USERS", "tree", out);
    }
    const std::string user = arg(a, 1);
    if (!mail.contains(user))
        return plain("WRONG EMAIL:" + user);
    // The fixture maps address to folders by full name; each folder holds a "name" and "messages",
    // which map a message key to its path.
    const nlohmann::json& folders = mail[user];
    if (wire == MAILBOX_FOLDERS) {
        for (auto it = folders.begin(); it != folders.end(); ++it)
            out.push_back({{"name", it.value().value("name", "")}, {"full_name", it.key()}});
        return withPayload("SEND LIST OF MAILBOX FOLDERS", "tree", out);
    }
    const std::string folder = arg(a, 2);
    nlohmann::json messages = nlohmann::json::object();
    // An unknown folder gives an empty object, not a refusal. A known one must have "messages" in
    // the fixture, because [] on const JSON cannot add a missing key.
    if (folders.contains(folder))
        for (auto it = folders[folder]["messages"].begin(); it != folders[folder]["messages"].end(); ++it)
            messages[it.key()] = {{"path", it.value()}};
    return withPayload("SEND LIST OF MAILBOX MESSAGES", "tree", messages);
}

// Live tasks of the given records: "<task ids>:SEPARATE:<record id>" per record, joined.
Reply tasksInProgress(const std::string& request, const ServerSettings& s)
{
    // If record 7 has live tasks 3 and 4 and record 9 has task 5, the text after this prefix is
    // "3:PWD_SEPARATE:4:SEPARATE:7:SEPARATE:5:SEPARATE:9".
    std::string reply = "BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:";
    bool first = true;
    for (const std::string& id : arguments(request, TASKS_IN_PROGRESS)) {
        if (!isNumber(id))
            continue;
        // Status 5 is what urgentBackup writes for its finished tasks, so those are never listed
        // as live.
        const auto rows =
            s.catalogue.execute("SELECT task_id FROM task_queue WHERE repository_id = $1::integer "
                                "AND status NOT IN (5, 6, 8, 14, 15) ORDER BY task_id",
                                {id});
        // One failed query drops what was collected so far, so a partial list is not mistaken for
        // a complete one.
        if (!rows)
            return plain("INTERNAL SERVER ERROR: CATALOGUE IS UNAVAILABLE");
        // Records without live tasks leave no trace in the reply; when none has any, only the
        // prefix is sent.
        if (rows->empty())
            continue;
        std::string tasks;
        for (const auto& r : *rows)
            tasks += (tasks.empty() ? "" : ":PWD_SEPARATE:") + r[0];
        reply += (first ? "" : ":SEPARATE:") + tasks + ":SEPARATE:" + id;
        first = false;
    }
    return plain(reply);
}

// The chosen client when it is in the module's client list, else the first online client there.
Reply suitableClient(const std::string& request, const ServerSettings& s)
{
    const std::vector<std::string> a = arguments(request, SUITABLE_CLIENT);
    const std::string alias = arg(a, 1);
    // The alias becomes part of a table name, which cannot be passed as a query parameter, so only
    // lower-case letters, digits and underscores are let through. Widening this set changes what
    // can reach the SQL text.
    const bool plainAlias =
        !alias.empty() &&
        alias.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789") == std::string::npos;
    if (!isNumber(arg(a, 0)) || !plainAlias)
        return plain("KS NO SUITABLE CLIENT FOR CUSTOM RESTORE");
    const auto chosen = row(
        s.catalogue, "SELECT client FROM " + alias + "_client_list WHERE client = $1::integer", {arg(a, 0)});
    if (chosen)
        return plain("KS SUITABLE CLIENT FOR CUSTOM RESTORE:" + (*chosen)[0]);
    // Takes the client with the latest last_online, those without a time coming last. It does not
    // test whether that client is online at the moment.
    const auto other =
        s.catalogue.execute("SELECT l.client FROM " + alias +
                            "_client_list l JOIN clients c ON "
                            "c.client_id = l.client ORDER BY c.last_online DESC NULLS LAST LIMIT 1");
    if (!other || other->empty())
        return plain("KS NO SUITABLE CLIENT FOR CUSTOM RESTORE");
    return plain("KS SUITABLE CLIENT FOR CUSTOM RESTORE:" + other->front()[0]);
}

// Only the file-system module archives here.
Reply archiving(const std::string& request)
{
    // The module is the second argument; the first is not looked at.
    const std::string module = arg(arguments(request, ARCHIVING), 1);
    return plain(module == "filesystem" ? "MODULE AT CLIENT SUPPORTS ARCHIVING"
                                        : "MODULE AT CLIENT DOESNT SUPPORT ARCHIVING");
}

// A move is done at once: the record's pool (or its block-device pool's metadata pool) changes.
Reply move(const std::string& request, bool meta, const ServerSettings& s)
{
    const std::vector<std::string> a = arguments(request, meta ? MOVE_META : MOVE_ARCHIVE);
    if (!isNumber(arg(a, 0)) || !isNumber(arg(a, 1)))
        return plain(meta ? "CANT ADD MOVE META TASK TO QUEUE" : "CANT ADD MOVE TASK TO QUEUE");
    // RETURNING makes the update yield a row, so row() also tells whether anything changed. The
    // meta move alters the entry of the record's current pool and thus affects the other records
    // in that pool, while the archive move changes one record and needs an existing target pool.
    const auto done =
        meta ? row(s.catalogue,
                   "UPDATE pool_block_device_extention e SET meta_data_pool = $2::integer FROM repository r "
                   "WHERE r.record_id = $1::integer AND e.pool = r.pool RETURNING e.pool",
                   {arg(a, 0), arg(a, 1)})
             : row(s.catalogue,
                   "UPDATE repository SET pool = $2::integer, changed = now() WHERE record_id = $1::integer "
                   "AND EXISTS (SELECT 1 FROM pool_list WHERE id = $2::integer) RETURNING record_id",
                   {arg(a, 0), arg(a, 1)});
    if (!done)
        return plain(meta ? "CANT ADD MOVE META TASK TO QUEUE" : "CANT ADD MOVE TASK TO QUEUE");
    return plain(meta ? "MOVE META TASK ADDED TO QUEUE" : "MOVE TASK ADDED TO QUEUE");
}

// An urgent backup runs at once: a done task of the client and the record it made.
Reply urgentBackup(const std::string& request, const ServerSettings& s)
{
    const std::vector<std::string> a = arguments(request, URGENT);
    // client, type, resource, backup type, crypto, priority, pool, archiving, duration, buffer
    if (a.size() < 10 || !isNumber(arg(a, 0)) || arg(a, 2).empty())
        return plain("CANT ADD URGENT BACKUP TASK TO QUEUE");
    // A single statement, so task and record are created together or not at all. An unknown
    // client, type, backup type, pool or algorithm leaves the joined SELECT empty and nothing is
    // inserted. The record is built from t, the returned task row, because the new row is not yet
    // visible in task_queue within the same statement. The type is compared with
    // resource_types.name, not the alias.
    const auto task =
        row(s.catalogue,
            "WITH t AS (INSERT INTO task_queue (task_type, status, client, rule, resource_type, resource, "
            "backup_type, "
            "pool, crypto, priority, progress, started, finished, arguments) "
            "SELECT 2, 5, c.client_id, 0, rt.id, $3, bt.id, p.id, cr.id, $6::integer, 100, now(), now(), $7 "
            "FROM clients c, resource_types rt, backup_types bt, pool_list p, crypto cr "
            "WHERE c.client_id = $1::integer AND rt.name = $2 AND bt.name = $4 AND p.pool_name = $5 "
            "AND cr.algorithm = $8 RETURNING *) "
            "INSERT INTO repository (name, task_id, task_type, client_hostname, client_hwid, resource_type, "
            "resource, "
            "rule, strategy, pool, backup_type, crypto) "
            "SELECT 'urgent', t.task_id, 2, c.hostname, c.hwid, t.resource_type, t.resource, 0, 0, t.pool, "
            "t.backup_type, t.crypto FROM t JOIN clients c ON c.client_id = t.client "
            "RETURNING task_id",
            {arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3), arg(a, 6), isNumber(arg(a, 5)) ? arg(a, 5) : "100",
             arg(a, 7) == "true" ? "archive" : "", arg(a, 4)});
    if (!task)
        return plain("CANT ADD URGENT BACKUP TASK TO QUEUE");
    return plain("TASK WAS ADDED TO QUEUE:" + (*task)[0]);
}

} // namespace

// Gives nothing only when no prefix matches; a recognised request gets a reply even when it is
// refused.
Answer answerRecords(const std::string& request, const ServerSettings& settings)
{
    if (startsWith(request, ENTITIES))
        return entities(request, settings);
    if (request.compare(0, CRYPTO_ALGORITHMS.size(), CRYPTO_ALGORITHMS) == 0)
        return cryptoAlgorithms();
    if (startsWith(request, FILE_LIST))
        return fileList(request, settings);
    if (startsWith(request, GRANULAR_FILES))
        return granularFiles(request, settings);
    if (startsWith(request, RESOURCES_BY_TYPE))
        return resourcesByType(request, settings);
    for (const std::string* wire : {&EMAIL_USERS, &MAILBOX_FOLDERS, &MAILBOX_MESSAGES})
        if (startsWith(request, *wire))
            return mailLists(request, *wire, settings);
    if (startsWith(request, TASKS_IN_PROGRESS))
        return tasksInProgress(request, settings);
    if (startsWith(request, SUITABLE_CLIENT))
        return suitableClient(request, settings);
    if (startsWith(request, ARCHIVING))
        return archiving(request);
    if (startsWith(request, MOVE_META))
        return move(request, true, settings);
    if (startsWith(request, MOVE_ARCHIVE))
        return move(request, false, settings);
    if (startsWith(request, URGENT))
        return urgentBackup(request, settings);
    return std::nullopt;
}
