#include "mediaserverlookups.h"

#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

// The first row's first value, or an invalid value when there is no row.
QVariant firstValue(const QString& text, const QString& table)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    return query.first() ? query.value(0) : QVariant();
}

} // namespace

QString getMSTableName()
{
    return QStringLiteral("media_servers");
}

QString getUnauthorisedMSTableName()
{
    return QStringLiteral("unauthorised_media_servers");
}

uint getMediaServerIdByHostname(const QString& hostname)
{
    const QString table = getMSTableName();
    return firstValue(QStringLiteral("SELECT id FROM %1 WHERE hostname=").arg(table) + sqlQuoted(hostname),
                      table)
        .toUInt();
}

QString getMediaServerByPoolName(const QString& poolName)
{
    return firstValue(QStringLiteral("SELECT hostname FROM media_servers WHERE id=(SELECT media_server FROM "
                                     "pool_list WHERE pool_name=") +
                          sqlQuoted(poolName) + QLatin1Char(')'),
                      getMSTableName())
        .toString();
}

QString getMediaServerHostnameById(int id, const QString& table)
{
    // The table name reaches SQL as an identifier: only the two media-server tables pass.
    if (table != getMSTableName() && table != getUnauthorisedMSTableName())
        throw Critical(QStringLiteral("Not a media-server table: %1").arg(table));
    return firstValue(QStringLiteral("SELECT hostname FROM %1 WHERE id=%2").arg(table).arg(id), table)
        .toString();
}

} // namespace KSGUI
