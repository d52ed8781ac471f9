// Rules run on request: "EXEC GLOBAL SCHEDULE:" queues a backup task for the rule in the catalogue,
// as the real server does before it starts the work, and answers with the task's number;
// "KSM EXEC REMOTE REPLICATION:" does the same with a replication task of a replication rule;
// "RUN EXPORT RULE:" queues the export of the newest backup of the rule's source and answers "ok".
#include "answers.h"

#include <vector>

namespace {

const std::string EXEC_RULE = "EXEC GLOBAL SCHEDULE:";
const std::string RUN_EXPORT_RULE = "RUN EXPORT RULE:";
const std::string EXEC_REPLICATION = "KSM EXEC REMOTE REPLICATION:";
// The replication task kind of the task queue.
const char* const REPLICATION_TASK_TYPE = "10";

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool isNumber(const std::string& s)
{
    if (s.empty() || s.size() > 9)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// [user, password, rule id]
Reply execRule(const std::string& request, const CatalogueAccess& catalogue)
{
    const std::vector<std::string> f = splitFields(request.substr(EXEC_RULE.size()));
    if (f.size() < 3 || !isNumber(f[2]))
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    const auto rows = catalogue.execute(
        "INSERT INTO task_queue (task_type, status, client, rule, resource_type, resource, backup_type, "
        "pool, crypto, priority, notify_normal, notify_normal_CC, notify_exception, notify_exception_CC, "
        "username) SELECT 1, 1, client_id, id, resource_type, resource, backup_type, pool_id, crypto, "
        "priority, notify_normal, notify_normal_CC, notify_exception, notify_exception_CC, $2 "
        "FROM global_schedule WHERE id = $1::integer RETURNING task_id",
        {f[2], f[0]});
    if (!rows || rows->empty() || rows->front().empty())
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    return Reply{"TASK WAS ADDED TO QUEUE:" + rows->front().front(), std::nullopt, 0};
}

// [user, password, export rule id]. A rule bound to no source (backups chosen by hand) has nothing
// to queue; it still starts.
Reply runExportRule(const std::string& request, const CatalogueAccess& catalogue)
{
    const std::vector<std::string> f = splitFields(request.substr(RUN_EXPORT_RULE.size()));
    if (f.size() < 3 || !isNumber(f[2]))
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    const auto rule = catalogue.execute("SELECT id FROM export_rules WHERE id = $1::integer", {f[2]});
    if (!rule || rule->empty())
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    const auto queued = catalogue.execute(
        "INSERT INTO export_import_task_queue (repository_id, task_type, export_import_rule, pool, delay, "
        "client_id) SELECT r.record_id, 1, e.id, r.pool, e.delay, c.client_id FROM export_rules e, "
        "repository r, "
        "clients c WHERE e.id = $1::integer AND c.hwid = r.client_hwid AND ((e.global_schedule_rule IS NOT "
        "NULL "
        "AND r.rule = e.global_schedule_rule AND COALESCE(r.strategy, 0) = 0) OR (e.strategy_rule IS NOT "
        "NULL "
        "AND r.rule = e.strategy_rule AND COALESCE(r.strategy, 0) <> 0)) ORDER BY r.created DESC LIMIT 1 "
        "RETURNING id",
        {f[2]});
    if (!queued)
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    return Reply{std::string("ok"), std::nullopt, 0};
}

// [user, password, replication rule id]
Reply execReplication(const std::string& request, const CatalogueAccess& catalogue)
{
    const std::vector<std::string> f = splitFields(request.substr(EXEC_REPLICATION.size()));
    if (f.size() < 3 || !isNumber(f[2]))
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    const auto rows = catalogue.execute(
        "INSERT INTO task_queue (task_type, status, client, replication_rule, resource_type, resource, pool, "
        "notify_normal, notify_normal_CC, notify_exception, notify_exception_CC, username) "
        "SELECT $3::integer, 1, client, id, resource_type, resource, pool, notify_normal, notify_normal_cc, "
        "notify_exception, notify_exception_cc, $2 FROM remote_replication WHERE id = $1::integer "
        "RETURNING task_id",
        {f[2], f[0], REPLICATION_TASK_TYPE});
    if (!rows || rows->empty() || rows->front().empty())
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    return Reply{"TASK WAS ADDED TO QUEUE:" + rows->front().front(), std::nullopt, 0};
}

} // namespace

Answer answerRules(const std::string& request, const ServerSettings& settings)
{
    if (startsWith(request, EXEC_RULE))
        return execRule(request, settings.catalogue);
    if (startsWith(request, RUN_EXPORT_RULE))
        return runExportRule(request, settings.catalogue);
    if (startsWith(request, EXEC_REPLICATION))
        return execReplication(request, settings.catalogue);
    return std::nullopt;
}
