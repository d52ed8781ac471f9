#pragma once
// The base of the rule-like tables whose rows own two extension rows, the module's parameters and
// the common-module ones: rules, policy rules and remote replication rules.
#include "dbdatamanagementabstract.h"
#include "extensionrows.h"

namespace KSGUI {

class ExtendedRuleManagement : public DBDataManagementAbstract
{
public:
    using DBDataManagementAbstract::get;

    // The stored values followed by the two extension rows as lists of texts.
    QVariantList get(const QString& key) override;

protected:
    // The row's key is its id, read by `checkedId` (KSGUI::Critical for a text that is none);
    // the module is the value at `resourceTypePosition`.
    ExtendedRuleManagement(const QString& tableName, const QStringList& columns,
                           const QHash<QString, ColumnReference>& references, int resourceTypePosition,
                           ExtensionKinds kinds, uint (*checkedId)(const QString& key));

    const int mResourceTypePosition;
    const ExtensionKinds mKinds;
    uint (*const mCheckedId)(const QString& key);
};

} // namespace KSGUI
