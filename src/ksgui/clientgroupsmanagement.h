#pragma once
// The client groups (client_groups): values in the order name, shared, clustered, color_bg,
// color_fn, launch_attempts_limit, description. Group 1 is built in.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class ClientGroupsManagement : public DBDataManagementAbstract
{
public:
    ClientGroupsManagement();

    using DBDataManagementAbstract::remove;
    // Refuses a name that exists already.
    int create(const QVariantList& values) override;
    // Refuses group 1 and a group that still has clients.
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;
};

} // namespace KSGUI
