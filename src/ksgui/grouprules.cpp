#include "grouprules.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "ksfdhelper.h"
#include "ksfdparametersmanagement.h"
#include "moduleparametersmanagement.h"
#include "multirow.h"
#include "ruledatamanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "tasks.h"

#include <QDateTime>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

// The rule class's column list and value check, shared by every member.
class MemberRule : public RuleDataManagement
{
public:
    const QStringList& columns() const { return mParamsList; }
};

enum Position { ClientId = 1, ResourceType = 14 };

// The referenced columns that travel as names, with the look-up that gives their keys.
struct NameLookup
{
    int position;
    const char* table;
    const char* displayColumn;
};

const NameLookup nameLookups[] = {
    {2, "pool_list", "pool_name"},       {14, "resource_types", "resource_type"},
    {16, "backup_types", "backup_type"}, {17, "crypto", "algorithm"},
    {20, "user_groups", "groupname"},    {22, "pool_list", "pool_name"},
    {24, "user_groups", "groupname"},    {27, "user_groups", "groupname"},
    {30, "user_groups", "groupname"},    {32, "user_groups", "groupname"},
    {34, "user_groups", "groupname"},
};

// Every member's id of the group rule that rule `id` belongs to, in catalogue order.
QString membersQuery(uint id)
{
    return QStringLiteral("SELECT id FROM %1 WHERE name=(SELECT name FROM %1 WHERE id=%2)")
        .arg(getRuleTableName())
        .arg(id);
}

// The key of a referenced row by its name; a missing value stands for no row.
QVariant keyOfName(const NameLookup& lookup, const QVariant& name)
{
    if (isMissingValue(name))
        return QString();
    return KSGUI::keyOfName(QLatin1String(lookup.table), QStringLiteral("id"),
                            QLatin1String(lookup.displayColumn), name.toString());
}

// A value as the multi-row insert writes it; date-times as the single-rule path writes them.
QString insertText(const QVariant& value)
{
    const int type = value.userType();
    if ((type == QMetaType::QDateTime || type == QMetaType::QDate) && value.toDateTime().isValid())
        return formatSqlDateTime(value.toDateTime());
    return value.toString();
}

} // namespace

int addGroupRule(int groupId, const QVariantList& values)
{
    KSGUI_CHECK(groupId > 0, QString(), QStringLiteral("groupId"));
    const ExtendedRuleValues split =
        splitExtendedRuleValues(values, RuleDataManagement::columnCount, QStringLiteral("rule"));
    QVariantList rule = split.rule;
    const QVariantList& moduleValues = split.module;
    const QVariantList& commonValues = split.common;
    const QString module = rule.at(ResourceType).toString();

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();

    // Locks the group's clients until the members exist.
    query.execOrThrow(
        QStringLiteral("SELECT client_id FROM clients WHERE group_id = %1 AND client_id <> 1 FOR UPDATE")
            .arg(groupId));
    QList<uint> clients;
    while (query.next())
        clients << query.value(0).toUInt();
    if (clients.isEmpty())
        throwDBException(QObject::tr("Current client group with Id: %1 has no clients").arg(groupId),
                         QString(), QString());

    MemberRule member;
    rule[ClientId] = clients.first();
    member.validateValues(rule);
    for (const NameLookup& lookup : nameLookups)
        rule[lookup.position] = keyOfName(lookup, rule.at(lookup.position));

    QVariantList rows;
    for (uint client : clients) {
        rule[ClientId] = client;
        QStringList row;
        for (const QVariant& value : rule)
            row << insertText(value);
        rows << QVariant(row);
    }
    // Only the new members get extension rows: an older rule of the same name has its own.
    const QVariantList ids = multiInsert(getRuleTableName(), member.columns(), rows, false);
    for (const QVariant& id : ids) {
        ModuleParametersManagement(module, id.toUInt(), RuleExtention).create(moduleValues);
        KsfdParametersManagement(id.toUInt(), CommonModuleExtentionType::RuleKsfdExtention)
            .create(commonValues);
    }
    query.commitOrThrow();
    return 1;
}

