#include "cartrigesmanagement.h"

#include "actionlog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "mediaserverlookups.h"
#include "multirow.h"
#include "notifier.h"
#include "session.h"
#include "sqlbuilders.h"
#include "tapevalues.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

const QString cartrigesTable = QStringLiteral("tape_cartriges");

const QStringList& cartrigeParams()
{
    static const QStringList list{QStringLiteral("type"), QStringLiteral("pool"),
                                  QStringLiteral("volume_tag"), QStringLiteral("description")};
    return list;
}

const QHash<QString, ColumnReference>& cartrigeReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("type"), ColumnReference(QStringLiteral("tt_id"), QStringLiteral("type"),
                                                 QStringLiteral("tape_types"), cartrigesTable)},
        {QStringLiteral("pool"), ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                                 QStringLiteral("pool_list"), cartrigesTable)},
    };
    return map;
}

// Ids reach SQL only as numbers.
QStringList checkedIds(const QVariantList& ids)
{
    QStringList out;
    for (const QVariant& id : ids)
        out << QString::number(checkedKey(id, 0, keyMax, QObject::tr("Cartridge id")));
    return out;
}

} // namespace

CartrigesManagement::CartrigesManagement()
    : DBDataManagementAbstract(cartrigesTable, QStringLiteral("tc_id"), cartrigeParams(),
                               cartrigeReferences())
{
}

int CartrigesManagement::create(const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    const int id = DBDataManagementAbstract::create(values);
    if (id != 0) {
        const QString pool = values.value(1).toString();
        writeActionLog(
            QStringLiteral("media_servers_log"),
            QStringLiteral(
                "'[KSM2] Add new tape cartrige into the collection. Tag: %1. Pool: %2 by user:  %3'"),
            getMediaServerByPoolName(pool), {values.value(2).toString(), pool});
    }
    return id;
}

bool CartrigesManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty() && !values.isEmpty(), QString(),
                QStringLiteral("!key.isEmpty() && !values.isEmpty()"));
    validateValues(values);
    const QString id = checkedIds({key}).constFirst();
    return updateAllBut({QStringLiteral("type"), QStringLiteral("pool")}, id, values);
}

void CartrigesManagement::validateValues(const QVariantList& values)
{
    validateTapeValues(mParamsList, values, {}, {QStringLiteral("description")});
}

void CartrigesManagement::updatePool(const QString& key, uint pool)
{
    KSGUI_CHECK(pool != 0, QString(), QStringLiteral("pool != 0"));
    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("pool"), valueExpression(QStringLiteral("pool"), pool));
    simpleUpdate(mTableName, pairs, mKeyColumn, checkedIds({key}).constFirst());
}

QString getCartrigesTableName()
{
    return cartrigesTable;
}

uint getCartrigeIdByVolumeTag(const QString& volumeTag)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE volume_tag=")
                        .arg(QStringLiteral("tc_id"), cartrigesTable) +
                    sqlQuoted(volumeTag)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(cartrigesTable), query.lastError().text(),
                         query.lastQuery());
    return query.first() ? query.value(0).toUInt() : 0;
}

QString getTapeTypeByVolumeTag(const QString& volumeTag)
{
    if (volumeTag.size() != 8 || volumeTag.at(6) != QLatin1Char('L') || !volumeTag.at(7).isDigit())
        return QStringLiteral("Unknown");
    switch (volumeTag.at(7).toLatin1()) {
    case '1':
        return QStringLiteral("CLEAN");
    case '5':
        return QStringLiteral("LTO-5");
    case '6':
        return QStringLiteral("LTO-6");
    case '7':
        return QStringLiteral("LTO-7");
    case '8':
        return QStringLiteral("LTO-8");
    case '9':
        return QStringLiteral("LTO-9");
    default:
        return QStringLiteral("Unknown");
    }
}

void deleteCartrige(const QVariantList& ids)
{
    QStringList remaining = checkedIds(ids);
    if (remaining.isEmpty())
        return;
    const QString joined = remaining.join(QStringLiteral(", "));

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();

    query.execOrThrow(
        QStringLiteral("SELECT medium_changer, sys_slot_number FROM library_slots WHERE cartrige IN (%1)")
            .arg(joined),
        CustomSqlQuery::NoCheck, QStringLiteral("SELECT FROM library_slots"));
    if (query.first())
        throwDBException(
            QObject::tr(
                "It is impossible to delete cartridge from the collection. This cartridge is used in library "
                "with robot ID: %1. Slot number: %2 \nTo delete this cartridge from the collection you must "
                "export it from the library first, then delete it again.")
                .arg(query.value(0).toString(), query.value(1).toString()),
            QString(), QString());

    query.execOrThrow(QStringLiteral("SELECT volume_tag FROM %1 WHERE %2 IN (%3)")
                          .arg(cartrigesTable, QStringLiteral("tc_id"), joined),
                      CustomSqlQuery::NoCheck, QStringLiteral("SELECT FROM %1").arg(cartrigesTable));
    QStringList tags;
    while (query.next())
        tags << query.value(0).toString();
    for (const QString& tag : tags) {
        query.execOrThrow(QStringLiteral("SELECT library, sys_transfer_element, sys_slot_number FROM "
                                         "loaded_cartriges where volume_tag=") +
                              sqlQuoted(tag),
                          CustomSqlQuery::NoCheck, QStringLiteral("SELECT FROM loaded_cartriges"));
        if (query.first())
            throwDBException(
                QObject::tr(
                    "It is impossible to delete cartridge %4 from the collection. This cartridge is loaded "
                    "into "
                    "tape drive of library ID: %1.  Transfer element ID: %2 Slot number: %3 \nTo delete this "
                    "cartridge from the collection you must export it from the library first, then delete it "
                    "again")
                    .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         tag),
                QString(), QString());
    }

    query.execOrThrow(
        QStringLiteral("SELECT cartrige FROM tl_task_queue WHERE cartrige IN (%1) AND status IN(%2, %3, %4)")
            .arg(joined)
            .arg(1)
            .arg(2)
            .arg(3),
        CustomSqlQuery::NoCheck, QStringLiteral("SELECT FROM tl_task_queue"));
    QStringList busy;
    while (query.next()) {
        const QString id = query.value(0).toString();
        remaining.removeAll(id);
        busy << id;
    }
    if (!busy.isEmpty())
        Notifier::getInstance()->showWarning(
            QObject::tr(
                "It is impossible to delete cartridges with live tasks in the tape library task queue. "
                "Cartridges IDs: %1")
                .arg(busy.join(QStringLiteral(", "))),
            QString(), QVariantList());

    if (!remaining.isEmpty()) {
        query.execOrThrow(QStringLiteral("DELETE FROM tl_task_queue WHERE cartrige IN (%1)")
                              .arg(remaining.join(QStringLiteral(", "))),
                          CustomSqlQuery::NoCheck, QStringLiteral("DELETE FROM tl_task_queue"));
        QVariantList keys;
        for (const QString& id : remaining)
            keys << id;
        multiRemoving(cartrigesTable, keys, QStringLiteral("tc_id"), {}, Equal);
    }
    query.commitOrThrow();
}

} // namespace KSGUI
