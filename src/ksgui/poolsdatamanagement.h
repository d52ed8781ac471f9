#pragma once
// A pool: its row of pool_list, with the extension row of its type, the checks before a pool
// may go, and the look-ups between pool names, ids and types.
#include "dbdatamanagementabstract.h"

#include <QString>

namespace KSGUI {

class PoolsDataManagement : public DBDataManagementAbstract
{
public:
    PoolsDataManagement();

    using DBDataManagementAbstract::get;

    // create: the ten pool_list values, then the list of extension values as the eleventh item.
    // update: both rows change in one transaction, or neither does. Type and media server never
    // change: a changed media server is refused.
    // remove: refused with the first removal guard's text while anything still uses the pool.
    KSGUI_TABLE_WRITES;
    // The ten pool_list values followed by the extension row's values.
    QVariantList get(const QString& key) override;
};

QString getPoolsTableName();
QString getPoolNameById(uint id);
uint getPoolIdByName(const QString& name);
uint getPoolTypeIdByName(const QString& storageType);
uint getPoolTypeById(uint poolId);
// Throws KSGUI::DBException with the first guard's message that applies.
void checkPoolBeforeRemoving(uint poolId);

} // namespace KSGUI
