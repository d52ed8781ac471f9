/*
 * Takes apart the flat value list of a rule command and puts a stored rule back together with its
 * two extension rows. Both directions use the same layout: row values first, then the module list,
 * then the common-module list.
 */
#include "extendedrulemanagement.h"

#include "exceptions.h"

namespace KSGUI {

// With columnCount 20 the list must hold 22 values: 0 to 19 form the row, 20 is the module list
// and 21 the common one.
ExtendedRuleValues splitExtendedRuleValues(const QVariantList& values, int columnCount, const QString& what)
{
    KSGUI_CHECK(values.size() == columnCount + 2, QString(),
                QStringLiteral("%1 %2 values expected, got %3").arg(columnCount + 2).arg(what).arg(values.size()));
    for (int position : {columnCount, columnCount + 1}) {
        // The type is tested first because toList() on an unsuitable value can yield an empty list
        // instead of an error.
        const int type = values.at(position).userType();
        KSGUI_CHECK(type == QMetaType::QVariantList || type == QMetaType::QStringList, QString(),
                    QStringLiteral("%1 at position %2 is not a list")
                        .arg(position == columnCount ? QStringLiteral("module values")
                                                     : QStringLiteral("common module values"))
                        .arg(position));
    }
    return {values.mid(0, columnCount), values.at(columnCount).toList(), values.at(columnCount + 1).toList()};
}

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
    // The row has to be read before the extensions, since it names the module whose table holds
    // them.
    const QVariantList values = DBDataManagementAbstract::get(QString::number(id));
    return withExtensionTexts(values, values.at(mResourceTypePosition).toString(), id, mKinds);
}

} // namespace KSGUI
