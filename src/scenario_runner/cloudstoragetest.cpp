#include "cloudstoragetest.h"

#include "poolsdatamanagement.h"
#include "scenariosteps.h"

namespace {

void iteration(const TestSequence& test)
{
    using namespace scenario;
    MainTest* runner = MainTest::getInstance();
    QVariantList parList = runner->getParams(test, QStringLiteral("addPool"));
    substituteHost(parList, 2);
    const unsigned poolId = keyOf(runCatalogue(QStringLiteral("addPool"), parList));
    SCENARIO_CHECK(poolId != 0, execText(QStringLiteral("addPool"), QStringLiteral("parList"),
                                         QStringLiteral(".toInt()")));
    stepPause();

    // The storage names the pool just created.
    parList = runner->getParams(test, QStringLiteral("addCloudStorage"));
    if (parList.size() > 1)
        parList[1] = KSGUI::getPoolNameById(poolId);
    const unsigned storageId = keyOf(runCatalogue(QStringLiteral("addCloudStorage"), parList));
    SCENARIO_CHECK(storageId != 0, execText(QStringLiteral("addCloudStorage"), QStringLiteral("parList"),
                                            QStringLiteral(".toInt()")));
    stepPause();
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getCloudStorage"), {int(storageId)}).toList().isEmpty(),
                   QLatin1Char('!') + execText(QStringLiteral("getCloudStorage"),
                                               QStringLiteral("QVariantList{static_cast<int>(storageId)}"),
                                               QStringLiteral(".toList().isEmpty()")));
    stepPause();

    // The storage goes before its pool.
    if (!runner->isFill()) {
        runCatalogue(QStringLiteral("deleteCloudStorage"), {int(storageId), true});
        stepPause();
        runCatalogue(QStringLiteral("deletePool"), {int(poolId), true});
        stepPause();
    }
}

} // namespace

void CloudStorageTest::operateCloudStorage()
{
    scenario::runIterations(QString::fromLatin1(metaObject()->className()),
                            QStringLiteral("operateCloudStorage"), 1, iteration);
}
