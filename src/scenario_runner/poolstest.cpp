/*
 * Describes the pool scenario for scenario::runCrud, adding a host substitution and a rewrite of
 * the nested update values.
 */
#include "poolstest.h"

#include "scenariosteps.h"

void PoolsTest::operatePoolsTest()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operatePoolsTest");
    steps.add = QStringLiteral("addPool");
    steps.get = QStringLiteral("getPool");
    steps.update = QStringLiteral("updatePool");
    steps.remove = QStringLiteral("deletePool");
    steps.keyName = QStringLiteral("poolId");
    // Zero-based: the third add value becomes the run's host, if it holds the host tag.
    steps.hostIndex = 2;
    // The update's values end with the pool type's extension values, which name their pool first.
    steps.updateValues = [](QVariantList& values, unsigned key) {
        if (values.isEmpty())
            return;
        QVariantList extension = values.last().toList();
        if (!extension.isEmpty()) {
            // toList() returned a copy, so the changed list must be stored back. With key 5, [a,
            // [0, x]] becomes [a, [5, x]].
            extension[0] = key;
            values.last() = extension;
        }
    };
    scenario::runCrud(steps);
}
