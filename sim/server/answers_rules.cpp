// Rules run on request: "EXEC GLOBAL SCHEDULE:" queues a backup task for the rule in the catalogue,
// as the real server does before it starts the work, and answers with the task's number.
// "KSM EXEC REMOTE REPLICATION:" runs a replication rule at once: its task is recorded done.
#include "answers.h"

#include <vector>

namespace {

const std::string EXEC_RULE = "EXEC GLOBAL SCHEDULE:";
const std::string EXEC_REPLICATION = "KSM EXEC REMOTE REPLICATION:";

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

// [user, password, replication rule id]
Reply execReplication(const std::string& request, const CatalogueAccess& catalogue)
{
    const std::vector<std::string> f = splitFields(request.substr(EXEC_REPLICATION.size()));
    if (f.size() < 3 || !isNumber(f[2]))
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    const auto rows = catalogue.execute(
        "INSERT INTO task_queue (task_type, status, client, replication_rule, resource_type, resource, pool, "
        "progress, started, finished, username) SELECT 10, 5, client, id, resource_type, resource, pool, "
        "100, "
        "now(), now(), $2 FROM remote_replication WHERE id = $1::integer RETURNING task_id",
        {f[2], f[0]});
    if (!rows || rows->empty() || rows->front().empty())
        return Reply{std::string("WRONG ARGUMENTS"), std::nullopt, 0};
    catalogue.execute("UPDATE remote_replication SET lastrun = now() WHERE id = $1::integer", {f[2]});
    return Reply{"TASK WAS ADDED TO QUEUE:" + rows->front().front(), std::nullopt, 0};
}

} // namespace

Answer answerRules(const std::string& request, const ServerSettings& settings)
{
    if (startsWith(request, EXEC_RULE))
        return execRule(request, settings.catalogue);
    if (startsWith(request, EXEC_REPLICATION))
        return execReplication(request, settings.catalogue);
    return std::nullopt;
}
