#include "extendedrulemanagement.h"

namespace KSGUI {

ExtendedRuleManagement::ExtendedRuleManagement(const QString& tableName, const QStringList& columns,
                                               const QHash<QString, ColumnReference>& references,
                                               int resourceTypePosition, ExtensionKinds kinds,
                                               uint (*checkedId)(const QString& key))
    : DBDataManagementAbstract(tableName, QStringLiteral("id"), columns, references),
      mResourceTypePosition(resourceTypePosition), mKinds(kinds), mCheckedId(checkedId)
{
}

QVariantList ExtendedRuleManagement::get(const QString& key)
{
    const uint id = mCheckedId(key);
    const QVariantList values = DBDataManagementAbstract::get(QString::number(id));
    return withExtensionTexts(values, values.at(mResourceTypePosition).toString(), id, mKinds);
}

} // namespace KSGUI
