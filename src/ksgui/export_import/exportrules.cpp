#include "exportrules.h"

#include "dberrors.h"
#include "eicommon.h"
#include "eisystem.h"
#include "exceptions.h"
#include "policydatamanagement.h"
#include "policyruledatamanagement.h"
#include "ruledatamanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QString exportRulesTable = QStringLiteral("export_rules");
const QString scheduleRuleColumn = QStringLiteral("global_schedule_rule");
const QString policyRuleColumn = QStringLiteral("strategy_rule");

const QStringList& exportRuleColumns()
{
    static const QStringList columns{QStringLiteral("name"),
                                     scheduleRuleColumn,
                                     policyRuleColumn,
                                     QStringLiteral("destination_system"),
                                     QStringLiteral("delay"),
                                     QStringLiteral("status"),
                                     QStringLiteral("description")};
    return columns;
}

const QHash<QString, ColumnReference>& exportRuleReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("destination_system"), ColumnReference(QStringLiteral("id"), QStringLiteral("fqdn"),
                                                               getEISystemTableName(), exportRulesTable)}};
    return map;
}

// Whether a source value names a rule: a whole number other than 0, whatever type it comes as
// (a text, an unsigned, a fraction), since the column stores it so.
bool namesSource(const QVariant& value)
{
    bool ok = false;
    return !isMissingValue(value) && value.toString().toLongLong(&ok) != 0 && ok;
}

} // namespace

QString getExportRulesTableName()
{
    return exportRulesTable;
}

ExportRulesManagement::ExportRulesManagement()
    : DBDataManagementAbstract(exportRulesTable, QStringLiteral("id"), exportRuleColumns(),
                               exportRuleReferences())
{
}

int ExportRulesManagement::create(const QVariantList& values)
{
    return createUnique(*this, mTableName, values,
                        QObject::tr("An export rule with such name is present already"));
}

QString ExportRulesManagement::valueExpression(const QString& column, const QVariant& value)
{
    if ((column == scheduleRuleColumn || column == policyRuleColumn) &&
        (isMissingValue(value) || value.toString() == QLatin1String("0")))
        return QStringLiteral("NULL");
    return DBDataManagementAbstract::valueExpression(column, value);
}

void ExportRulesManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList,
        [](const QString& column) {
            return column == scheduleRuleColumn || column == policyRuleColumn ||
                   column == QLatin1String("delay");
        },
        [](const QString& column) {
            return column == QLatin1String("delay") || column == QLatin1String("description");
        },
        __FILE__);
    // Both written would make a row that no get can read back.
    KSGUI_CHECK(!(namesSource(values.at(1)) && namesSource(values.at(2))), QString(),
                QStringLiteral("%1 and %2 are not NULL").arg(scheduleRuleColumn, policyRuleColumn));
}

QVariantMap getExportSourceNameList(const QString& table, const QVariantList& values)
{
    if (table == getPolicyRuleTableName()) {
        bool ok = false;
        const uint policy = values.value(0).toUInt(&ok);
        if (!ok)
            throw Critical(QObject::tr("The policy of the policy rules is not a number: %1")
                               .arg(values.value(0).toString()));
        return idTextList(QStringLiteral("SELECT %2.id, format('%s:%s:%s', %2.id, %2.resource, clients.hwid) "
                                         "FROM %2, clients WHERE clients.client_id = %2.client_id AND "
                                         "%2.strategy_id = %1")
                              .arg(policy)
                              .arg(table),
                          table);
    }
    if (table == getPolicyTableName())
        return idTextList(QStringLiteral("SELECT strategy_id, name FROM %1").arg(table), table);
    // The table name reaches the statement as an identifier, so only the known one passes.
    if (table == getRuleTableName())
        return idTextList(QStringLiteral("SELECT id, name FROM %1").arg(table), table);
    throwDBException(QObject::tr("SELECT from %1").arg(table), QString(), QString());
}

QVariantMap getExportRulesForAnyBackup()
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT name, delay FROM %1 WHERE global_schedule_rule IS NULL AND "
                                   "strategy_rule IS NULL AND status = 2")
                        .arg(exportRulesTable)))
        throwDBException(QObject::tr("SELECT from %1").arg(exportRulesTable), query.lastError().text(),
                         query.lastQuery());
    QStringList names;
    QVariantList delays;
    while (query.next()) {
        names << query.value(0).toString();
        delays << query.value(1);
    }
    return {{QStringLiteral("names"), names}, {QStringLiteral("delays"), delays}};
}

} // namespace KSGUI
