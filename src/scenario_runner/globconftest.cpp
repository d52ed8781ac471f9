/*
 * Changes the global configuration with one test's values and puts the earlier values back. The
 * slot passes iteration to scenario::runIterations; a run of iteration reads the configuration,
 * keeps it in a Restore object, writes the new values and then writes the kept ones back.
 * Restore's destructor does that last step when the function is left before it.
 */
#include "globconftest.h"

#include "scenariolog.h"
#include "scenariosteps.h"

#include <QDebug>

namespace {

// Writes the configuration read before the scenario's own back when the iteration ends, however
// it ends.
class Restore
{
public:
    explicit Restore(QVariantList values) : mValues(std::move(values)) {}
    ~Restore()
    {
        if (!mDone && !scenario::runCatalogue(QStringLiteral("updateGlobalConfiguration"), mValues).toBool())
            qCWarning(lcScenario) << "The global configuration could not be restored";
    }
    bool now()
    {
        // Set ahead of the write, so the destructor does not try a second time even when this
        // write fails.
        mDone = true;
        return scenario::runCatalogue(QStringLiteral("updateGlobalConfiguration"), mValues).toBool();
    }

private:
    QVariantList mValues;
    bool mDone = false;
};

void iteration(const TestSequence& test)
{
    using namespace scenario;
    const QVariantList before = runCatalogue(QStringLiteral("getGlobalConfiguration"), {}).toList();
    SCENARIO_CHECK(!before.isEmpty(), QLatin1Char('!') + execText(QStringLiteral("getGlobalConfiguration"),
                                                                  QStringLiteral("QVariantList{}"),
                                                                  QStringLiteral(".toList().isEmpty()")));
    // Built after the read and before the first write, so the configuration is not changed until
    // there is something to go back to.
    Restore restore(before);
    stepPause();
    const QVariantList parList =
        MainTest::getInstance()->getParams(test, QStringLiteral("updateGlobalConfiguration"));
    SCENARIO_CHECK(runCatalogue(QStringLiteral("updateGlobalConfiguration"), parList).toBool(),
                   execText(QStringLiteral("updateGlobalConfiguration"), QStringLiteral("parList"),
                            QStringLiteral(".toBool()")));
    stepPause();
    SCENARIO_CHECK(restore.now(), QStringLiteral("the global configuration read first is written back"));
}

} // namespace

void GlobConfTest::operateGlobConf()
{
    scenario::runIterations(QString::fromLatin1(metaObject()->className()), QStringLiteral("operateGlobConf"),
                            1, iteration);
}
