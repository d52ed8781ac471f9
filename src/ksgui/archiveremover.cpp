#include "archiveremover.h"

#include "actionlog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "policyruledatamanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace KSGUI {

namespace {

// The condition on repository for one owner value, by ArchiveType.
const QString ownerConditions[] = {
    QStringLiteral("rule='%1'"),
    QStringLiteral("strategy='%1'"),
    QStringLiteral(
        "strategy=(SELECT strategy_id FROM strategy_rules WHERE id='%1') AND "
        "resource_type=(SELECT resource_type FROM strategy_rules WHERE id='%1') AND "
        "resource=(SELECT resource FROM strategy_rules WHERE id='%1') AND "
        "client_hwid=(SELECT hwid FROM clients WHERE client_id=(SELECT client_id FROM strategy_rules "
        "WHERE id='%1'))"),
    QStringLiteral("client_hwid='%1'"),
};

// Ids reach SQL as numbers only.
QString checkedId(const QString& value)
{
    return QString::number(checkedKey(value, 0, keyMax, QObject::tr("A record or owner id")));
}

// A stored value as a literal; a database null stays NULL.
QString literalOf(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("NULL") : sqlQuoted(value.toString());
}

// Record ids of one owner, for the bulk forms; a failed query throws a plain runtime error.
QList<int> recordIds(const QString& text, const char* failure)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(text))
        throw std::runtime_error(failure);
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

void removeEach(const QList<int>& ids)
{
    for (int id : ids)
        removeArchiveByRecordId(id);
}

// The records of `found` whose references run in a circle; empty when there is none.
QList<int> recordsInCycles(const QList<int>& found)
{
    QStringList idTexts;
    for (int id : found)
        idTexts << QString::number(id);
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral("SELECT record_id, reference_record FROM repository WHERE record_id IN (%1)")
            .arg(idTexts.join(QStringLiteral(", ")));
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT FROM repository"), query.lastError().text(),
                         query.lastQuery());
    QHash<int, int> reference;
    while (query.next())
        if (!query.value(1).isNull())
            reference.insert(query.value(0).toInt(), query.value(1).toInt());

    QSet<int> done;
    QSet<int> inCycle;
    for (int start : found) {
        QList<int> path;
        int id = start;
        while (!done.contains(id) && !path.contains(id)) {
            path << id;
            if (!reference.contains(id))
                break;
            id = reference.value(id);
        }
        const int at = path.indexOf(id);
        if (at >= 0 && reference.contains(path.last()) && reference.value(path.last()) == id)
            for (int i = at; i < path.size(); ++i)
                inCycle.insert(path.at(i));
        for (int visited : path)
            done.insert(visited);
    }
    QList<int> ids = inCycle.values();
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

namespace {

// One deletion task and its audit line, inside the transaction the caller holds.
void queueRecordRemoval(int recordId)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT resource_type, resource, backup_type, crypto, pool FROM repository "
                           "WHERE record_id=%1 FOR UPDATE")
                .arg(recordId)) ||
        query.size() != 1 || !query.first())
        throwDBException(QStringLiteral("SELECT FROM repository"), QString(), QString());
    const QVariant resourceType = query.value(0);
    const QVariant resource = query.value(1);
    const QVariant backupType = query.value(2);
    const QVariant crypto = query.value(3);
    const QVariant pool = query.value(4);

    // The audit line goes first, in the same transaction as the task.
    writeActionLog(QStringLiteral("task_log"),
                   QStringLiteral("'[KSM] Create task to delete record ID: %1 from repository by user: %2'"),
                   KSSess::hostname(), {QString::number(recordId)});

    QVector<QPair<QString, QString>> pairs;
    pairs << qMakePair(QStringLiteral("client"), QStringLiteral("1"))
          << qMakePair(QStringLiteral("task_type"), QStringLiteral("6"))
          << qMakePair(QStringLiteral("resource_type"), literalOf(resourceType))
          << qMakePair(QStringLiteral("resource"), literalOf(resource))
          << qMakePair(QStringLiteral("backup_type"), literalOf(backupType))
          << qMakePair(QStringLiteral("crypto"), literalOf(crypto))
          << qMakePair(QStringLiteral("repository_id"), QString::number(recordId))
          << qMakePair(QStringLiteral("pool"), literalOf(pool));
    if (insertTaskToQueue(pairs) < 0)
        throwDBException(QStringLiteral("INSERT INTO task_queue"), QString(), QString());
}

