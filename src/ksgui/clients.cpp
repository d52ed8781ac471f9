#include "clients.h"

#include "actionlog.h"
#include "cataloguelog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "modulehelper.h"
#include "moduleparametersmanagement.h"
#include "multirow.h"
#include "notifier.h"
#include "session.h"
#include "sqlbuilders.h"
#include "utils.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

const char* const sourceFile = "ksgui/clients";
const QString rescueHostname = QStringLiteral("kestrova-rescue");

} // namespace

QString getClientsTableName()
{
    return QStringLiteral("clients");
}

QString getClientGroupsTableName()
{
    return QStringLiteral("client_groups");
}

QString getClientsKeyColumn()
{
    return QStringLiteral("client_id");
}

QString getUnauthorisedClientsTableName()
{
    return QStringLiteral("unauthorised_clients");
}

const QStringList& clientAuthorisationColumns()
{
    static const QStringList columns = {
        QStringLiteral("hostname"), QStringLiteral("os_type_id"), QStringLiteral("os_distributor"),
        QStringLiteral("mac"),      QStringLiteral("ipv4"),       QStringLiteral("ipv6"),
        QStringLiteral("hwid")};
    return columns;
}

QString clientLabel(const QString& hostname, const QString& hwid)
{
    return hostname + QStringLiteral("{ %1 }").arg(hwid);
}

QPair<QString, QString> getClientHostnameAndHwid(unsigned long id, const QString& table)
{
    if (table != getClientsTableName() && table != getUnauthorisedClientsTableName())
        throw Critical(QObject::tr("Clients are not kept in the table %1").arg(table));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT hostname, hwid FROM %1 WHERE %2=%3")
                        .arg(table, getClientsKeyColumn(), QString::number(id))))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    if (!query.first())
        return {};
    return {query.value(0).toString(), query.value(1).toString()};
}

unsigned getClientIdByHostnameAndHwid(const QString& hostname, const QString& hwid)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT %1 FROM %2 WHERE hostname=%3 AND hwid=%4")
                .arg(getClientsKeyColumn(), getClientsTableName(), sqlQuoted(hostname), sqlQuoted(hwid))) ||
        query.size() < 1 || !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(getClientsTableName()),
                         query.lastError().text(), query.lastQuery());
    return query.value(0).toUInt();
}

int addClient(const QString& hostname, const QString& hwid, const QString& groupName, const QString& poolName,
              const QString& description)
{
    if (hostname.isEmpty() || hwid.isEmpty() || groupName.isEmpty() || poolName.isEmpty())
        return 0;
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();

    query.execOrThrow(QStringLiteral("SELECT hostname FROM media_servers WHERE hostname=") +
                      sqlQuoted(hostname));
    if (query.first())
        throwDBException(
            QObject::tr("There is the media server in configuration with hostname %1. You can't add "
                        "new client with this name")
                .arg(hostname),
            QString(), QString());

    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("hostname"), sqlValueOrNull(hostname))
          << qMakePair(QStringLiteral("hwid"), sqlValueOrNull(hwid))
          << qMakePair(QStringLiteral("group_id"),
                       sqlKeyOfName(QStringLiteral("client_groups"), QStringLiteral("id"),
                                    QStringLiteral("name"), groupName))
          << qMakePair(QStringLiteral("description"), sqlValueOrNull(description))
          << qMakePair(QStringLiteral("ls_pool"),
                       sqlKeyOfName(QStringLiteral("pool_list"), QStringLiteral("id"),
                                    QStringLiteral("pool_name"), poolName));
    const int id = simpleInsert(getClientsTableName(), pairs, QObject::tr("Can't add new client. "));
    writeActionLog(QStringLiteral("clients_log"), QStringLiteral("'[KSM2] Add to clients by user: %1'"),
                   clientLabel(hostname, hwid));
    query.commitOrThrow();
    return id;
}

