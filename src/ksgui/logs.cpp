#include "logs.h"

#include "cataloguelog.h"
#include "clients.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "loaders.h"
#include "mediaserverlookups.h"
#include "multirow.h"
#include "session.h"
#include "sqlbuilders.h"
#include "utils.h"
#include "valuechecks.h"

#include <QDateTime>
#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

const char* const sourceFile = "ksgui/logs";
const QString messageSeparator = QStringLiteral(":PWD_SEPARATE:");
const QString mediaServersTable = QStringLiteral("media_servers_logging_configuration");
const QString clientsTable = QStringLiteral("clients_logging_configuration");

std::uint8_t normalisedKind(std::uint8_t kind)
{
    return kind <= Utils::LocalSettingsForC ? kind : std::uint8_t(Utils::GeneralSettingsForMS);
}

bool concernsClients(std::uint8_t kind)
{
    return normalisedKind(kind) % 2 == 1;
}

bool isLocal(std::uint8_t kind)
{
    return normalisedKind(kind) >= Utils::LocalSettingsForMS;
}

QString changesTable(std::uint8_t kind)
{
    return concernsClients(kind) ? QStringLiteral("clients_logging_changes")
                                 : QStringLiteral("media_servers_logging_changes");
}

QString machineKeyColumn(std::uint8_t kind)
{
    return concernsClients(kind) ? QStringLiteral("client_id") : QStringLiteral("media_server_id");
}

const QStringList& settingColumns()
{
    static const QStringList columns = {
        QStringLiteral("log_level"),           QStringLiteral("log_file_max_size"),
        QStringLiteral("log_file_max_rotate"), QStringLiteral("logging_type"),
        QStringLiteral("report_target"),       QStringLiteral("log_locally")};
    return columns;
}

// First row required; its first column as text.
QString firstValue(const QString& statement, const QString& table)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(statement) || !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    return query.value(0).toString();
}

} // namespace

const QHash<QString, QString>& logTablesTimeColumns()
{
    static const QHash<QString, QString> columns = {
        {QStringLiteral("clients_log"), QStringLiteral("dt")},
        {QStringLiteral("media_servers_log"), QStringLiteral("dt")},
        {QStringLiteral("global_schedule_log"), QStringLiteral("dt")},
        {QStringLiteral("task_log"), QStringLiteral("dt")},
        {QStringLiteral("repository_log"), QStringLiteral("dt")},
        {QStringLiteral("ksm_auth_log"), QStringLiteral("data_time")},
        {QStringLiteral("kestrova_audit.logged_actions"), QStringLiteral("action_tstamp")},
    };
    return columns;
}

QVariantList deleteLogsOlderThan(const QVariantList& args)
{
    if (args.size() != 2)
        throw Critical(QObject::tr("Log purge: bad arguments; nothing was purged"));
    const QStringList tables = args.at(0).toStringList();
    for (const QString& table : tables)
        if (!logTablesTimeColumns().contains(table))
            throw Critical(QObject::tr("Log purge: bad table name \"%1\"; nothing was purged").arg(table));
    // A journal the session may not purge (the audit journal is the super user's alone) is refused
    // before any journal is purged, as the catalogue would refuse it halfway. A journal the check
    // cannot find is left to the purge, which reports it in its place.
    for (const QString& table : tables) {
        // Without the schema's usage the table's name cannot even be looked up.
        const QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0)
                                                                : QStringLiteral("public");
        QSqlQuery query(getDataBase());
        if (query.exec(QStringLiteral("SELECT CASE WHEN has_schema_privilege(%1, 'USAGE') THEN "
                                      "has_table_privilege(%2, 'DELETE') ELSE false END")
                           .arg(sqlQuoted(schema), sqlQuoted(table))) &&
            query.next() && !query.value(0).toBool())
            throw Critical(QObject::tr("Log purge: you may not purge \"%1\"; nothing was purged").arg(table));
    }

    const QString limit =
        formatSqlDateTime(QDateTime::fromString(args.at(1).toString(), QStringLiteral("dd.MM.yyyy hh:mm")));
    QVariantList result;
    QStringList purged;
    for (const QString& table : tables) {
        QString count;
        try {
            count = multiRemoving(table, {limit}, logTablesTimeColumns().value(table), {}, Less)
                        .value(0)
                        .toString();
        } catch (const std::exception& e) {
            // Each table's delete stands on its own: the headline says which ones already happened,
            // the catalogue's words follow. Not a DBException, so the command is not repeated over
            // the tables already purged.
            const QString done =
                purged.isEmpty()
                    ? QObject::tr("No journal was purged.")
                    : QObject::tr("Purged before the failure: %1.").arg(purged.join(QStringLiteral(", ")));
            throw Critical(QObject::tr("Log purge stopped at \"%1\". %2").arg(table, done) +
                           QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
        }
        result << table << count;
        purged << QStringLiteral("%1 (%2)").arg(table, count);
    }
    return result;
}

