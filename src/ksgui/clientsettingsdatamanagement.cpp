#include "clientsettingsdatamanagement.h"

#include "actionlog.h"
#include "archiveremover.h"
#include "clients.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "mediaserverlookups.h"
#include "session.h"
#include "valuechecks.h"

#include <QObject>

namespace KSGUI {

namespace {

const char* const sourceFile = "ksgui/clients";

// The server and the first media server.
constexpr qulonglong lastBuiltInClient = 2;

} // namespace

ClientSettingsDataManagement::ClientSettingsDataManagement()
    : DBDataManagementAbstract(
          getClientsTableName(), getClientsKeyColumn(),
          {QStringLiteral("group_id"), QStringLiteral("description"), QStringLiteral("ls_pool"),
           QStringLiteral("lsf_flag"), QStringLiteral("lrl_flag"), QStringLiteral("client_side_backup"),
           QStringLiteral("client_side_restore"), QStringLiteral("storage_capacity")},
          {{QStringLiteral("group_id"), ColumnReference(QStringLiteral("id"), QStringLiteral("name"),
                                                        getClientGroupsTableName(), getClientsTableName())},
           {QStringLiteral("ls_pool"), ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                                       QStringLiteral("pool_list"), getClientsTableName())}})
{
}

int ClientSettingsDataManagement::create(const QVariantList&)
{
    throw Assert(
        assertText(QString(), QStringLiteral("Current method is depricated!"), sourceFile, __LINE__));
}

void ClientSettingsDataManagement::remove(const QString& key, bool withBackups)
{
    if (key.isEmpty())
        throw Assert(assertText(QString(), QStringLiteral("!key.isEmpty()"), sourceFile, __LINE__));
    bool ok = false;
    const qulonglong id = key.toULongLong(&ok);
    if (!ok || id == 0)
        throw Critical(QObject::tr("\"%1\" is not a client id").arg(key));
    if (id <= lastBuiltInClient)
        throw Critical(
            QObject::tr("The client %1 is built into the backup system and can't be deleted").arg(id));

    // A repeated command finds the client gone and stops here, so nothing is done twice.
    const QPair<QString, QString> client = getClientHostnameAndHwid(id, getClientsTableName());
    if (client.first.isEmpty() && client.second.isEmpty())
        throw Critical(
            QObject::tr("There is no client with the id %1: it may have been deleted already").arg(id));
    const QString label = clientLabel(client.first, client.second);
    if (getMediaServerIdByHostname(client.first) != 0)
        throwDBException(QObject::tr("The client can't be deleted because it is running a mediaserver: ") +
                             client.first,
                         QString(), QString());

    // The row, its audit row and, when asked, the deletion tasks of its backups stand or fall
    // together: a client is never gone while its backups' deletion is left unqueued.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    DBDataManagementAbstract::remove(QString::number(id), withBackups);
    writeActionLog(QStringLiteral("clients_log"), QStringLiteral("'[KSM2] Delete client by user: %1'"),
                   label);
    if (withBackups)
        queueArchivesRemovalOfClient(client.first, client.second);
    query.commitOrThrow();
}

void ClientSettingsDataManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList,
        [](const QString& column) { return column == QLatin1String("storage_capacity"); },
        [](const QString& column) { return column == QLatin1String("description"); }, sourceFile);
}

} // namespace KSGUI
