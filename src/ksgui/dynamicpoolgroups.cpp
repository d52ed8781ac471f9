#include "dynamicpoolgroups.h"

#include "valuechecks.h"

namespace KSGUI {

DynamicPoolGroupsManagement::DynamicPoolGroupsManagement()
    : DBDataManagementAbstract(
          getDynamicPoolGroupsTableName(), QStringLiteral("id"),
          {QStringLiteral("name"), QStringLiteral("max_pool_tasks"), QStringLiteral("max_media_server_tasks"),
           QStringLiteral("max_cpu_usage"), QStringLiteral("max_in_block_operations"),
           QStringLiteral("max_out_block_operations"), QStringLiteral("calculation_period"),
           QStringLiteral("description"), QStringLiteral("pool_selection_policy")},
          {})
{
}

void DynamicPoolGroupsManagement::validateValues(const QVariantList& values)
{
    // Every limit may be 0 (no limit); only the name must be given.
    checkColumnValues(
        values, mParamsList, [](const QString&) { return true; },
        [](const QString& column) { return column == QLatin1String("description"); }, __FILE__);
}

QString getDynamicPoolGroupsTableName()
{
    return QStringLiteral("dynamic_pool_groups");
}

} // namespace KSGUI
