// Task queue requests, acted on in the catalogue as the real server would: plan checks, task logs,
// kill, pause and continue, progress figures and the service task priorities.
#include "answers.h"

#include "ks_payload.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

const std::string checkPlan = "CHECK DRP RECORD STATUS:";
const std::string serverLog = "GET SERVER LOG:";
const std::string clientLog = "GET CLIENT LOG:";
const std::string killTask = "KILL THE TASK:";
const std::string pauseTask = "PUT TASK ON PAUSE:";
const std::string continueTask = "CONTINUE TASK WORKING:";
const std::string tasksProgress = "GET TASKS PROGRESS:";
const std::string priorities = "KSM SET SERVICE TASKS PRIORITIES:";

// Statuses that end a task; 13 is "On pause", 14 "Killed", 4 "Execution".
const char* const finalStatuses = "(5, 6, 8, 14, 15)";

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

Reply keyword(std::string text, std::optional<std::string> payload = std::nullopt)
{
    return Reply{std::move(text), std::move(payload), 0};
}

// The arguments after user and password.
std::vector<std::string> arguments(const std::string& request, const std::string& wire)
{
    std::vector<std::string> fields = splitFields(request.substr(wire.size()));
    return fields.size() > 2 ? std::vector<std::string>(fields.begin() + 2, fields.end())
                             : std::vector<std::string>();
}

// Sets the plan's check status by name; false when the plan or the status is unknown.
bool setCheckStatus(const CatalogueAccess& catalogue, const std::string& planId, const std::string& status)
{
    const auto rows = catalogue.execute("UPDATE disaster_recovery_plan SET check_status = s.id "
                                        "FROM disaster_recovery_record_status s "
                                        "WHERE disaster_recovery_plan.id::text = $1 AND s.check_status = $2 "
                                        "RETURNING disaster_recovery_plan.id",
                                        {planId, status});
    return rows && rows->size() == 1;
}

Answer answerCheckPlan(const std::vector<std::string>& args, const CatalogueAccess& catalogue)
{
    // The check runs at once here: the plan is marked in progress, then checked successfully.
    if (args.empty() || !setCheckStatus(catalogue, args[0], "In progress") ||
        !setCheckStatus(catalogue, args[0], "Success"))
        return keyword("INTERNAL SERVER ERROR: NO SUCH DISASTER RECOVERY PLAN");
    return keyword("ok");
}

// The task's status number and client, or nothing for an unknown task.
std::optional<std::pair<int, int>> task(const CatalogueAccess& catalogue, const std::string& id)
{
    const auto rows = catalogue.execute(
        "SELECT status, coalesce(client, 0) FROM task_queue WHERE task_id::text = $1", {id});
    if (!rows || rows->size() != 1)
        return std::nullopt;
    return std::make_pair(std::stoi((*rows)[0][0]), std::stoi((*rows)[0][1]));
}

bool isFinal(int status)
{
    return status == 5 || status == 6 || status == 8 || status == 14 || status == 15;
}

void setStatus(const CatalogueAccess& catalogue, const std::string& id, int status)
{
    catalogue.execute("UPDATE task_queue SET status = $2::integer, when_status_changed = now() "
                      "WHERE task_id::text = $1",
                      {id, std::to_string(status)});
}

// A log of the task: the number of lines comes from "log-lines=N" in the task's parameters (40
// without), every tenth line a warning and every 25th an error, with terminal colour sequences.
std::string taskLog(const CatalogueAccess& catalogue, const std::string& id, const std::string& side)
{
    const auto rows = catalogue.execute(
        "SELECT coalesce(substring(parameters from 'log-lines=([0-9]+)'), '40'), "
        "to_char(created, 'YYYY-MM-DD HH24:MI:SS') FROM task_queue WHERE task_id::text = $1",
        {id});
    const long lines = std::min(std::stol((*rows)[0][0]), 100000L);
    const std::string stamp = (*rows)[0][1];
    std::string log;
    for (long i = 1; i <= lines; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%ld", i);
        if (i % 25 == 0)
            log += "\x1b[31m[" + stamp + "] error: " + side + " step " + number + " failed\x1b[0m\n";
        else if (i % 10 == 0)
            log += "\x1b[1;33m[" + stamp + "] warning: " + side + " step " + number + " is slow\x1b[0m\n";
        else
            log += "[" + stamp + "] info: " + side + " step " + number + " of task " + id + "\n";
    }
    return log;
}

Answer answerLog(const std::vector<std::string>& args, const CatalogueAccess& catalogue, bool server)
{
    if (args.empty() || !task(catalogue, args[0]))
        return keyword(server ? "WRONG TASK ID" : "NO SERVER TASK LOG");
    return keyword(
        server ? "SEND SERVER TASK LOG" : "SEND CLIENT TASK LOG",
        ks_payload::frame(ks_payload::text(taskLog(catalogue, args[0], server ? "server" : "client"))));
}

