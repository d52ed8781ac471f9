#include "ruledatamanagement.h"

#include "actionlog.h"
#include "archiveremover.h"
#include "clients.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "extensionrows.h"
#include "ksfdhelper.h"
#include "ksfdparametersmanagement.h"
#include "moduleparametersmanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "tasks.h"
#include "valuechecks.h"

#include <QDateTime>
#include <QObject>

#include <mutex>

namespace KSGUI {

namespace {

const QString ruleTable = QStringLiteral("global_schedule");
const QString ruleLogTable = QStringLiteral("global_schedule_log");

// What a value at a position must be; the pages send numbers, texts, booleans and date-times.
enum class Kind { Text, Number, Flag, Moment };

struct RuleColumn
{
    const char* name;
    Kind kind;
};

const RuleColumn ruleColumns[RuleDataManagement::columnCount] = {
    {"name", Kind::Text},
    {"client_id", Kind::Number},
    {"pool_id", Kind::Text},
    {"storage_capacity", Kind::Number},
    {"min", Kind::Number},
    {"hour", Kind::Number},
    {"dom", Kind::Number},
    {"mon", Kind::Number},
    {"dow", Kind::Number},
    {"validity_start_period", Kind::Moment},
    {"validity_end_period", Kind::Moment},
    {"storage_duration", Kind::Text},
    {"verify_flag", Kind::Flag},
    {"verify_interval", Kind::Text},
    {"resource_type", Kind::Text},
    {"resource", Kind::Text},
    {"backup_type", Kind::Text},
    {"crypto", Kind::Text},
    {"status", Kind::Number},
    {"auto_delete_obsoleted_copy_flag", Kind::Flag},
    {"inform_when_obsoleted_copy", Kind::Text},
    {"move_copy_flag", Kind::Flag},
    {"move_copy_pool", Kind::Text},
    {"move_copy_while", Kind::Text},
    {"notify_normal", Kind::Text},
    {"notify_normal_CC", Kind::Text},
    {"notify_normal_script", Kind::Text},
    {"notify_exception", Kind::Text},
    {"notify_exception_CC", Kind::Text},
    {"notify_exception_script", Kind::Text},
    {"notify_verify", Kind::Text},
    {"notify_verify_CC", Kind::Text},
    {"notify_rule_validity", Kind::Text},
    {"notify_rule_validity_CC", Kind::Text},
    {"notify_end_storage_capacity", Kind::Text},
    {"notify_end_storage_capacity_cc", Kind::Text},
    {"client_delete_flag", Kind::Flag},
    {"priority", Kind::Number},
    {"periodic_launch", Kind::Text},
    {"restore_script", Kind::Text},
    {"transfer_buffer_size", Kind::Number},
};

enum Position { Name = 0, ClientId = 1, ResourceType = 14, Resource = 15 };

const ExtensionKinds ruleExtensions{RuleExtention, CommonModuleExtentionType::RuleKsfdExtention};

const QStringList& ruleParams()
{
    static const QStringList list = [] {
        QStringList names;
        for (const RuleColumn& column : ruleColumns)
            names << QLatin1String(column.name);
        return names;
    }();
    return list;
}

const QHash<QString, ColumnReference>& ruleReferences()
{
    static const QHash<QString, ColumnReference> map = [] {
        const QString id = QStringLiteral("id");
        const QString group = QStringLiteral("groupname");
        const QString groups = QStringLiteral("user_groups");
        const QString pool = QStringLiteral("pool_name");
        const QString pools = QStringLiteral("pool_list");
        QHash<QString, ColumnReference> m;
        m.insert(QStringLiteral("pool_id"), ColumnReference(id, pool, pools, ruleTable));
        m.insert(QStringLiteral("resource_type"),
                 ColumnReference(id, QStringLiteral("resource_type"), QStringLiteral("resource_types"),
                                 ruleTable));
        m.insert(QStringLiteral("backup_type"), ColumnReference(id, QStringLiteral("backup_type"),
                                                                QStringLiteral("backup_types"), ruleTable));
        m.insert(QStringLiteral("crypto"),
                 ColumnReference(id, QStringLiteral("algorithm"), QStringLiteral("crypto"), ruleTable));
        m.insert(QStringLiteral("move_copy_pool"), ColumnReference(id, pool, pools, ruleTable));
        for (const char* column : {"inform_when_obsoleted_copy", "notify_normal", "notify_exception",
                                   "notify_verify", "notify_rule_validity", "notify_end_storage_capacity"})
            m.insert(QLatin1String(column), ColumnReference(id, group, groups, ruleTable));
        return m;
    }();
    return map;
}

bool isNumber(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong ||
           type == QMetaType::ULongLong || type == QMetaType::Double;
}

// Whether a value may stand at a position of that kind at all; the content rules come after.
bool fitsKind(const QVariant& value, Kind kind)
{
    const int type = value.userType();
    switch (kind) {
    case Kind::Text:
        return type == QMetaType::QString;
    case Kind::Number: {
        if (isNumber(type))
            return true;
        bool ok = false;
        value.toString().toLongLong(&ok);
        return type == QMetaType::QString && ok;
    }
    case Kind::Flag:
        return type == QMetaType::Bool ||
               (type == QMetaType::QString &&
                (value.toString() == QLatin1String("true") || value.toString() == QLatin1String("false")));
    case Kind::Moment:
        return type == QMetaType::QDateTime || type == QMetaType::QDate || type == QMetaType::QString;
    }
    return false;
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return "a text";
    case Kind::Number:
        return "a number";
    case Kind::Flag:
        return "a boolean";
    case Kind::Moment:
        return "a date-time";
    }
    return "";
}

// The 43 values of the commands split into the row and the two extension lists.
ExtendedRuleValues splitValues(const QVariantList& values)
{
    return splitExtendedRuleValues(values, RuleDataManagement::columnCount, QStringLiteral("rule"));
}

QString hostEntry(const QPair<QString, QString>& client)
{
    return QStringLiteral("%1 { %2 }").arg(client.first, client.second);
}

} // namespace

