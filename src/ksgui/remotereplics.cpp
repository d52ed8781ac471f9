#include "remotereplics.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "extensionparams.h"
#include "extensionrows.h"
#include "ksfdhelper.h"
#include "ksfdparametersmanagement.h"
#include "modulehelper.h"
#include "moduleparametersmanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QDateTime>
#include <QObject>

#include <mutex>

namespace KSGUI {

namespace {

const QString replicsTable = QStringLiteral("remote_replication");
const char* const sourceFile = "ksgui/remotereplics";

enum Position { ResourceType = 1 };

const ExtensionKinds replicsExtensions{RemoteReplicationExtention,
                                       CommonModuleExtentionType::RemoteReplicationKsfdExtention};

const QStringList& replicsParams()
{
    static const QStringList names{QStringLiteral("client"),
                                   QStringLiteral("resource_type"),
                                   QStringLiteral("resource"),
                                   QStringLiteral("remote_client"),
                                   QStringLiteral("destination_resource"),
                                   QStringLiteral("pool"),
                                   QStringLiteral("period"),
                                   QStringLiteral("validity_start_period"),
                                   QStringLiteral("validity_end_period"),
                                   QStringLiteral("work_window_start"),
                                   QStringLiteral("work_window_end"),
                                   QStringLiteral("keep_replicas"),
                                   QStringLiteral("notify_normal"),
                                   QStringLiteral("notify_normal_cc"),
                                   QStringLiteral("notify_exception"),
                                   QStringLiteral("notify_exception_cc"),
                                   QStringLiteral("notify_rule_validity"),
                                   QStringLiteral("notify_rule_validity_cc"),
                                   QStringLiteral("notify_end_storage_capacity"),
                                   QStringLiteral("notify_end_storage_capacity_cc")};
    return names;
}

const QHash<QString, ColumnReference>& replicsReferences()
{
    auto reference = [](const char* display, const char* table) {
        return ColumnReference(QStringLiteral("id"), QLatin1String(display), QLatin1String(table),
                               replicsTable);
    };
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("resource_type"), reference("resource_type", "resource_types")},
        {QStringLiteral("pool"), reference("pool_name", "pool_list")},
        {QStringLiteral("notify_normal"), reference("groupname", "user_groups")},
        {QStringLiteral("notify_exception"), reference("groupname", "user_groups")},
        {QStringLiteral("notify_rule_validity"), reference("groupname", "user_groups")},
        {QStringLiteral("notify_end_storage_capacity"), reference("groupname", "user_groups")}};
    return map;
}

struct ReplicsValues
{
    QVariantList rule;
    QVariantList module;
    QStringList restoreNames;
    QStringList restoreValues;
    QVariantList common;
};

ReplicsValues splitValues(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == RemoteReplicsDataManagement::valueCount, QString(),
                QStringLiteral("%1 remote replication values expected, got %2")
                    .arg(RemoteReplicsDataManagement::valueCount)
                    .arg(values.size()));
    const int c = RemoteReplicsDataManagement::columnCount;
    return {values.mid(0, c), values.at(c).toList(), variantListToStringList(values.at(c + 1).toList()),
            variantListToStringList(values.at(c + 2).toList()), values.at(c + 3).toList()};
}

uint checkedReplicsId(const QString& key)
{
    return uint(checkedKey(key, 1, keyMax, QObject::tr("Remote replication id")));
}

// The restore parameters of the rule, written into the module's apply-replica table; each name
// must be one of that table's parameter columns.
void insertApplyReplicaRow(const QString& module, int ruleId, const QStringList& names,
                           const QStringList& values)
{
    const QString table = getSystemModuleName(module) + QStringLiteral("_apply_replica_extentions");
    QStringList columns;
    if (isPlainIdentifier(table)) {
        QSqlQuery query(getDataBase());
        if (query.exec(
                QStringLiteral("SELECT column_name FROM INFORMATION_SCHEMA.COLUMNS WHERE table_name = %1 "
                               "ORDER BY ordinal_position OFFSET 2")
                    .arg(sqlQuoted(table))))
            while (query.next())
                columns << query.value(0).toString();
    }
    if (columns.isEmpty())
        throw Critical(
            QObject::tr("Table %1 is missing. Please check your data base configuration for module: %2")
                .arg(table, module));
    SqlPairs pairs{{QStringLiteral("rule"), QString::number(ruleId)}};
    for (int i = 0; i < names.size(); ++i) {
        // Column names go into the statement bare, so only plain ones are taken.
        if (!columns.contains(names.at(i)) || !isPlainIdentifier(names.at(i)))
            throw Critical(
                QObject::tr("Remote replics restore parameter has incorrect name for current module.\n"
                            "Restore params names from server: \n%1. \nRestore params from DB : \n%2.")
                    .arg(names.join(QLatin1Char('\n')), columns.join(QLatin1Char('\n'))));
        pairs << qMakePair(names.at(i), sqlQuoted(values.at(i)));
    }
    simpleInsert(table, pairs, QStringLiteral("Error is occurred during inserting to ") + table);
}

} // namespace

