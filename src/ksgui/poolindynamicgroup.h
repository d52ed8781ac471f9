#pragma once
// The membership of one pool in one pool group, which can be switched off without removing it.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class PoolInDynamicGroupManagement : public DBDataManagementAbstract
{
public:
    PoolInDynamicGroupManagement();

    using DBDataManagementAbstract::update;

    // Writes only `enabled`: a membership's group and pool never change; a changed one is refused.
    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;
};

QString getPoolInDynamicGroupTableName();

} // namespace KSGUI
