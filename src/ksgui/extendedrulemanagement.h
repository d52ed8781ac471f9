#pragma once
// The base of the rule-like tables whose rows own two extension rows, the module's parameters and
// the common-module ones: rules, policy rules and remote replication rules.
#include "dbdatamanagementabstract.h"
#include "extensionrows.h"

namespace KSGUI {

// A rule command's values: the row's own, then the module's and the common-module extension
// value lists.
struct ExtendedRuleValues
{
    QVariantList rule;
    QVariantList module;
    QVariantList common;
};

// Splits `columnCount` row values and the two lists after them; a list of any other length, or
// no list where a list belongs, is refused before anything is written. `what` names the values in
// the refusal ("rule", "policy rule").
ExtendedRuleValues splitExtendedRuleValues(const QVariantList& values, int columnCount, const QString& what);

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
