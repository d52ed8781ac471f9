#include "mediaservers.h"

#include "actionlog.h"
#include "clients.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "mediaserverlookups.h"
#include "multirow.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const char* const sourceFile = "ksgui/mediaservers";
const QString logTable = QStringLiteral("media_servers_log");

} // namespace

const QStringList& mediaServerAuthorisationColumns()
{
    static const QStringList columns = {QStringLiteral("hostname"), QStringLiteral("mac"),
                                        QStringLiteral("ipv4"), QStringLiteral("ipv6")};
    return columns;
}

int addMediaServer(const QString& hostname, const QString& description, const QString& netLoadWeight)
{
    if (hostname.isEmpty())
        throw Assert(assertText(QString(), QStringLiteral("!hostname.isEmpty()"), sourceFile, __LINE__));
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("hostname"), sqlValueOrNull(hostname))
          << qMakePair(QStringLiteral("description"), sqlValueOrNull(description))
          << qMakePair(QStringLiteral("net_load_weight"), sqlValueOrNull(netLoadWeight));
    const int id = simpleInsert(getMSTableName(), pairs, QObject::tr("Can't add new media server."));
    writeActionLog(logTable, QStringLiteral("'[KSM2] Add to media_servers by user: %1'"), hostname);
    query.commitOrThrow();
    return id;
}

bool authoriseMediaServer(const QVariantList& ids, const QVariantList& valuesData)
{
    if (ids.isEmpty() || ids.size() != valuesData.size())
        throw Assert(assertText(QString(),
                                QStringLiteral("!ids.isEmpty() && ids.size() == valuesData.size()"),
                                sourceFile, __LINE__));
    QStringList hostnames;
    for (const QVariant& row : valuesData)
        hostnames << row.toList().value(0).toString();

    // One transaction for the media servers and their client rows: a failure admits neither.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();

    QString text =
        QStringLiteral("SELECT client_id, hostname, os_type_id, os_distributor, mac, ipv4, ipv6, hwid "
                       "FROM %1 WHERE hostname in ( ")
            .arg(getUnauthorisedClientsTableName());
    for (int i = 0; i < hostnames.size(); ++i)
        text += QLatin1Char(' ') + sqlQuoted(hostnames.at(i)) + QLatin1Char(' ') +
                (i + 1 < hostnames.size() ? QStringLiteral(" , ") : QStringLiteral(" ) "));
    query.execOrThrow(text);
    QVariantList clientIds;
    QVariantList clientRows;
    while (query.next()) {
        clientIds << query.value(0).toInt();
        QStringList row;
        // A NULL stays empty, so that it is written as NULL again; as a number it would read 0.
        for (int column = 1; column <= 7; ++column)
            row << (query.isNull(column) ? QString() : query.value(column).toString());
        clientRows << QVariant(row);
    }
    if (!clientIds.isEmpty())
        authoriseClientRows(clientIds, clientRows);

    multiInsert(getMSTableName(), mediaServerAuthorisationColumns(), valuesData, false);
    multiRemoving(getUnauthorisedMSTableName(), ids, QStringLiteral("id"), {}, Equal);
    const QString message = QStringLiteral("[KSM2] Authorised by user: %1").arg(KSSess::username());
    QVariantList logRows;
    for (const QString& hostname : hostnames)
        logRows << QVariant(QStringList{hostname, message});
    writeActionLogs(logTable, logRows);
    query.commitOrThrow();
    return true;
}

QVariantList getMediaServerData(const QString& hostname)
{
    if (hostname.isEmpty())
        throw Assert(assertText(QString(), QStringLiteral("!hostname.isEmpty()"), sourceFile, __LINE__));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT mac, ipv4, ipv6, last_online, created, description, version, "
                                   "net_load_weight FROM %1 WHERE hostname=%2")
                        .arg(getMSTableName(), sqlQuoted(hostname))) ||
        query.size() < 1 || !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(getMSTableName()), query.lastError().text(),
                         query.lastQuery());
    QVariantList values;
    for (int column = 0; column < 8; ++column)
        values << (column == 3 || column == 4 ? QVariant(query.value(column).toDateTime())
                                              : QVariant(query.value(column).toString()));
    return values;
}

bool updateMediaServerData(const QString& hostname, const QVariantList& values)
{
    if (hostname.isEmpty() || values.size() < 2)
        throw Assert(assertText(QString(), QStringLiteral("!hostname.isEmpty() && values.size() > 1"),
                                sourceFile, __LINE__));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("UPDATE %1 SET description=%2, net_load_weight=%3 WHERE hostname=%4")
                        .arg(getMSTableName(), sqlQuoted(values.at(0).toString()),
                             sqlQuoted(values.at(1).toString()), sqlQuoted(hostname))))
        throwDBException(QStringLiteral("UPDATE %1").arg(getMSTableName()), query.lastError().text(),
                         query.lastQuery());
    return true;
}

void deleteMediaServer(const QString& hostname)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("DELETE FROM %1 WHERE hostname=%2").arg(getMSTableName(), sqlQuoted(hostname))))
        throwDBException(
            QObject::tr("Unable to delete this media server: %1. To delete media server this you must "
                        "delete associated pools first")
                .arg(hostname),
            query.lastError().text(), query.lastQuery());
    writeActionLog(logTable, QStringLiteral("'[KSM2] Delete from media server by user: %1'"), hostname);
}

void deleteUnauthorisedMediaServer(const QString& hostname)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("DELETE FROM %1 WHERE hostname=%2")
                        .arg(getUnauthorisedMSTableName(), sqlQuoted(hostname))))
        throwDBException(QObject::tr("Unable to delete this media server: %1. ").arg(hostname),
                         query.lastError().text(), query.lastQuery());
    writeActionLog(logTable, QStringLiteral("'[KSM2] Delete from unauthorised media server by user: %1'"),
                   hostname);
}

int addUnauthorisedMediaServerTest(const QString& hostname)
{
    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("hostname"), sqlValueOrNull(hostname))
          << qMakePair(QStringLiteral("mac"), sqlQuoted(QStringLiteral("08:00:27:f5:ae:4a")))
          << qMakePair(QStringLiteral("ipv4"), sqlQuoted(QStringLiteral("192.168.0.114")))
          << qMakePair(QStringLiteral("ipv6"), sqlQuoted(QStringLiteral("fe80::a00:27ff:fef5:ae4c")))
          << qMakePair(QStringLiteral("version"), sqlQuoted(QStringLiteral("1.10")));
    const int id = simpleInsert(getUnauthorisedMSTableName(), pairs, QString());
    if (id == 0)
        throwDBException(QStringLiteral("INSERT INTO %1").arg(getUnauthorisedMSTableName()), QString(),
                         QString());
    return id;
}

} // namespace KSGUI
