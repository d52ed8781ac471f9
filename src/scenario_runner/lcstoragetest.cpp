/*
 * Describes the storage scenario as data: the slot fills a CrudSteps with four catalogue command
 * names and a key name, and scenario::runCrud carries it out.
 */
#include "lcstoragetest.h"

#include "scenariosteps.h"

void LCStorageTest::operateLCStorage()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateLCStorage");
    steps.add = QStringLiteral("addLCStorage");
    steps.get = QStringLiteral("getLCStorage");
    steps.update = QStringLiteral("updateLCStorage");
    steps.remove = QStringLiteral("deleteLCStorage");
    steps.keyName = QStringLiteral("storageId");
    scenario::runCrud(steps);
}
