#pragma once
// Pool operations: copying or moving the backups of a rule (kind 0) or a strategy (kind 1) into
// a further pool, after each backup or by criteria within a work window. The kind chooses the
// table, the owner column and the reference map.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class PoolOperationManagement : public DBDataManagementAbstract
{
public:
    PoolOperationManagement(const QString& tableName, const QString& keyColumn, const QStringList& columns,
                            const QHash<QString, KSGUI::ColumnReference>& references);

    // Refused when the owner already has an operation into the same pool.
    int create(const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;
};

// The kinds that exist; the table functions below pick the rule table for any other kind.
constexpr uchar RulePoolOperation = 0;
constexpr uchar StrategyPoolOperation = 1;
bool isPoolOperationKind(uint kind);

QString getPoolOperationTableName(uchar type);
QString getPoolOperationKeyColumn();
QStringList getPoolOperationParams(uchar type);
QHash<QString, ColumnReference> getPoolOperationReferences(uchar type);
// The management object of the kind's table.
PoolOperationManagement poolOperationManagement(uchar type);
bool deletePoolOperation(uchar type, const QVariantList& ids);

} // namespace KSGUI