std::uint8_t loggingKindValue(const QVariant& value)
{
    return std::uint8_t(checkedKey(value, 0, 255, QObject::tr("The logging kind")));
}

QString getLogSettingsTableName(std::uint8_t kind)
{
    switch (normalisedKind(kind)) {
    case Utils::GeneralSettingsForC:
        return QStringLiteral("client_global_logging_configuration");
    case Utils::LocalSettingsForMS:
        return mediaServersTable;
    case Utils::LocalSettingsForC:
        return clientsTable;
    default:
        return QStringLiteral("media_servers_global_logging_configuration");
    }
}

QString getLogSettingsKeyColumn(std::uint8_t kind)
{
    return isLocal(kind) ? machineKeyColumn(kind) : QStringLiteral("id");
}

QStringList getLogSettingsParams(std::uint8_t kind)
{
    return isLocal(kind) ? QStringList{machineKeyColumn(kind)} + settingColumns() : settingColumns();
}

QHash<QString, ColumnReference> getLogSettingsReferences(std::uint8_t kind)
{
    switch (normalisedKind(kind)) {
    case Utils::LocalSettingsForMS:
        return {{QStringLiteral("media_server_id"),
                 ColumnReference(QStringLiteral("id"), QStringLiteral("hostname"),
                                 QStringLiteral("media_servers"), mediaServersTable)}};
    case Utils::LocalSettingsForC:
        return {{QStringLiteral("client_id"),
                 ColumnReference(QStringLiteral("client_id"), QStringLiteral("hostname"),
                                 QStringLiteral("clients"), clientsTable)}};
    default:
        return {};
    }
}

LogSettingsManagement::LogSettingsManagement(const QString& tableName, const QString& keyColumn,
                                             const QStringList& columns,
                                             const QHash<QString, KSGUI::ColumnReference>& references)
    : DBDataManagementAbstract(tableName, keyColumn, columns, references)
{
}

LogSettingsManagement::LogSettingsManagement(std::uint8_t kind)
    : LogSettingsManagement(getLogSettingsTableName(kind), getLogSettingsKeyColumn(kind),
                            getLogSettingsParams(kind), getLogSettingsReferences(kind))
{
}

int LogSettingsManagement::create(const QVariantList& valuesWithKind)
{
    if (valuesWithKind.isEmpty())
        throw Critical(QObject::tr("Logging settings: the value list is empty"));
    const std::uint8_t kind = normalisedKind(loggingKindValue(valuesWithKind.first()));
    QVariantList values = valuesWithKind.mid(1);

    TransactionGuard transaction;
    notifyLogSettingsChange(kind, values);
    if (kind == Utils::LocalSettingsForC && !values.isEmpty())
        values.removeLast();
    const QVariantList row = values.mid(0, values.size() - 4);
    if (!DBDataManagementAbstract::select(row, 1).isEmpty())
        throwDBException(
            QObject::tr("A %1 with such name is present in the list already")
                .arg(concernsClients(kind) ? QObject::tr("client") : QObject::tr("media server")),
            QString(), QString());
    const int key = DBDataManagementAbstract::create(row);
    transaction.query().commitOrThrow();
    return key;
}

bool LogSettingsManagement::update(const QString& key, const QVariantList& values)
{
    return write(key, values, false);
}

