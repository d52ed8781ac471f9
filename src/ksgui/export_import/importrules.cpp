/*
 * Describes the import_rules table to the shared data-management base and lists the records a rule
 * may point to. The constructor hands the base the column order and the references, and create and
 * validateValues then work through the base's mTableName and mParamsList. getNamesForImport stands
 * apart from the class and reads the id and text pairs for pools or clients.
 */
#include "importrules.h"

#include "clients.h"
#include "dberrors.h"
#include "eicommon.h"
#include "eisystem.h"
#include "poolsdatamanagement.h"
#include "valuechecks.h"

#include <QObject>

namespace KSGUI {

namespace {

const QString importRulesTable = QStringLiteral("import_rules");

// Value lists carry no column names, so position ties a value to its column: name is at 0,
// store_period at 7. Reordering or inserting a column here changes what callers have to send.
const QStringList& importRuleColumns()
{
    static const QStringList columns{QStringLiteral("name"),
                                     QStringLiteral("destination_system"),
                                     QStringLiteral("destination_client_hwid"),
                                     QStringLiteral("resource_type"),
                                     QStringLiteral("client_id"),
                                     QStringLiteral("pool"),
                                     QStringLiteral("status"),
                                     QStringLiteral("store_period"),
                                     QStringLiteral("description")};
    return columns;
}

// Maps a stored id to the readable column of the table it points to, for example pool to
// pool_list.pool_name. The client columns have no entry. The map is built on the first call, not
// during static initialisation.
const QHash<QString, ColumnReference>& importRuleReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("destination_system"), ColumnReference(QStringLiteral("id"), QStringLiteral("fqdn"),
                                                               getEISystemTableName(), importRulesTable)},
        {QStringLiteral("pool"), ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                                 QStringLiteral("pool_list"), importRulesTable)},
        {QStringLiteral("resource_type"),
         ColumnReference(QStringLiteral("id"), QStringLiteral("resource_type"),
                         QStringLiteral("resource_types"), importRulesTable)}};
    return map;
}

} // namespace

QString getImportRulesTableName()
{
    return importRulesTable;
}

ImportRulesManagement::ImportRulesManagement()
    : DBDataManagementAbstract(importRulesTable, QStringLiteral("id"), importRuleColumns(),
                               importRuleReferences())
{
}

// The object, its table and the refusal text all go to createUnique, whose result is returned
// unchanged.
int ImportRulesManagement::create(const QVariantList& values)
{
    return createUnique(*this, mTableName, values,
                        QObject::tr("An import rule with such name is present already"));
}

void ImportRulesManagement::validateValues(const QVariantList& values)
{
    // store_period satisfies both predicates; destination_client_hwid, description and
    // resource_type satisfy only the second. The remaining columns, such as name and pool, get
    // false from both.
    checkColumnValues(
        values, mParamsList, [](const QString& column) { return column == QLatin1String("store_period"); },
        [](const QString& column) {
            return column == QLatin1String("store_period") ||
                   column == QLatin1String("destination_client_hwid") ||
                   column == QLatin1String("description") || column == QLatin1String("resource_type");
        },
        __FILE__);
}

QVariantMap getNamesForImport(const QString& table, const QVariantList&)
{
    if (table == getPoolsTableName())
        return idTextList(QStringLiteral("SELECT id, pool_name FROM %1").arg(table), table);
    // The server builds the label, so host "db1" with hwid "abc" reads "db1 (abc)" and clients
    // sharing a hostname can still be told apart. arg() replaces only numbered markers, which
    // leaves both %s for format().
    if (table == getClientsTableName())
        return idTextList(QStringLiteral("SELECT client_id, format('%s (%s)', hostname, hwid) FROM %1 WHERE "
                                         "client_id > 1 ORDER BY hostname")
                              .arg(table),
                          table);
    // The table name reaches the statement as an identifier, so only the known ones pass.
    throwDBException(QObject::tr("SELECT from %1").arg(table), QString(), QString());
}

} // namespace KSGUI