void authoriseClientRows(const QVariantList& ids, const QVariantList& valuesData)
{
    if (ids.isEmpty() || ids.size() != valuesData.size())
        throw Assert(assertText(QString(),
                                QStringLiteral("!ids.isEmpty() && ids.size() == valuesData.size()"),
                                sourceFile, __LINE__));
    for (const QVariant& row : valuesData)
        if (row.toList().size() != clientAuthorisationColumns().size())
            throw Assert(
                assertText(QString(), QStringLiteral("row.size() == columns.size()"), sourceFile, __LINE__));

    // A rescue system keeps one client row whatever hardware it boots on.
    QVariantList inserts;
    QVariantList upserts;
    for (const QVariant& row : valuesData)
        (row.toList().value(0).toString() == rescueHostname ? upserts : inserts) << row;
    qCDebug(lcCatalogue) << "Clients to insert:" << inserts.size() << inserts;
    qCDebug(lcCatalogue) << "Clients to upsert:" << upserts.size() << upserts;

    if (!inserts.isEmpty())
        multiInsert(getClientsTableName(), clientAuthorisationColumns(), inserts, false);
    if (!upserts.isEmpty())
        multiUpsert(getClientsTableName(), clientAuthorisationColumns(), upserts, QStringLiteral("hostname"));
    multiRemoving(getUnauthorisedClientsTableName(), ids, getClientsKeyColumn(), {}, Equal);

    const QString message = QStringLiteral("[KSM2] Authorised by user: %1").arg(KSSess::username());
    QVariantList logRows;
    for (const QVariant& row : valuesData) {
        const QVariantList values = row.toList();
        logRows << QVariant(QStringList{
            QStringLiteral(" %1 { %2 } ").arg(values.value(0).toString(), values.value(6).toString()),
            message});
    }
    writeActionLogs(QStringLiteral("clients_log"), logRows);
}

void authoriseClient(const QVariantList& ids, const QVariantList& valuesData)
{
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    authoriseClientRows(ids, valuesData);
    query.commitOrThrow();
}

void resetClientPassword(unsigned long id)
{
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const QPair<QString, QString> client = getClientHostnameAndHwid(id, getClientsTableName());
    if (client.first.isEmpty() && client.second.isEmpty())
        throw Critical(QObject::tr("There is no client with the id %1").arg(id));
    // Only this client's row: another client may share the hardware id (a rescue system).
    query.execOrThrow(QStringLiteral("UPDATE %1 SET hash=null WHERE %2=%3")
                          .arg(getClientsTableName(), getClientsKeyColumn())
                          .arg(id));
    writeActionLog(QStringLiteral("clients_log"), QStringLiteral("'[KSM2] Reset password for the client %1'"),
                   clientLabel(client.first, client.second));
    query.commitOrThrow();
}

void deleteUnauthorisedClient(unsigned long id)
{
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const QPair<QString, QString> client = getClientHostnameAndHwid(id, getUnauthorisedClientsTableName());
    query.execOrThrow(QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                          .arg(getUnauthorisedClientsTableName(), getClientsKeyColumn())
                          .arg(id));
    writeActionLog(QStringLiteral("clients_log"),
                   QStringLiteral("'[KSM2] Delete from unauthorised_clients by user %1'"),
                   clientLabel(client.first, client.second));
    query.commitOrThrow();
}

QStringList getAvailableModulesByClientId(const QVariantList& args)
{
    if (args.isEmpty() || args.at(0).toInt() < 1)
        throw Assert(assertText(QString(), QStringLiteral("client id > 0"), sourceFile, __LINE__));
    const QString name = args.size() > 1 && !args.at(1).toString().isEmpty() ? args.at(1).toString()
                                                                             : QObject::tr("Current client");
    QSqlQuery query = clientListUnion(QStringLiteral("SELECT %1 as mod FROM %2 WHERE client=") +
                                          QString::number(args.at(0).toInt()),
                                      Utils::getInstance()->deprecatedModules());
    QStringList modules;
    while (query.next())
        modules << ModuleHelper::getInstance()->getModuleNameBySystemName(query.value(0).toString());
    if (modules.isEmpty()) {
        Notifier::getInstance()->showError(QObject::tr("%1 has no available modules.").arg(name), QString(),
                                           QVariantList());
        return {};
    }
    modules.sort(Qt::CaseSensitive);
    return modules;
}

bool isWinClient(int id)
{
    if (id < 1)
        throw Assert(assertText(QString(), QStringLiteral("id > 0"), sourceFile, __LINE__));
    const QString table = QStringLiteral("filesystem_win_client_list");
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT EXISTS(SELECT * FROM %1 WHERE client = %2)").arg(table).arg(id)) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    return query.value(0).toBool();
}

} // namespace KSGUI
