#pragma once
// Export rules: which backups (of a schedule rule, of a policy rule, or chosen by hand) go to
// which destination system and after what delay.
#include "dbdatamanagementabstract.h"

#include <QVariantMap>

namespace KSGUI {

class ExportRulesManagement : public DBDataManagementAbstract
{
public:
    ExportRulesManagement();

    // Refuses a second rule of the same name.
    int create(const QVariantList& values) override;
    // A source key of 0 (how a page reads back a rule without that source) is written as NULL.
    QString valueExpression(const QString& column, const QVariant& value) override;
    // At most one of the two sources may be set.
    void validateValues(const QVariantList& values) override;
};

QString getExportRulesTableName(); // "export_rules"
// {"ids", "data"}: the sources an export rule can name. `table` is one of "global_schedule",
// "backup_strategies" and "strategy_rules" (then values[0] is the policy key); any other table
// is refused before a statement is built.
QVariantMap getExportSourceNameList(const QString& table, const QVariantList& values);
// {"names", "delays"}: the running rules bound to no source, for backups exported by hand.
QVariantMap getExportRulesForAnyBackup();

} // namespace KSGUI
