#pragma once
// The log journals (purging by age) and the logging settings of media servers and clients: the
// general and local configuration tables, and the change messages queued for every machine a
// change applies to.
#include "dbdatamanagementabstract.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>

namespace KSGUI {

// The journals that may be purged, each with the time column its rows are aged by.
const QHash<QString, QString>& logTablesTimeColumns();

// [0] table names, [1] limit "dd.MM.yyyy hh:mm" (local time). Deletes each table's rows older
// than the limit, table by table; answers each name followed by its count of deleted rows. A
// name outside logTablesTimeColumns refuses the whole purge before anything is deleted.
QVariantList deleteLogsOlderThan(const QVariantList& args);

// The configuration of a logging kind (Utils::LogsSettingsType); kinds other than 1, 2 and 3
// select kind 0.
// The logging kind at the head of a value list: a whole number that fits its byte, else refused.
std::uint8_t loggingKindValue(const QVariant& value);
QString getLogSettingsTableName(std::uint8_t kind);
QString getLogSettingsKeyColumn(std::uint8_t kind);
QStringList getLogSettingsParams(std::uint8_t kind);
QHash<QString, ColumnReference> getLogSettingsReferences(std::uint8_t kind);

// The rows of one logging-configuration table. Value lists start with the kind, then the row,
// then four message values (report host, port, connection type, remote server host), and for
// a client's local settings its hwid.
class LogSettingsManagement : public DBDataManagementAbstract
{
public:
    LogSettingsManagement(const QString& tableName, const QString& keyColumn, const QStringList& columns,
                          const QHash<QString, KSGUI::ColumnReference>& references);
    // Built from the configuration of the kind.
    explicit LogSettingsManagement(std::uint8_t kind);

    using DBDataManagementAbstract::update;
    int create(const QVariantList& values) override;
    bool update(const QString& key, const QVariantList& values) override;
    // For a general kind: deletes every local setting of its machines and writes the general
    // one, in one transaction, so that the change reaches every machine.
    bool updateReplacingLocal(const QString& key, const QVariantList& values);
    void validateValues(const QVariantList& values) override;

private:
    bool write(const QString& key, QVariantList values, bool replaceLocal);
};

// Column 0 the ids, column 1 the host names of media servers without local settings.
QVariantList getAvailableMSForLogSettings(int column);
// Kind 0: clients on the hosts of media servers without local settings; other kinds: clients on
// no media-server host and without local settings. Column 0 client_id, 1 "host (hwid)".
QVariantList getAvailableClientsForLogSettings(std::uint8_t kind, int column);
QString getClientIdByMediaServerId(const QString& mediaServerId);
QString getClientIdByHostname(const QString& hostname);

// The change message of a value list (the list without its kind); KSGUI::Critical when the
// level number lies outside the logging level list.
QString logChangeMessage(std::uint8_t kind, const QVariantList& values);
// Queues the change for every machine the kind's change applies to.
void notifyLogSettingsChange(std::uint8_t kind, const QVariantList& values);
// Replaces the pending messages of the targets with this change's message.
void sendLogMessage(std::uint8_t kind, const QVariantList& targets, const QVariantList& values);
// Kind 2 or 3: deletes the local settings of the keys and sends their machines the general
// settings (messageValues: [any, level, size, files]).
bool deleteLocalLogSettings(unsigned kind, const QVariantList& keys, const QVariantList& messageValues);

} // namespace KSGUI