bool LogSettingsManagement::updateReplacingLocal(const QString& key, const QVariantList& values)
{
    return write(key, values, true);
}

bool LogSettingsManagement::write(const QString& key, QVariantList values, bool replaceLocal)
{
    if (values.isEmpty() || key.isEmpty())
        throw Critical(QObject::tr("Logging settings: the key or the value list is empty"));
    const std::uint8_t kind = normalisedKind(loggingKindValue(values.takeFirst()));
    if (replaceLocal && isLocal(kind))
        throw Critical(QObject::tr("Only general logging settings can replace the local ones"));

    TransactionGuard transaction;
    if (replaceLocal) {
        const QString localTable = getLogSettingsTableName(std::uint8_t(kind + Utils::LocalSettingsForMS));
        QSqlQuery query(getDataBase());
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(localTable)))
            throwDBException(QStringLiteral("DELETE FROM %1").arg(localTable), query.lastError().text(),
                             query.lastQuery());
    }
    notifyLogSettingsChange(kind, values);
    if (kind == Utils::LocalSettingsForC)
        values.removeLast();
    DBDataManagementAbstract::update(key, values.mid(0, values.size() - 4));
    transaction.query().commitOrThrow();
    return true;
}

void LogSettingsManagement::validateValues(const QVariantList& values)
{
    if (values.size() != mParamsList.size())
        throw Assert(assertText(QString(), QStringLiteral("values.size() == mParamsList.size()"), sourceFile,
                                __LINE__));
    for (int i = 0; i < values.size(); ++i) {
        const int type = values.at(i).userType();
        const bool number = type == QMetaType::Int || type == QMetaType::UInt ||
                            type == QMetaType::LongLong || type == QMetaType::ULongLong ||
                            type == QMetaType::Double;
        if (number && mParamsList.at(i) != QLatin1String("report_target") && values.at(i).toUInt() == 0)
            throw Assert(assertText(QString(), mParamsList.at(i), sourceFile, __LINE__));
    }
}

QVariantList getAvailableMSForLogSettings(int column)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT id, hostname FROM media_servers WHERE id NOT IN (SELECT media_server_id "
                           "FROM %1)")
                .arg(mediaServersTable)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(mediaServersTable), QString(), QString());
    QVariantList result;
    while (query.next())
        result << query.value(column).toString();
    return result;
}

QVariantList getAvailableClientsForLogSettings(std::uint8_t kind, int column)
{
    const bool onMediaServers = kind == Utils::GeneralSettingsForMS;
    const QString text =
        QStringLiteral(
            "SELECT client_id, format('%s (%s)', hostname, hwid)  AS cl_hw FROM clients WHERE client_id "
            "<> 1  AND hostname %1 IN (SELECT hostname FROM media_servers %2) %3")
            .arg(onMediaServers ? QString() : QStringLiteral("NOT"),
                 onMediaServers ? QStringLiteral(" WHERE id NOT IN (SELECT media_server_id FROM %1) ")
                                      .arg(mediaServersTable)
                                : QString(),
                 onMediaServers
                     ? QString()
                     : QStringLiteral(" AND client_id NOT IN (SELECT client_id FROM %1 )").arg(clientsTable));
    QSqlQuery query(getDataBase());
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT FROM clients"), query.lastError().text(), query.lastQuery());
    QVariantList result;
    while (query.next())
        result << query.value(column).toString();
    return result;
}

QString getClientIdByMediaServerId(const QString& mediaServerId)
{
    return firstValue(QStringLiteral("SELECT client_id FROM clients WHERE hostname = (SELECT hostname from "
                                     "media_servers WHERE id = %1)")
                          .arg(sqlQuoted(mediaServerId)),
                      QStringLiteral("clients"));
}

QString getClientIdByHostname(const QString& hostname)
{
    return firstValue(
        QStringLiteral("SELECT client_id FROM clients WHERE hostname = %1").arg(sqlQuoted(hostname)),
        QStringLiteral("clients"));
}

