#include "clienthostname.h"

#include "dberrors.h"
#include "exceptions.h"
#include "session.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace KSGUI {

QPair<QString, QString> getClientHostnameAndHwid(unsigned long id, const QString& table)
{
    if (table != QLatin1String("clients"))
        throw Critical(QObject::tr("Clients are not kept in the table %1").arg(table));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT hostname, hwid FROM %1 WHERE %2=%3")
                        .arg(table, QStringLiteral("client_id"), QString::number(id))))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    if (!query.first())
        return {};
    return {query.value(0).toString(), query.value(1).toString()};
}

} // namespace KSGUI
