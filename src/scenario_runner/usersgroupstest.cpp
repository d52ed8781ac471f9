/*
 * Describes the user group commands to runCrud, which does all the steps and checks.
 */
#include "usersgroupstest.h"

#include "scenariosteps.h"

void UsersGroupsTest::operateUsersGroups()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateUsersGroups");
    steps.add = QStringLiteral("addUsersGroups");
    steps.get = QStringLiteral("getUsersGroups");
    steps.update = QStringLiteral("updateUsersGroups");
    steps.remove = QStringLiteral("deleteUsersGroups");
    // keyValue stays unset, so the created key itself names the row in later steps.
    steps.keyName = QStringLiteral("groupId");
    scenario::runCrud(steps);
}
