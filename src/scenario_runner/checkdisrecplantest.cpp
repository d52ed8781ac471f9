#include "checkdisrecplantest.h"

#include "checkdisrecplan.h"
#include "scenariosteps.h"

void CheckDisRecPlanTest::operateCheckDisRecPlan()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateCheckDisRecPlan");
    steps.add = QStringLiteral("addCheckDisRecPlan");
    steps.get = QStringLiteral("getCheckDisRecPlan");
    steps.update = QStringLiteral("updateCheckDisRecPlan");
    steps.remove = QStringLiteral("deleteCheckDisRecPlan");
    steps.keyName = QStringLiteral("planId");
    // The settings are keyed by their client: the client of the row just created.
    steps.keyValue = [](unsigned created) {
        return QVariant(int(KSGUI::getClientIdByCheckDisRecPlanId(int(created))));
    };
    scenario::runCrud(steps);
}
