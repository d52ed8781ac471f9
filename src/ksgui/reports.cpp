#include "reports.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>
#include <mutex>

namespace KSGUI {

namespace {

const QString reportsTable = QStringLiteral("reports");
const QString objectsTable = QStringLiteral("report_objects");

const QStringList& reportColumns()
{
    static const QStringList columns{
        QStringLiteral("name"),       QStringLiteral("owner"),       QStringLiteral("min"),
        QStringLiteral("hour"),       QStringLiteral("dom"),         QStringLiteral("mon"),
        QStringLiteral("dow"),        QStringLiteral("perpetually"), QStringLiteral("start_period"),
        QStringLiteral("end_period"), QStringLiteral("status"),      QStringLiteral("notify"),
        QStringLiteral("notify_cc"),  QStringLiteral("description")};
    return columns;
}

const QHash<QString, ColumnReference>& reportReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("notify"), ColumnReference(QStringLiteral("id"), QStringLiteral("groupname"),
                                                   QStringLiteral("user_groups"), reportsTable)},
        {QStringLiteral("owner"), ColumnReference(QStringLiteral("id"), QStringLiteral("username"),
                                                  QStringLiteral("users"), reportsTable)}};
    return map;
}

bool isPeriodColumn(const QString& column)
{
    return column == QLatin1String("start_period") || column == QLatin1String("end_period");
}

// A report key as a number, so that it reaches SQL as one.
uint checkedReportId(const QString& key)
{
    return uint(checkedKey(key, 1, keyMax, QObject::tr("Report id")));
}

// Splits the argument list of create and update into the row values and the client ids, which
// are keys: each a whole number (4.5 would be stored as client 5), else nothing is written.
QList<uint> takeClients(QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    QList<uint> clients;
    for (const QVariant& client : values.takeLast().toList()) {
        clients << uint(checkedKey(client, 0, keyMax, QObject::tr("Client id")));
    }
    return clients;
}

void insertObject(uint report, uint client)
{
    simpleInsert(objectsTable,
                 {qMakePair(QStringLiteral("report"), QString::number(report)),
                  qMakePair(QStringLiteral("client"), QString::number(client))},
                 QString());
}

} // namespace

QString getReportsTableName()
{
    return reportsTable;
}

QString getReportObjectsTableName()
{
    return objectsTable;
}

ReportsDataManagement::ReportsDataManagement()
    : DBDataManagementAbstract(reportsTable, QStringLiteral("id"), reportColumns(), reportReferences())
{
}

int ReportsDataManagement::create(const QVariantList& arguments)
{
    QVariantList values = arguments;
    const QList<uint> clients = takeClients(values);
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const int id = DBDataManagementAbstract::create(values);
    for (const uint client : clients)
        insertObject(uint(id), client);
    query.commitOrThrow();
    return id;
}

QVariantList ReportsDataManagement::get(const QString& key)
{
    const uint id = checkedReportId(key);
    QVariantList values = DBDataManagementAbstract::get(QString::number(id));
    QSqlQuery query(getDataBase());
    // The client ids by name, in the order the rows were added.
    if (!query.exec(
            QStringLiteral("SELECT client FROM %1 WHERE report=%2 ORDER BY id").arg(objectsTable).arg(id)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(objectsTable), query.lastError().text(),
                         query.lastQuery());
    while (query.next())
        values << query.value(0).toUInt();
    return values;
}

bool ReportsDataManagement::update(const QString& key, const QVariantList& arguments)
{
    const uint id = checkedReportId(key);
    QVariantList values = arguments;
    const QList<uint> clients = takeClients(values);
    // The command's own check sees the client list as well and passes it by.
    refuseNullsTheReadRefuses(values);
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const bool result = DBDataManagementAbstract::update(QString::number(id), values);

    query.execOrThrow(
        QStringLiteral("SELECT client FROM %1 WHERE report=%2 FOR UPDATE").arg(objectsTable).arg(id));
    QSet<uint> current;
    while (query.next())
        current.insert(query.value(0).toUInt());
    const QSet<uint> wanted(clients.cbegin(), clients.cend());

    for (const uint client : qAsConst(current))
        if (!wanted.contains(client))
            query.execOrThrow(QStringLiteral("DELETE FROM %1 WHERE report=%2 AND client=%3")
                                  .arg(objectsTable)
                                  .arg(id)
                                  .arg(client));
    for (const uint c : clients) {
        if (current.contains(c))
            continue;
        current.insert(c);
        insertObject(id, c);
    }
    query.commitOrThrow();
    return result;
}

void ReportsDataManagement::remove(const QString& key, bool flag)
{
    const uint id = checkedReportId(key);
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    query.execOrThrow(QStringLiteral("DELETE FROM %1 WHERE report=%2").arg(objectsTable).arg(id));
    DBDataManagementAbstract::remove(QString::number(id), flag);
    query.commitOrThrow();
}

void ReportsDataManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == mParamsList.size(), QString(),
                QStringLiteral("values.size() == mParamsList.size()"));
    for (int i = 0; i < values.size(); ++i) {
        if (!isPeriodColumn(mParamsList.at(i)))
            continue;
        const QDateTime moment = values.at(i).toDateTime();
        KSGUI_CHECK(moment.isValid() && moment.timeSpec() == Qt::LocalTime, QString(), mParamsList.at(i));
    }
    checkColumnValues(
        values, mParamsList,
        [](const QString& column) {
            return isPeriodColumn(column) || column.contains(QLatin1String("min")) ||
                   column.contains(QLatin1String("hour")) || column.contains(QLatin1String("dow"));
        },
        [](const QString& column) {
            return isPeriodColumn(column) || column == QLatin1String("notify_cc") ||
                   column == QLatin1String("description");
        },
        __FILE__);
}

} // namespace KSGUI
