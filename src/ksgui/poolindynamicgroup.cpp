#include "poolindynamicgroup.h"

#include "exceptions.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

namespace KSGUI {

PoolInDynamicGroupManagement::PoolInDynamicGroupManagement()
    : DBDataManagementAbstract(
          getPoolInDynamicGroupTableName(), QStringLiteral("id"),
          {QStringLiteral("dynamic_pool_group"), QStringLiteral("pool"), QStringLiteral("enabled")},
          {{QStringLiteral("pool"),
            ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"), QStringLiteral("pool_list"),
                            getPoolInDynamicGroupTableName())}})
{
}

bool PoolInDynamicGroupManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    validateValues(values);
    return updateAllBut({QStringLiteral("dynamic_pool_group"), QStringLiteral("pool")}, key, values);
}

void PoolInDynamicGroupManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; }, [](const QString&) { return false; },
        __FILE__);
}

QString getPoolInDynamicGroupTableName()
{
    return QStringLiteral("dynamic_pool_groups_records");
}

} // namespace KSGUI
