#include "robotsmanagement.h"

#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "tapevalues.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QString robotsTable = QStringLiteral("medium_changers");

const QStringList& robotParams()
{
    static const QStringList list{QStringLiteral("scsi_path"),  QStringLiteral("vendor_id"),
                                  QStringLiteral("product_id"), QStringLiteral("device"),
                                  QStringLiteral("library"),    QStringLiteral("description"),
                                  QStringLiteral("lun")};
    return list;
}

} // namespace

RobotsManagement::RobotsManagement()
    : DBDataManagementAbstract(robotsTable, QStringLiteral("changer_id"), robotParams(), {})
{
}

bool RobotsManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty() && !values.isEmpty(), QString(),
                QStringLiteral("!key.isEmpty() && !values.isEmpty()"));
    validateValues(values);
    return DBDataManagementAbstract::update(QString::number(tapeKey(key)), values);
}

void RobotsManagement::validateValues(const QVariantList& values)
{
    validateTapeValues(mParamsList, values, {}, {QStringLiteral("description")});
}

void RobotsManagement::removeByTL(const QString& keyTL, bool flag)
{
    KSGUI_CHECK(!keyTL.isEmpty(), QString(), QStringLiteral("!keyTL.isEmpty()"));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE library=%3")
                        .arg(mKeyColumn, mTableName)
                        .arg(tapeKey(keyTL))) ||
        query.size() < 1)
        throwDBException(QStringLiteral("SELECT FROM %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
    while (query.next())
        DBDataManagementAbstract::remove(query.value(0).toString(), flag);
}

QString getRobotsTableName()
{
    return robotsTable;
}

uint tapeKey(const QString& key)
{
    return uint(checkedKey(key, 0, keyMax, QObject::tr("The key")));
}

} // namespace KSGUI
