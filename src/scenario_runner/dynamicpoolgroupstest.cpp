#include "dynamicpoolgroupstest.h"

#include "scenariosteps.h"

namespace {

void iteration(const TestSequence& test)
{
    using namespace scenario;
    MainTest* runner = MainTest::getInstance();
    QVariantList parList = runner->getParams(test, QStringLiteral("addDynamicPoolGroup"));
    const unsigned groupId = keyOf(runCatalogue(QStringLiteral("addDynamicPoolGroup"), parList));
    SCENARIO_CHECK(groupId != 0, execText(QStringLiteral("addDynamicPoolGroup"), QStringLiteral("parList"),
                                          QStringLiteral(".toInt()")));
    stepPause();
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getDynamicPoolGroup"), {int(groupId)}).toList().isEmpty(),
                   QLatin1Char('!') + execText(QStringLiteral("getDynamicPoolGroup"),
                                               QStringLiteral("QVariantList{static_cast<int>(groupId)}"),
                                               QStringLiteral(".toList().isEmpty()")));
    stepPause();
    parList = runner->getParams(test, QStringLiteral("updateDynamicPoolGroup"));
    if (!parList.isEmpty())
        parList[0] = uint(groupId);
    SCENARIO_CHECK(runCatalogue(QStringLiteral("updateDynamicPoolGroup"), parList).toBool(),
                   execText(QStringLiteral("updateDynamicPoolGroup"), QStringLiteral("parList"),
                            QStringLiteral(".toBool()"), true));
    stepPause();

    parList = runner->getParams(test, QStringLiteral("addPoolInDynamicGroup"));
    if (!parList.isEmpty())
        parList[0] = uint(groupId);
    const unsigned poolInGroupId = keyOf(runCatalogue(QStringLiteral("addPoolInDynamicGroup"), parList));
    SCENARIO_CHECK(poolInGroupId != 0, execText(QStringLiteral("addPoolInDynamicGroup"),
                                                QStringLiteral("parList"), QStringLiteral(".toInt()")));
    stepPause();
    SCENARIO_CHECK(
        !runCatalogue(QStringLiteral("getPoolInDynamicGroup"), {int(poolInGroupId)}).toList().isEmpty(),
        QLatin1Char('!') + execText(QStringLiteral("getPoolInDynamicGroup"),
                                    QStringLiteral("QVariantList{static_cast<int>(poolInGroupId)}"),
                                    QStringLiteral(".toList().isEmpty()")));
    stepPause();
    parList = runner->getParams(test, QStringLiteral("updatePoolInDynamicGroup"));
    if (!parList.isEmpty())
        parList[0] = uint(poolInGroupId);
    // The record stays in the group just created.
    if (parList.size() > 1) {
        QVariantList values = parList.at(1).toList();
        if (!values.isEmpty())
            values[0] = uint(groupId);
        parList[1] = values;
    }
    SCENARIO_CHECK(runCatalogue(QStringLiteral("updatePoolInDynamicGroup"), parList).toBool(),
                   execText(QStringLiteral("updatePoolInDynamicGroup"), QStringLiteral("parList"),
                            QStringLiteral(".toBool()"), true));
    stepPause();

    // The member record goes before its group.
    if (!runner->isFill()) {
        runCatalogue(QStringLiteral("deletePoolInDynamicGroup"), {int(poolInGroupId), true});
        stepPause();
        runCatalogue(QStringLiteral("deleteDynamicPoolGroup"), {int(groupId), true});
        stepPause();
    }
}

} // namespace

void DynamicPoolGroupsTest::operateDynamicPoolGroups()
{
    scenario::runIterations(QString::fromLatin1(metaObject()->className()),
                            QStringLiteral("operateDynamicPoolGroups"), 1, iteration);
}
