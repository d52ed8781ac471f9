#include "policyruledatamanagement.h"

#include "archiveremover.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "extensionrows.h"
#include "ksfdhelper.h"
#include "ksfdparametersmanagement.h"
#include "moduleparametersmanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

const QString policyRuleTable = QStringLiteral("strategy_rules");

enum Position { ResourceType = 2 };

const ExtensionKinds policyRuleExtensions{StrategyExtention,
                                          CommonModuleExtentionType::StrategyKsfdExtention};

const QStringList& policyRuleParams()
{
    static const QStringList names{QStringLiteral("strategy_id"),
                                   QStringLiteral("client_id"),
                                   QStringLiteral("resource_type"),
                                   QStringLiteral("resource"),
                                   QStringLiteral("normal_execution_script"),
                                   QStringLiteral("exception_execution_script"),
                                   QStringLiteral("priority"),
                                   QStringLiteral("restore_script")};
    return names;
}

const QHash<QString, ColumnReference>& policyRuleReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("resource_type"),
         ColumnReference(QStringLiteral("id"), QStringLiteral("resource_type"),
                         QStringLiteral("resource_types"), policyRuleTable)}};
    return map;
}

// The ten values of the commands split into the row and the two extension lists.
ExtendedRuleValues splitValues(const QVariantList& values)
{
    return splitExtendedRuleValues(values, PolicyRuleDataManagement::columnCount, QStringLiteral("policy rule"));
}

// The editors show a script the rule holds as NULL as an empty field and send it back empty: an
// empty script for a NULL one is no change, so the column keeps its NULL. Reads the row locked
// inside the update's transaction.
QVariantList keepingNullScripts(CustomSqlQuery& query, const QStringList& columns, uint id, QVariantList rule)
{
    QStringList tests;
    QList<int> positions;
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).contains(QLatin1String("_script"), Qt::CaseInsensitive)) {
            tests << columns.at(i) + QStringLiteral(" IS NULL");
            positions << i;
        }
    query.execOrThrow(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3 FOR UPDATE")
                          .arg(tests.join(QStringLiteral(", ")), policyRuleTable)
                          .arg(id));
    if (!query.first())
        return rule;
    for (int i = 0; i < positions.size(); ++i) {
        const int at = positions.at(i);
        if (query.value(i).toBool() && rule.at(at).toString().isEmpty())
            rule[at] = QVariant();
    }
    return rule;
}

uint checkedPolicyRuleId(const QString& key)
{
    return uint(checkedKey(key, 1, keyMax, QObject::tr("Policy rule id")));
}

} // namespace

PolicyRuleDataManagement::PolicyRuleDataManagement()
    : ExtendedRuleManagement(policyRuleTable, policyRuleParams(), policyRuleReferences(), ResourceType,
                             policyRuleExtensions, checkedPolicyRuleId)
{
}

int PolicyRuleDataManagement::create(const QVariantList& values)
{
    const ExtendedRuleValues split = splitValues(values);
    if (!select(split.rule, 4).isEmpty())
        throwDBException(QObject::tr("Current policy has the same rule already"), QString(), QString());

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const int id = DBDataManagementAbstract::create(split.rule);
    const QString module = split.rule.at(ResourceType).toString();
    // Values for a module that keeps none would be dropped while the rule is saved: refuse it all.
    if (ModuleParametersManagement(module, uint(id), StrategyExtention).create(split.module) == 0)
        throwDBException(
            QObject::tr("The policy rule was not saved: module '%1' keeps no parameters for policies")
                .arg(module),
            QString(), QString());
    KsfdParametersManagement(uint(id), CommonModuleExtentionType::StrategyKsfdExtention).create(split.common);
    query.commitOrThrow();
    return id;
}

bool PolicyRuleDataManagement::update(const QString& key, const QVariantList& values)
{
    const uint id = checkedPolicyRuleId(key);
    const QString idText = QString::number(id);
    const ExtendedRuleValues split = splitValues(values);

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    bool result =
        DBDataManagementAbstract::update(idText, keepingNullScripts(query, mParamsList, id, split.rule));
    result = updateExtensionRows(split.rule.at(ResourceType).toString(), id, split.module, split.common,
                                 policyRuleExtensions) &&
             result;
    // A write that reported false leaves the rule as it was.
    if (!result) {
        query.rollback();
        return false;
    }
    query.commitOrThrow();
    return true;
}

void PolicyRuleDataManagement::remove(const QString& key, bool removeBackups)
{
    const uint id = checkedPolicyRuleId(key);
    QList<int> records;
    {
        TransactionGuard transaction;
        CustomSqlQuery& query = transaction.query();
        query.execOrThrow(
            QStringLiteral("SELECT %1 FROM %2 WHERE %1='%3' FOR UPDATE").arg(mKeyColumn, mTableName).arg(id),
            CustomSqlQuery::NotEmpty);
        // Found through the rule row, so before it goes.
        if (removeBackups)
            records = getRecordIdsByPolicyRule(int(id));
        DBDataManagementAbstract::remove(QString::number(id), removeBackups);
        query.commitOrThrow();
    }
    // Each deletion task opens a transaction of its own.
    for (int record : records)
        removeArchiveByRecordId(record);
}

void PolicyRuleDataManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; },
        [](const QString& column) { return column.contains(QLatin1String("_script"), Qt::CaseInsensitive); },
        __FILE__);
}

QString getPolicyRuleTableName()
{
    return policyRuleTable;
}

QList<int> getRecordIdsByPolicyRule(int policyRuleId)
{
    QSqlQuery query(getDataBase());
    QList<int> ids;
    if (!query.exec(QStringLiteral(
                        "SELECT record_id FROM repository WHERE strategy=(SELECT strategy_id FROM "
                        "strategy_rules WHERE "
                        "id=%1) AND resource_type=(SELECT resource_type FROM strategy_rules WHERE id=%1) AND "
                        "resource=(SELECT resource FROM strategy_rules WHERE id=%1) AND client_hwid=(SELECT "
                        "hwid FROM "
                        "clients WHERE client_id=(SELECT client_id FROM strategy_rules WHERE id=%1))")
                        .arg(policyRuleId)))
        return ids;
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

} // namespace KSGUI
