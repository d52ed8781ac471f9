#pragma once
// Pool groups: the pools among which the server picks a destination by a selection policy
// within load limits.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class DynamicPoolGroupsManagement : public DBDataManagementAbstract
{
public:
    DynamicPoolGroupsManagement();

    void validateValues(const QVariantList& values) override;
};

QString getDynamicPoolGroupsTableName();

} // namespace KSGUI