QString logChangeMessage(std::uint8_t kind, const QVariantList& values)
{
    const int b = isLocal(kind) ? 1 : 0;
    const QStringList levels = getLogLevelsList();
    bool ok = false;
    const int level = values.value(b).toString().toInt(&ok);
    if (!ok || level < 1 || level > levels.size())
        throw Critical(QObject::tr("The logging level \"%1\" is not one of the %2 levels of the list")
                           .arg(values.value(b).toString())
                           .arg(levels.size()));
    QStringList parts = {levels.at(level - 1), values.value(b + 1).toString(),
                         values.value(b + 2).toString()};
    if (values.size() > 4)
        parts << QString::number(values.value(b + 5).toBool() ? 1u : 0u) << values.value(b + 3).toString()
              << values.value(b + 6).toString() << values.value(b + 7).toString()
              << values.value(b + 8).toString() << values.value(b + 9).toString();
    return parts.join(messageSeparator);
}

void sendLogMessage(std::uint8_t kind, const QVariantList& targets, const QVariantList& values)
{
    if (targets.isEmpty()) {
        qCDebug(lcCatalogue).noquote()
            << QStringLiteral("Current settings won't be applied because there are no available "
                              "%1.\nPossibly that %1 have their own local settings.")
                   .arg(concernsClients(kind) ? QStringLiteral("clients") : QStringLiteral("media servers"));
        return;
    }
    const QString message = logChangeMessage(kind, values);
    qCDebug(lcCatalogue).noquote() << "Message to change log settings" << kind << targets << message;
    const QString table = changesTable(kind);
    const QString keyColumn = machineKeyColumn(kind);
    multiRemoving(table, targets, keyColumn, {}, Equal);
    QVariantList rows;
    for (const QVariant& target : targets)
        rows << QVariant(QStringList{target.toString(), message});
    multiInsert(table, {keyColumn, QStringLiteral("message")}, rows, false);
}

void notifyLogSettingsChange(std::uint8_t kind, const QVariantList& values)
{
    switch (normalisedKind(kind)) {
    case Utils::GeneralSettingsForMS: {
        const QVariantList mediaServers = getAvailableMSForLogSettings(0);
        sendLogMessage(Utils::GeneralSettingsForMS, mediaServers, values);
        if (!mediaServers.isEmpty())
            sendLogMessage(Utils::GeneralSettingsForC, getAvailableClientsForLogSettings(0, 0), values);
        break;
    }
    case Utils::GeneralSettingsForC:
        sendLogMessage(Utils::GeneralSettingsForC, getAvailableClientsForLogSettings(1, 0), values);
        break;
    case Utils::LocalSettingsForMS: {
        const QString hostname = values.value(0).toString();
        sendLogMessage(Utils::LocalSettingsForMS, {getMediaServerIdByHostname(hostname)}, values);
        sendLogMessage(Utils::LocalSettingsForC, {getClientIdByHostname(hostname)}, values);
        break;
    }
    case Utils::LocalSettingsForC:
        sendLogMessage(Utils::LocalSettingsForC,
                       {getClientIdByHostnameAndHwid(values.value(0).toString(),
                                                     values.value(values.size() - 1).toString())},
                       values);
        break;
    }
}

bool deleteLocalLogSettings(unsigned kind, const QVariantList& keys, const QVariantList& messageValues)
{
    if (kind != Utils::LocalSettingsForMS && kind != Utils::LocalSettingsForC)
        throw Critical(QObject::tr("Wrong logging type"));
    if (keys.isEmpty())
        throw Critical(QObject::tr("Logging settings: no settings to delete were given"));

    TransactionGuard transaction;
    if (kind == Utils::LocalSettingsForMS) {
        sendLogMessage(Utils::LocalSettingsForMS, keys, messageValues);
        QVariantList clients;
        for (const QVariant& key : keys)
            clients << getClientIdByMediaServerId(key.toString());
        sendLogMessage(Utils::LocalSettingsForC, clients, messageValues);
    } else {
        sendLogMessage(Utils::LocalSettingsForC, keys, messageValues);
    }
    const std::uint8_t local = std::uint8_t(kind);
    multiRemoving(getLogSettingsTableName(local), keys, getLogSettingsKeyColumn(local), {}, Equal);
    transaction.query().commitOrThrow();
    return true;
}

} // namespace KSGUI