RuleDataManagement::RuleDataManagement()
    : ExtendedRuleManagement(ruleTable, ruleParams(), ruleReferences(), ResourceType, ruleExtensions, checkedRuleId)
{
}

int RuleDataManagement::create(const QVariantList& values)
{
    const ExtendedRuleValues split = splitValues(values);
    validateValues(split.rule);

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();

    const int id = DBDataManagementAbstract::create(split.rule);
    const QString name = split.rule.at(Name).toString();
    const uint clientId = split.rule.at(ClientId).toUInt();
    const QString module = split.rule.at(ResourceType).toString();
    const QString resource = split.rule.at(Resource).toString();

    ModuleParametersManagement(module, uint(id), RuleExtention).create(split.module);
    KsfdParametersManagement(uint(id), CommonModuleExtentionType::RuleKsfdExtention).create(split.common);

    const QPair<QString, QString> client = getClientHostnameAndHwid(clientId, QStringLiteral("clients"));
    writeActionLog(
        ruleLogTable,
        QStringLiteral("'[KSM] New rule ID: %1 was added to the global schedule for the client: %2. Rule "
                       "name: %3. Resource: %4. Resource type: %5. Rule was added by user:  %6'"),
        hostEntry(client), {QString::number(id), client.first, name, resource, module});
    query.commitOrThrow();
    return id;
}

bool RuleDataManagement::update(const QString& key, const QVariantList& values)
{
    const uint id = checkedRuleId(key);
    const QString idText = QString::number(id);
    const ExtendedRuleValues split = splitValues(values);
    validateValues(split.rule);

    JoinedTransaction transaction;
    bool result = DBDataManagementAbstract::update(idText, split.rule);
    result = updateExtensionRows(split.rule.at(ResourceType).toString(), id, split.module, split.common,
                                 ruleExtensions) &&
             result;
    transaction.commitOrThrow();
    return result;
}

void RuleDataManagement::remove(const QString& key, bool removeBackups)
{
    const uint id = checkedRuleId(key);
    {
        TransactionGuard transaction;
        CustomSqlQuery& query = transaction.query();
        removeInTransaction(id);
        query.commitOrThrow();
    }
    // The backup tasks open transactions of their own.
    settleBackupsOfRemovedRule(id, removeBackups);
}

