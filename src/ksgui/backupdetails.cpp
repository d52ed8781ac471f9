#include "backupdetails.h"

#include "dberrors.h"
#include "exceptions.h"
#include "extensionparams.h"
#include "modulehelper.h"
#include "multirow.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QMap>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

QVariantList description(const QString& title, const QString& param, const QString& expression)
{
    return {title, QStringList{param, expression}};
}

const QMap<QString, QList<QVariantList>>& fixedDetails()
{
    static const QMap<QString, QList<QVariantList>> details{
        {QStringLiteral("postgresql"),
         {
             description(QStringLiteral("client_hostname"), QString(),
                         QStringLiteral(
                             "SELECT client_hostname FROM repository WHERE repository.record_id = record")),
             description(
                 QStringLiteral("client_hwid"), QString(),
                 QStringLiteral("SELECT client_hwid FROM repository WHERE repository.record_id = record")),
             description(
                 QStringLiteral("resource"), QString(),
                 QStringLiteral("SELECT resource FROM repository WHERE repository.record_id = record")),
             description(QStringLiteral("backup_type"), QString(),
                         QStringLiteral(
                             "SELECT backup_types.backup_type FROM backup_types LEFT JOIN repository ON "
                             "repository.backup_type = backup_types.id WHERE repository.record_id = record")),
             description(QStringLiteral("incremental_subtype"), QStringLiteral("incremental_subtype"),
                         QStringLiteral("getIncrementalSubtype(record)")),
             description(QStringLiteral("TLI"), QStringLiteral("wal_info"),
                         QStringLiteral("walInfoParse('TLI', record)")),
             description(QStringLiteral("WAL"), QStringLiteral("wal_info"),
                         QStringLiteral("walInfoParse('WAL', record)")),
             description(QStringLiteral("WAL_MODE"), QStringLiteral("wal_info"),
                         QStringLiteral("walInfoParse('WAL_MODE', record)")),
             description(QStringLiteral("START_LSN"), QStringLiteral("wal_info"),
                         QStringLiteral("walInfoParse('START_LSN', record)")),
             description(QStringLiteral("STOP_LSN"), QStringLiteral("wal_info"),
                         QStringLiteral("walInfoParse('STOP_LSN', record)")),
         }},
    };
    return details;
}

// Module names become part of a table name: only plain identifiers pass.
QString extensionTable(const QString& module)
{
    if (!isPlainIdentifier(module))
        throw Critical(QObject::tr("Module name is not a plain name: %1").arg(module));
    return QStringLiteral("%1_repository_extentions").arg(module);
}

} // namespace

QList<QVariantList> getDetailsParams(const QString& module)
{
    const auto fixed = fixedDetails().constFind(module);
    if (fixed != fixedDetails().constEnd())
        return fixed.value();
    const QString table = extensionTable(module);
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT DISTINCT param FROM ") + table))
        throwDBException(QStringLiteral("SELECT FROM ") + table, QString(), QString());
    QList<QVariantList> descriptions;
    while (query.next()) {
        const QString param = query.value(0).toString();
        descriptions << QVariantList{param, QStringList{param}};
    }
    return descriptions;
}

QVariantList getRecordRepositoryProperties(const QString& key, const QString& resourceType)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    // The record id is written bare: it must be a number.
    bool isNumber = false;
    const qulonglong record = key.toULongLong(&isNumber);
    if (!isNumber)
        throw Critical(QObject::tr("A record id is not a number: %1").arg(key));
    const QString module = ModuleHelper::getInstance()->getSystemModuleName(resourceType);
    extensionTable(module);
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral("SELECT param, (case when value = 't' then '%1'                     when "
                       "value = 'f' then '%2' else value end) as value FROM %3_repository_extentions "
                       "WHERE record = %4")
            .arg(sqlEscaped(QObject::tr("on")), sqlEscaped(QObject::tr("off")), module)
            .arg(record);
    if (!query.exec(text) || !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1_repository_extentions").arg(module),
                         query.lastError().text(), query.lastQuery());
    QVariantList rows;
    do {
        rows << QVariant(QVariantList{query.value(0), query.value(1)});
    } while (query.next());
    return rows;
}

void deleteAuditLogRecordsById(const QVariantList& ids)
{
    multiRemoving(QStringLiteral("kestrova_audit.logged_actions"), ids, QStringLiteral("id"), {}, Equal);
}

} // namespace KSGUI
