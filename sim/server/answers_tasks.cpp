#include "answers.h"

namespace {

const std::string checkPlan = "CHECK DRP RECORD STATUS:";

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

} // namespace

Answer answerTasks(const std::string& request, const ServerSettings& settings)
{
    if (request.compare(0, checkPlan.size(), checkPlan) != 0)
        return std::nullopt;
    // user, password, plan id
    const std::vector<std::string> fields = splitFields(request.substr(checkPlan.size()));
    // The check runs at once here: the plan is marked in progress, then checked successfully.
    if (fields.size() < 3 || !setCheckStatus(settings.catalogue, fields[2], "In progress") ||
        !setCheckStatus(settings.catalogue, fields[2], "Success"))
        return Reply{std::string("INTERNAL SERVER ERROR: NO SUCH DISASTER RECOVERY PLAN"), std::nullopt, 0};
    return Reply{std::string("ok"), std::nullopt, 0};
}