void RuleDataManagement::removeInTransaction(uint ruleId)
{
    QSqlDatabase db = getDataBase();
    QSqlQuery live(db);
    if (!live.exec(QStringLiteral("SELECT task_id FROM task_queue WHERE rule='%1' AND %2 FOR UPDATE")
                       .arg(ruleId)
                       .arg(liveTaskCondition())))
        throwDBException(QObject::tr("An error occurred during SQL request! "), QString(), live.lastQuery());
    if (live.first())
        throwDBException(QObject::tr("Can't delete rule = %1 with live tasks in the task queue").arg(ruleId),
                         QString(), QString());

    CustomSqlQuery row(&db);
    row.execOrThrow(
        QStringLiteral("SELECT (SELECT hostname FROM clients WHERE client_id = (SELECT client_id FROM %2 "
                       "WHERE id='%1')), (SELECT hwid FROM clients WHERE client_id = (SELECT client_id "
                       "FROM %2 WHERE id='%1')), name, resource,(SELECT resource_type FROM "
                       "resource_types WHERE id=(SELECT resource_type FROM %2 WHERE id='%1')) FROM %2 "
                       "WHERE id='%1' FOR UPDATE")
            .arg(ruleId)
            .arg(mTableName),
        CustomSqlQuery::FirstRow);
    const QString host = row.value(0).toString();
    const QString hwid = row.value(1).toString();
    writeActionLog(
        ruleLogTable,
        QStringLiteral("'[KSM] Delete rule from the global schedule for the client: %1 Rule ID: %2. Rule "
                       "name: %3. Resource: %4. Resource type: %5. Rule was deleted by user:  %6'"),
        hostEntry({host, hwid}),
        {host, QString::number(ruleId), row.value(2).toString(), row.value(3).toString(),
         row.value(4).toString()});
    DBDataManagementAbstract::remove(QString::number(ruleId), false);
}

void RuleDataManagement::settleBackupsOfRemovedRule(uint ruleId, bool removeBackups)
{
    try {
        if (removeBackups)
            removeArchivesByGlobalRuleId(int(ruleId));
        else
            resetArchive(RuleArchive, ruleId);
    } catch (const std::exception& e) {
        // The rule is gone: say so, and do not let the command be run again on a missing rule.
        throw Critical(
            (removeBackups
                 ? QObject::tr("Rule = %1 was deleted, but deletion tasks for its backups were not all "
                               "created: %2")
                 : QObject::tr("Rule = %1 was deleted, but its backups were not detached from it: %2"))
                .arg(ruleId)
                .arg(QString::fromUtf8(e.what())));
    }
}

void RuleDataManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == columnCount, QString(),
                QStringLiteral("%1 rule columns expected, got %2").arg(columnCount).arg(values.size()));
    for (int i = 0; i < columnCount; ++i) {
        const RuleColumn& column = ruleColumns[i];
        const QString name = QLatin1String(column.name);
        const QVariant& value = values.at(i);
        if (!fitsKind(value, column.kind))
            throw Assert(assertText(QString(),
                                    QStringLiteral("%1 at position %2 is not %3")
                                        .arg(name)
                                        .arg(i)
                                        .arg(QLatin1String(kindName(column.kind))),
                                    __FILE__, __LINE__));
        const int type = value.userType();
        if (column.kind == Kind::Moment) {
            const QDateTime moment = value.toDateTime();
            KSGUI_CHECK(moment.isValid() && moment.timeSpec() == Qt::LocalTime, QString(), name);
        } else if (name == QLatin1String("periodic_launch")) {
            const QString text = value.toString();
            KSGUI_CHECK(text.isEmpty() || text.count(QLatin1Char(':')) == 2 ||
                            text.contains(QLatin1String(" min")),
                        QString(), name);
        } else if ((type == QMetaType::Int || type == QMetaType::Double) &&
                   name != QLatin1String("storage_capacity") &&
                   name != QLatin1String("transfer_buffer_size") && !name.contains(QLatin1String("min")) &&
                   !name.contains(QLatin1String("hour")) && !name.contains(QLatin1String("dow"))) {
            KSGUI_CHECK(value.toUInt() != 0, QString(), name);
        } else if (type == QMetaType::QString && name != QLatin1String("name") &&
                   !name.contains(QLatin1String("_cc"), Qt::CaseInsensitive) &&
                   !name.contains(QLatin1String("_script"), Qt::CaseInsensitive)) {
            KSGUI_CHECK(!value.toString().isEmpty(), QString(), name);
        }
    }
}

QString getRuleTableName()
{
    return ruleTable;
}

uint checkedRuleId(const QString& key)
{
    return uint(checkedKey(key, 1, keyMax, QObject::tr("Rule id")));
}

} // namespace KSGUI