RemoteReplicsDataManagement::RemoteReplicsDataManagement()
    : ExtendedRuleManagement(replicsTable, replicsParams(), replicsReferences(), ResourceType, replicsExtensions,
                             checkedReplicsId)
{
}

int RemoteReplicsDataManagement::create(const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    const ReplicsValues split = splitValues(values);
    if (split.restoreNames.size() != split.restoreValues.size())
        throw Critical(QObject::tr("Something is wrong with restore parameters."));
    if (!select(split.rule, 5).isEmpty())
        throwDBException(
            QObject::tr("There is a rule ID with the same parameters. Can't add new remote replication"),
            QString(), QString());

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const int id = DBDataManagementAbstract::create(split.rule);
    const QString module = split.rule.at(ResourceType).toString();
    if (!simpleSelect(QStringLiteral("resource_types"),
                      {{QStringLiteral("resource_type"), sqlValueOrNull(module)}}, QStringLiteral("alias"))
             .isEmpty())
        ModuleParametersManagement(module, uint(id), RemoteReplicationExtention).create(split.module);
    KsfdParametersManagement(uint(id), CommonModuleExtentionType::RemoteReplicationKsfdExtention)
        .create(split.common);
    if (!split.restoreNames.isEmpty() && !split.restoreValues.isEmpty())
        insertApplyReplicaRow(module, id, split.restoreNames, split.restoreValues);
    query.commitOrThrow();
    return id;
}

bool RemoteReplicsDataManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    const uint id = checkedReplicsId(key);
    const QString idText = QString::number(id);
    const ReplicsValues split = splitValues(values);

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    bool result = DBDataManagementAbstract::update(idText, split.rule);
    result = updateExtensionRows(split.rule.at(ResourceType).toString(), id, split.module, split.common,
                                 replicsExtensions) &&
             result;
    query.commitOrThrow();
    return result;
}

void RemoteReplicsDataManagement::remove(const QString& key, bool flag)
{
    const uint id = checkedReplicsId(key);
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    query.execOrThrow(
        QStringLiteral(
            "SELECT CASE WHEN (SELECT %1 FROM %2 WHERE %1='%3') IS NULL THEN -1 ELSE (SELECT "
            "COUNT(task_id) FROM task_queue WHERE replication_rule='%3' AND (task_type='%4' OR "
            "task_type='%5') AND (task_queue.status NOT IN (%6, %7, %8, %9, %10))) end FOR UPDATE;")
            .arg(mKeyColumn, mTableName)
            .arg(id)
            .arg(10)
            .arg(11)
            .arg(5)
            .arg(8)
            .arg(6)
            .arg(14)
            .arg(15),
        CustomSqlQuery::FirstRow);
    const int live = query.value(0).toInt();
    if (live == -1)
        throwDBException(QObject::tr("There is no such remote replication: %1").arg(id), QString(),
                         QString());
    if (live > 0)
        throwDBException(
            QObject::tr("Can't delete remote replication = %1. There is(are) %2 live task(s) in the "
                        "task queue")
                .arg(id)
                .arg(live),
            QString(), QString());
    DBDataManagementAbstract::remove(QString::number(id), flag);
    query.commitOrThrow();
}

void RemoteReplicsDataManagement::validateValues(const QVariantList& values)
{
    if (!checkArgumentsCount(values, columnCount))
        throw Assert(
            assertText(QString(), QStringLiteral("checkArgumentsCount(values, 20)"), sourceFile, __LINE__));
    auto numberMayBeZero = [](const QString&) { return false; };
    auto textMayBeEmpty = [](const QString& column) {
        return column.contains(QLatin1String("_cc"), Qt::CaseInsensitive) ||
               column == QLatin1String("destination_resource");
    };
    // Column by column, so that the first failing column is the one named.
    for (int i = 0; i < values.size(); ++i) {
        const QString& column = mParamsList.at(i);
        if (column == QLatin1String("validity_start_period") ||
            column == QLatin1String("validity_end_period")) {
            const QDateTime dateTime = values.at(i).toDateTime();
            if (!dateTime.isValid() || dateTime.timeSpec() != Qt::LocalTime)
                throw Assert(assertText(QString(), column, sourceFile, __LINE__));
        } else if (column == QLatin1String("work_window_start") ||
                   column == QLatin1String("work_window_end")) {
            if (!values.at(i).toTime().isValid())
                throw Assert(assertText(QString(), column, sourceFile, __LINE__));
        } else {
            checkColumnValues({values.at(i)}, {column}, numberMayBeZero, textMayBeEmpty, sourceFile);
        }
    }
}

QString getRemoteReplicsTableName()
{
    return replicsTable;
}

} // namespace KSGUI
