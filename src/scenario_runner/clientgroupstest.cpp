#include "clientgroupstest.h"

#include "scenariosteps.h"

void ClientGroupsTest::operateClientGroups()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateClientGroups");
    steps.add = QStringLiteral("addClientGroups");
    steps.get = QStringLiteral("getClientGroups");
    steps.update = QStringLiteral("updateClientGroups");
    steps.remove = QStringLiteral("deleteClientGroups");
    steps.keyName = QStringLiteral("groupId");
    scenario::runCrud(steps);
}