Answer answerKill(const std::vector<std::string>& args, const CatalogueAccess& catalogue)
{
    const auto t = args.empty() ? std::nullopt : task(catalogue, args[0]);
    if (!t)
        return keyword("WRONG TASK ID");
    if (isFinal(t->first)) {
        const auto name = catalogue.execute("SELECT status FROM task_status WHERE st_id = $1::integer",
                                            {std::to_string(t->first)});
        return keyword("TASK WAS COMPLITED EARLY. STATUS:" + (name && !name->empty() ? (*name)[0][0] : ""));
    }
    setStatus(catalogue, args[0], 14);
    return keyword("TASK WAS KILLED");
}

// Service tasks are the server's own (client 1).
Answer answerPause(const std::vector<std::string>& args, const CatalogueAccess& catalogue, bool pause)
{
    const auto t = args.empty() ? std::nullopt : task(catalogue, args[0]);
    if (!t)
        return keyword("WRONG TASK ID");
    const bool service = t->second == 1;
    if (pause) {
        if (isFinal(t->first) || t->first == 13)
            return keyword(service ? "UNABLE TO PUT ON PAUSE SERVICE TASK" : "UNABLE TO PUT ON PAUSE TASK");
        setStatus(catalogue, args[0], 13);
        return keyword("TASK PAUSED");
    }
    if (t->first != 13)
        return keyword(service ? "UNABLE TO CONTINUE WORKING SERVICE TASK"
                               : "UNABLE TO CONTINUE WORKING TASK");
    setStatus(catalogue, args[0], 4);
    return keyword("TASK CONTINUE WORKING");
}

// "id:SEPARATE:progress" for each asked task (every live task when none is named).
Answer answerProgress(const std::vector<std::string>& args, const CatalogueAccess& catalogue)
{
    std::string ids;
    for (const std::string& a : args)
        ids += (ids.empty() ? "" : ",") + a;
    const auto rows =
        catalogue.execute(std::string("SELECT task_id, progress FROM task_queue WHERE ") +
                              (args.empty() ? std::string("status NOT IN ") + finalStatuses
                                            : "task_id::text = ANY (string_to_array($1, ','))") +
                              " ORDER BY task_id",
                          args.empty() ? std::vector<std::optional<std::string>>{}
                                       : std::vector<std::optional<std::string>>{ids});
    std::string text;
    if (rows)
        for (const auto& r : *rows) {
            const std::string pair = r[0] + ":SEPARATE:" + r[1];
            if (text.size() + pair.size() + 40 > 1000)
                break;
            text += (text.empty() ? "" : ":SEPARATE:") + pair;
        }
    return keyword("SEND TASKS PROGRESS:" + text);
}

// The types in their new order take the existing priority values, highest first; the list must
// name every service task type once.
Answer answerPriorities(const std::vector<std::string>& args, const CatalogueAccess& catalogue)
{
    const auto rows = catalogue.execute(
        "SELECT service_task_type::text, priority::text FROM service_task_settings ORDER BY priority DESC");
    if (!rows)
        return keyword("WRONG ARGUMENTS");
    std::set<std::string> known, given(args.begin(), args.end());
    for (const auto& r : *rows)
        known.insert(r[0]);
    if (args.size() != rows->size() || given != known)
        return keyword("WRONG ARGUMENTS");
    for (std::size_t i = 0; i < args.size(); ++i)
        catalogue.execute(
            "UPDATE service_task_settings SET priority = $2::integer WHERE service_task_type::text = $1",
            {args[i], (*rows)[i][1]});
    return keyword("ok");
}

} // namespace

Answer answerTasks(const std::string& request, const ServerSettings& settings)
{
    const CatalogueAccess& c = settings.catalogue;
    if (startsWith(request, checkPlan))
        return answerCheckPlan(arguments(request, checkPlan), c);
    if (startsWith(request, serverLog))
        return answerLog(arguments(request, serverLog), c, true);
    if (startsWith(request, clientLog))
        return answerLog(arguments(request, clientLog), c, false);
    if (startsWith(request, killTask))
        return answerKill(arguments(request, killTask), c);
    if (startsWith(request, pauseTask))
        return answerPause(arguments(request, pauseTask), c, true);
    if (startsWith(request, continueTask))
        return answerPause(arguments(request, continueTask), c, false);
    if (startsWith(request, tasksProgress))
        return answerProgress(arguments(request, tasksProgress), c);
    if (startsWith(request, priorities))
        return answerPriorities(arguments(request, priorities), c);
    return std::nullopt;
}
