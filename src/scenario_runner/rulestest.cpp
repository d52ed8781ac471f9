/*
 * Describes the global rule scenario for scenario::runCrud and hooks a server execution in between
 * the update and the delete. The rule must still exist when the server is asked to run it, so the
 * hook is afterUpdate and not afterIteration, which comes after the delete.
 */
#include "rulestest.h"

#include "scenariosteps.h"

void RulesTest::operateRules()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateRules");
    steps.add = QStringLiteral("addGlobalRule");
    steps.get = QStringLiteral("getRule");
    steps.update = QStringLiteral("updateGlobalRule");
    steps.remove = QStringLiteral("deleteGlobalRuleById");
    steps.keyName = QStringLiteral("ruleId");
    steps.blankAfterExec = false;
    // The callback keeps its own copy of the name for the note that refused adds.
    const QString className = steps.className;
    // The server runs the rule whatever the fill option says; its reply names the queued task.
    steps.afterUpdate = [className](const TestSequence&, const QVariant& key) {
        const scenario::ServerAnswer answer =
            scenario::runServer(QStringLiteral("executeRule"), {key.toInt()});
        // A failure here is noticed by crudIteration, which checks the test state after the
        // callback and returns before the delete.
        SCENARIO_CHECK(
            answer.accepted && answer.number() != 0,
            scenario::refused(className,
                              QStringLiteral("KSRequestToServerEnum::getInstance()->exec( "
                                             "MainTest::getInstance()->getCommand(\"executeRule\"), "
                                             "QVariantList{static_cast<int>(ruleId)}).toInt()"),
                              answer));
        scenario::stepPause();
    };
    scenario::runCrud(steps);
}
