#include "answers.h"

namespace {

const std::string checkPlan = "CHECK DRP RECORD STATUS:";

} // namespace

Answer answerTasks(const std::string& request, const ServerSettings& settings)
{
    if (request.compare(0, checkPlan.size(), checkPlan) != 0)
        return std::nullopt;
    // user, password, plan id
    const std::vector<std::string> fields = splitFields(request.substr(checkPlan.size()));
    const CatalogueAccess& catalogue = settings.catalogue;
    // The check runs at once here: the plan is marked in progress, then checked successfully.
    if (fields.size() < 3 || !catalogue.setRecoveryCheckStatus(fields[2], "In progress") ||
        !catalogue.setRecoveryCheckStatus(fields[2], "Success"))
        return Reply{std::string("INTERNAL SERVER ERROR: NO SUCH DISASTER RECOVERY PLAN"), std::nullopt, 0};
    return Reply{std::string("ok"), std::nullopt, 0};
}
