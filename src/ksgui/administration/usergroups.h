#pragma once
// Notification groups: the rows of `user_groups`, one of which every user belongs to.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class UserGroupsManagement : public DBDataManagementAbstract
{
public:
    UserGroupsManagement();

    // Groups 1 to 4 are built in; a group that still has users stays.
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;

    using DBDataManagementAbstract::remove;
};

QString getUserGroupsTableName();

} // namespace KSGUI
