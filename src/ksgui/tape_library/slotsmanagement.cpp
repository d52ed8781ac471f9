#include "slotsmanagement.h"

#include "dberrors.h"
#include "exceptions.h"
#include "robotsmanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "tapevalues.h"

#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QString slotsTable = QStringLiteral("library_slots");

const QStringList& slotParams()
{
    static const QStringList list{QStringLiteral("medium_changer"), QStringLiteral("sys_slot_number"),
                                  QStringLiteral("slot_type"), QStringLiteral("cartrige")};
    return list;
}

} // namespace

SlotsManagement::SlotsManagement()
    : DBDataManagementAbstract(slotsTable, QStringLiteral("sl_id"), slotParams(), {})
{
}

int SlotsManagement::create(const QVariantList& values)
{
    validateValues(values);
    // An empty slot keeps NULL: 0 is no cartridge's key.
    const int columns = values.at(3).toUInt() == 0 ? 3 : 4;
    SqlPairs pairs;
    for (int i = 0; i < columns; ++i)
        pairs << qMakePair(mParamsList.at(i), valueExpression(mParamsList.at(i), values.at(i)));
    return simpleInsert(mTableName, pairs, QString());
}

bool SlotsManagement::update(const QString&, const QVariantList&)
{
    throw Assert(assertText(QStringLiteral("SlotsManagement"),
                            QStringLiteral("Current method is depricated!"), __FILE__, __LINE__));
}

void SlotsManagement::remove(const QString& key, bool)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    QSqlQuery changers(getDataBase());
    if (!changers.exec(QStringLiteral("SELECT %1 FROM %2 WHERE library=%3")
                           .arg(QStringLiteral("changer_id"), getRobotsTableName())
                           .arg(tapeKey(key))))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(getRobotsTableName()),
                         changers.lastError().text(), changers.lastQuery());
    while (changers.next()) {
        QSqlQuery query(getDataBase());
        if (!query.exec(QStringLiteral("DELETE FROM %1 WHERE medium_changer=%2")
                            .arg(mTableName)
                            .arg(changers.value(0).toUInt())))
            throwDBException(QStringLiteral("DELETE FROM %1").arg(mTableName), query.lastError().text(),
                             query.lastQuery());
    }
}

void SlotsManagement::validateValues(const QVariantList& values)
{
    validateTapeValues(mParamsList, values, {QStringLiteral("cartrige")}, {});
}

QString getSlotsTableName()
{
    return slotsTable;
}

} // namespace KSGUI
