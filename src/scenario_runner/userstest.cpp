#include "userstest.h"

#include "administration/users.h"
#include "scenariosteps.h"

void UsersTest::operateUsers()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateUsers");
    steps.add = QStringLiteral("addUser");
    steps.get = QStringLiteral("getUser");
    steps.update = QStringLiteral("updateUser");
    steps.remove = QStringLiteral("deleteUser");
    steps.keyName = QStringLiteral("userName");
    // Users are named by their user name; KSGUI::DBException when the row is gone.
    steps.keyValue = [](unsigned created) { return QVariant(KSGUI::getUserNameById(int(created))); };
    scenario::runCrud(steps);
}
