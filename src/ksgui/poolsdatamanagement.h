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
    using DBDataManagementAbstract::remove;
    using DBDataManagementAbstract::update;

    // values: the ten pool_list values, then the list of extension values as the eleventh item.
    int create(const QVariantList& values) override;
    // Both rows change in one transaction, or neither does. Type and media server never change: a
    // changed media server is refused.
    bool update(const QString& key, const QVariantList& values) override;
    // The ten pool_list values followed by the extension row's values.
    QVariantList get(const QString& key) override;
    // Refused with the first removal guard's text while anything still uses the pool.
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;
};

QString getPoolsTableName();
QString getPoolNameById(uint id);
uint getPoolIdByName(const QString& name);
uint getPoolTypeIdByName(const QString& storageType);
uint getPoolTypeById(uint poolId);
// Throws KSGUI::DBException with the first guard's message that applies.
void checkPoolBeforeRemoving(uint poolId);

} // namespace KSGUI
