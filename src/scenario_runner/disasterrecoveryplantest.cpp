#include "disasterrecoveryplantest.h"

#include "scenariosteps.h"

void DisasterRecoveryPlanTest::operateDisRecPlan()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateDisRecPlan");
    steps.add = QStringLiteral("addDisaterRecoveryPlan");
    steps.get = QStringLiteral("getDisaterRecoveryPlan");
    steps.update = QStringLiteral("updateDisaterRecoveryPlan");
    steps.remove = QStringLiteral("deleteDisaterRecoveryPlan");
    steps.keyName = QStringLiteral("planId");
    const QString className = steps.className;
    // The server checks the plan whatever the fill option says; only a refusal fails the step.
    steps.afterUpdate = [className](const TestSequence&, const QVariant& key) {
        const scenario::ServerAnswer answer =
            scenario::runServer(QStringLiteral("checkDisaterRecoveryPlan"), {uint(key.toInt())});
        SCENARIO_CHECK(answer.accepted,
                       scenario::refused(className,
                                         QStringLiteral("KSRequestToServerEnum::getInstance()->exec( "
                                                        "MainTest::getInstance()->getCommand("
                                                        "\"checkDisaterRecoveryPlan\"), "
                                                        "QVariantList{static_cast<uint>(planId)})"),
                                         answer));
        scenario::stepPause();
    };
    scenario::runCrud(steps);
}
