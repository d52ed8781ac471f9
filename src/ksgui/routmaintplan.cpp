#include "routmaintplan.h"

#include "dberrors.h"
#include "exceptions.h"
#include "multirow.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace KSGUI {

namespace {

const char* const sourceFile = "ksgui/routmaintplan";
const QString planTable = QStringLiteral("routine_maintenance_plan");
const QString clientsTable = QStringLiteral("routine_maintenance_plan_clients");
const QString clientGroupsTable = QStringLiteral("routine_maintenance_plan_client_groups");
const QString resourceTypesTable = QStringLiteral("routine_maintenance_resource_types");

const QStringList& columns()
{
    static const QStringList list{
        QStringLiteral("name"),       QStringLiteral("min"),         QStringLiteral("hour"),
        QStringLiteral("dom"),        QStringLiteral("mon"),         QStringLiteral("dow"),
        QStringLiteral("duration"),   QStringLiteral("perpetually"), QStringLiteral("start_period"),
        QStringLiteral("end_period"), QStringLiteral("status"),      QStringLiteral("description")};
    return list;
}

// A positive id; anything else is the caller's fault and stops before any SQL.
int positiveId(const QVariant& value, const char* what)
{
    bool ok = false;
    const qlonglong id = wholeNumberValue(value, &ok, 1, keyMax);
    if (!ok)
        throw Assert(assertText(QString(), QString::fromLatin1(what), sourceFile, __LINE__));
    return int(id);
}

bool addTargets(const QVariantList& tuples, const QString& table, const QString& targetColumn)
{
    KSGUI_CHECK(!tuples.isEmpty(), QString(), QStringLiteral("!tuples.isEmpty()"));
    QVector<QPair<int, int>> pairs;
    for (const QVariant& tuple : tuples) {
        const QVariantList t = tuple.toList();
        KSGUI_CHECK(t.size() == 2, QString(), QStringLiteral("tuple.size() == 2"));
        pairs << qMakePair(positiveId(t.at(0), "plan"), positiveId(t.at(1), "target"));
    }

    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE plan=%3")
                        .arg(targetColumn, table)
                        .arg(pairs.first().first)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(planTable), query.lastError().text(),
                         query.lastQuery());
    // The plan of the first tuple stands for all of them.
    QSet<int> present;
    while (query.next())
        present.insert(query.value(0).toInt());
    QVariantList rows;
    for (const auto& pair : pairs) {
        if (present.contains(pair.second))
            continue;
        present.insert(pair.second); // a target named twice in the list goes in once
        rows << QVariant(QVariantList{pair.first, pair.second});
    }
    if (rows.isEmpty())
        return false;
    multiInsert(table, {QStringLiteral("plan"), targetColumn}, rows, false);
    return true;
}

bool deleteTargets(const QVariantList& ids, const QString& table)
{
    KSGUI_CHECK(!ids.isEmpty(), QString(), QStringLiteral("!ids.isEmpty()"));
    QVariantList keys;
    for (const QVariant& id : ids)
        keys << positiveId(id, "id");
    multiRemoving(table, keys, QStringLiteral("id"), {}, Equal);
    return true;
}

} // namespace

RoutMaintPlanManagement::RoutMaintPlanManagement()
    : DBDataManagementAbstract(planTable, QStringLiteral("id"), columns(), {})
{
}

void RoutMaintPlanManagement::validateValues(const QVariantList& values)
{
    if (values.size() != mParamsList.size())
        throw Assert(assertText(QString(), QStringLiteral("values.size() == mParamsList.size()"), sourceFile,
                                __LINE__));
    // Column by column: the validity dates must be local date-times, the others are checked by type.
    const int start = mParamsList.indexOf(QStringLiteral("start_period"));
    const int end = mParamsList.indexOf(QStringLiteral("end_period"));
    auto numberMayBeZero = [](const QString& column) {
        return column.contains(QLatin1String("min")) || column.contains(QLatin1String("hour")) ||
               column.contains(QLatin1String("dow"));
    };
    auto textMayBeEmpty = [](const QString& column) { return column == QLatin1String("description"); };
    checkColumnValues(values.mid(0, start), mParamsList.mid(0, start), numberMayBeZero, textMayBeEmpty,
                      sourceFile);
    for (int i = start; i <= end; ++i) {
        const QDateTime dateTime = values.at(i).toDateTime();
        if (!dateTime.isValid() || dateTime.timeSpec() != Qt::LocalTime)
            throw Assert(assertText(QString(), mParamsList.at(i), sourceFile, __LINE__));
    }
    checkColumnValues(values.mid(end + 1), mParamsList.mid(end + 1), numberMayBeZero, textMayBeEmpty,
                      sourceFile);
}

bool addClientToRoutMaintPlan(unsigned planId, unsigned clientId)
{
    KSGUI_CHECK(planId != 0 && clientId != 0, QString(), QStringLiteral("planId && clientId"));
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT EXISTS (SELECT FROM %1 WHERE id=%2)").arg(planTable).arg(planId)) ||
        query.size() < 1 || !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(planTable), QString(), QString());
    if (!query.value(0).toBool())
        throwDBException(QObject::tr("Current plan doesn't exist anymore!"), QString(), QString());
    const int key = simpleInsert(clientsTable,
                                 {qMakePair(QStringLiteral("plan"), QString::number(planId)),
                                  qMakePair(QStringLiteral("client"), QString::number(clientId))},
                                 QString());
    if (key == 0)
        throwDBException(QStringLiteral("INSERT INTO %1").arg(clientsTable), QString(), QString());
    return true;
}

bool addClientsToRoutMaintPlan(const QVariantList& tuples)
{
    return addTargets(tuples, clientsTable, QStringLiteral("client"));
}

bool addClientGroupsToRoutMaintPlan(const QVariantList& tuples)
{
    return addTargets(tuples, clientGroupsTable, QStringLiteral("client_group"));
}

bool addResourceTypesToRoutMaintPlan(const QVariantList& tuples)
{
    return addTargets(tuples, resourceTypesTable, QStringLiteral("resource_type"));
}

void deleteClientFromRoutMaintPlan(unsigned clientId)
{
    KSGUI_CHECK(clientId != 0, QString(), QStringLiteral("clientId"));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("DELETE FROM %1 WHERE client=%2").arg(clientsTable).arg(clientId)))
        throwDBException(QStringLiteral("DELETE FROM %1").arg(clientsTable), query.lastError().text(),
                         query.lastQuery());
}

bool deleteClientsFromRoutMaintPlan(const QVariantList& ids)
{
    return deleteTargets(ids, clientsTable);
}

bool deleteClientGroupsFromRoutMaintPlan(const QVariantList& ids)
{
    return deleteTargets(ids, clientGroupsTable);
}

bool deleteResourceTypesFromRoutMaintPlan(const QVariantList& ids)
{
    return deleteTargets(ids, resourceTypesTable);
}

} // namespace KSGUI