bool updateGroupRule(uint id, const QVariantList& values)
{
    KSGUI_CHECK(id != 0, QString(), QStringLiteral("id != 0"));
    splitExtendedRuleValues(values, RuleDataManagement::columnCount, QStringLiteral("rule"));
    // All members in one transaction: the client check and the rewrite see the same rows, and a
    // failing member leaves none of them changed.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    query.execOrThrow(QStringLiteral("SELECT id, client_id FROM %1 WHERE name=(SELECT name FROM %1 WHERE "
                                     "id=%2) ORDER BY id FOR UPDATE")
                          .arg(getRuleTableName())
                          .arg(id),
                      CustomSqlQuery::FirstRow, QStringLiteral("SELECT from global_schedule"));
    QList<QPair<QString, QString>> members;
    QString representativeClient;
    do {
        members << qMakePair(query.value(0).toString(), query.value(1).toString());
        if (query.value(0).toUInt() == id)
            representativeClient = members.last().second;
    } while (query.next());
    // Each member keeps its own client: the client sent is the stored one of the rule named.
    if (values.at(ClientId).toString() != representativeClient)
        refuseChangedColumns({MemberRule().columns().at(ClientId)}, getRuleTableName());

    for (const auto& m : members) {
        QVariantList copy = values;
        copy[ClientId] = m.second;
        RuleDataManagement().update(m.first, copy);
    }
    query.commitOrThrow();
    return true;
}

bool deleteGroupRule(uint id, bool removeBackups)
{
    KSGUI_CHECK(id != 0, QString(), QStringLiteral("id != 0"));
    QList<uint> members;
    {
        TransactionGuard transaction;
        QSqlDatabase& db = transaction.db();
        CustomSqlQuery& query = transaction.query();

        query.execOrThrow(membersQuery(id) + QStringLiteral(" FOR UPDATE"), CustomSqlQuery::NotEmpty);
        QVariantList ids;
        QStringList idTexts;
        while (query.next()) {
            members << query.value(0).toUInt();
            ids << members.last();
            idTexts << QString::number(members.last());
        }

        // Any member's live task refuses the whole group rule.
        QSqlQuery live(db);
        if (!live.exec(QStringLiteral(
                           "SELECT rule FROM task_queue WHERE rule IN (%1) AND %2 ORDER BY rule FOR UPDATE")
                           .arg(idTexts.join(QStringLiteral(", ")), liveTaskCondition())))
            throwDBException(QObject::tr("An error occurred during SQL request! "), live.lastError().text(),
                             live.lastQuery());
        if (live.first())
            throwDBException(QObject::tr("Can't delete rule = %1 with live tasks in the task queue")
                                 .arg(live.value(0).toUInt()),
                             QString(), QString());

        multiRemoving(getRuleTableName(), ids, QStringLiteral("id"), QStringList(), Equal);
        query.commitOrThrow();
    }
    // The backup tasks open transactions of their own.
    for (uint member : members)
        RuleDataManagement::settleBackupsOfRemovedRule(member, removeBackups);
    return true;
}

bool executeGroupRule(uint id, const RunRuleRequest& runRule)
{
    KSGUI_CHECK(id != 0 && runRule, QString(), QStringLiteral("id != 0 && runRule"));
    QSqlQuery query(getDataBase());
    if (!query.exec(membersQuery(id)) || !query.first())
        throwDBException(QStringLiteral("SELECT from global_schedule"), query.lastError().text(),
                         query.lastQuery());
    QList<uint> members;
    do
        members << query.value(0).toUInt();
    while (query.next());

    QStringList refused;
    for (uint member : members)
        if (!runRule(member))
            refused << QString::number(member);
    if (!refused.isEmpty())
        throw Warning(QObject::tr("The server did not run these rules of the group rule: %1")
                          .arg(refused.join(QStringLiteral(", "))));
    return true;
}

} // namespace KSGUI