QList<int> clientRecordIds(const QString& hostname, const QString& hwid)
{
    return recordIds(QStringLiteral("SELECT record_id FROM repository WHERE client_hostname=") +
                         sqlQuoted(hostname) + QStringLiteral(" AND client_hwid=") + sqlQuoted(hwid),
                     "SELECT FROM repository");
}

} // namespace

void removeArchiveByRecordId(int recordId)
{
    TransactionGuard transaction;
    queueRecordRemoval(recordId);
    transaction.query().commitOrThrow();
}

void removeArchivesByGlobalRuleId(int ruleId)
{
    removeEach(recordIds(QStringLiteral("select record_id from repository where rule=%1").arg(ruleId),
                         "select from repository"));
}

void removeArchivesByPolicyId(int policyId)
{
    removeEach(recordIds(QStringLiteral("select record_id from repository where strategy=%1").arg(policyId),
                         "select from repository"));
}

void removeArchivesByPolicyRuleId(int policyRuleId)
{
    removeEach(getRecordIdsByPolicyRule(policyRuleId));
}

void removeArchivesByClientId(const QString& hostname, const QString& hwid)
{
    removeEach(clientRecordIds(hostname, hwid));
}

void queueArchivesRemovalOfClient(const QString& hostname, const QString& hwid)
{
    for (int id : clientRecordIds(hostname, hwid))
        queueRecordRemoval(id);
}

bool checkArchivesBeforeRemoving(ArchiveType type, const QStringList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    if (type > ClientArchive)
        throw Critical(QObject::tr("Unknown owner kind of backup records: %1").arg(unsigned(type)));
    QStringList conditions;
    for (const QString& value : values)
        conditions << ownerConditions[type].arg(type == ClientArchive ? sqlEscaped(value) : checkedId(value));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT record_id FROM repository WHERE ") +
                    conditions.join(QStringLiteral(" OR "))))
        throwDBException(QStringLiteral("SELECT FROM repository"), query.lastError().text(),
                         query.lastQuery());
    return query.first();
}

void resetArchive(ArchiveType type, unsigned dataId)
{
    KSGUI_CHECK(dataId != 0, QString(), QStringLiteral("dataId"));
    QString column;
    if (type == RuleArchive)
        column = QStringLiteral("rule");
    else if (type == PolicyArchive)
        column = QStringLiteral("strategy");
    else
        return;
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("UPDATE repository SET %1 = 0 WHERE %1 = '%2' ").arg(column).arg(dataId)))
        throwDBException(QStringLiteral("UPDATE repository"), query.lastError().text(), query.lastQuery());
}

QList<int> buildArchiveDependencyChain(const QStringList& recordIds)
{
    KSGUI_CHECK(!recordIds.isEmpty(), QString(), QStringLiteral("!recordIds.isEmpty()"));
    QString text = QStringLiteral("WITH RECURSIVE ref AS (SELECT record_id FROM repository WHERE");
    for (const QString& id : recordIds)
        text += QStringLiteral(" record_id = ") + checkedId(id) + QStringLiteral(" OR");
    text.chop(2);
    text += QStringLiteral("UNION SELECT repository.record_id FROM repository JOIN ref ON "
                           "repository.reference_record = ref.record_id) SELECT * FROM ref ");

    QSqlDatabase db = getDataBase();
    CustomSqlQuery query(&db);
    query.execOrThrow(text, CustomSqlQuery::NotEmpty,
                      QObject::tr("Search of archive dependencies ends with error"));
    QList<int> ids;
    while (query.next()) {
        const int id = query.value(0).toInt();
        if (!ids.contains(id))
            ids << id;
    }
    // UNION ends the search on a circle of references; such a chain cannot be deleted sensibly.
    const QList<int> cycle = recordsInCycles(ids);
    if (!cycle.isEmpty()) {
        QStringList texts;
        for (int id : cycle)
            texts << QString::number(id);
        throw Critical(QObject::tr("The backup records %1 refer to one another in a cycle")
                           .arg(texts.join(QStringLiteral(", "))));
    }
    return ids;
}

} // namespace KSGUI
