/*
 * Names the four report commands for scenario::runCrud, which runs them with the created number as
 * key, since no keyValue is set.
 */
#include "reportstest.h"

#include "scenariosteps.h"

void ReportsTest::operateReports()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateReports");
    steps.add = QStringLiteral("addReport");
    steps.get = QStringLiteral("getReport");
    steps.update = QStringLiteral("updateReport");
    steps.remove = QStringLiteral("deleteReport");
    steps.keyName = QStringLiteral("reportId");
    scenario::runCrud(steps);
}
