#include "tlstoragesmanagement.h"

#include "cartrigesmanagement.h"
#include "changerstatus.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "mediaserverlookups.h"
#include "robotsmanagement.h"
#include "session.h"
#include "slotsmanagement.h"
#include "sqlbuilders.h"
#include "tapedrivesmanagement.h"
#include "tapevalues.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

const QString librariesTable = QStringLiteral("tape_libraries");

const QStringList& libraryParams()
{
    static const QStringList list{QStringLiteral("vendor_id"), QStringLiteral("model"),
                                  QStringLiteral("media_server"), QStringLiteral("description")};
    return list;
}

const QHash<QString, ColumnReference>& libraryReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("media_server"), ColumnReference(QStringLiteral("id"), QStringLiteral("hostname"),
                                                         QStringLiteral("media_servers"), librariesTable)},
    };
    return map;
}

} // namespace

TLStoragesManagement::TLStoragesManagement(ChangerStatusFetcher fetcher)
    : DBDataManagementAbstract(librariesTable, QStringLiteral("lib_id"), libraryParams(),
                               libraryReferences()),
      mFetcher(std::move(fetcher))
{
}

int TLStoragesManagement::create(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == 4, QString(), QStringLiteral("values.size() == 4"));
    const QVariantList library = values.at(0).toList();
    QVariantList robot = values.at(1).toList();
    QVariantList drives = values.at(2).toList();
    const QVariantList cartriges = values.at(3).toList();
    KSGUI_CHECK(!library.isEmpty() && !robot.isEmpty() && !drives.isEmpty() && !cartriges.isEmpty(),
                QString(),
                QStringLiteral(
                    "!library.isEmpty() && !robot.isEmpty() && !drives.isEmpty() && !cartriges.isEmpty()"));
    const QString mediaServer = library.value(2).toString();
    const QString pool = cartriges.at(0).toString();

    // The server request can take long: it is made, and its answer read, before any table is
    // locked, so other sessions wait only for the short write below.
    const QStringList lines =
        mFetcher ? mFetcher(getMediaServerIdByHostname(mediaServer), robot.value(3).toString())
                 : QStringList();
    if (lines.isEmpty())
        throwDBException(QObject::tr("Can't get robots statuses from server"), QString(), QString());
    const ChangerStatus status = ChangerStatus::parse(lines);

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    if (!query.exec(QStringLiteral("LOCK TABLE %1, %2, %3, %4, %5 IN ACCESS EXCLUSIVE MODE")
                        .arg(librariesTable, getRobotsTableName(), getTapeDrivesTableName(),
                             getCartrigesTableName(), getSlotsTableName())))
        throwDBException(QStringLiteral("Can't LOCK tape libraries tables"), query.lastError().text(),
                         query.lastQuery());

    const int libraryId = DBDataManagementAbstract::create(library);
    if (libraryId < 1)
        throwDBException(QStringLiteral("Wrong tape library id"), QString(), QString());

    robot[4] = libraryId;
    checkAvailableDevices(getRobotsTableName(), mediaServer, robot.value(0).toString(),
                          robot.value(3).toString());
    const int changerId = RobotsManagement().create(robot);
    if (changerId < 1)
        throwDBException(QStringLiteral("Wrong robot id"), QString(), QString());

    for (QVariant& drive : drives) {
        QVariantList d = drive.toList();
        checkAvailableDevices(getTapeDrivesTableName(), mediaServer, d.value(0).toString(),
                              d.value(3).toString());
        d[6] = libraryId;
        drive = d;
    }
    addTapeDrives(drives);

    SlotsManagement slotRows;
    for (const ChangerSlot& slot : status.storageSlots) {
        const int cartrige = slot.volumeTag.isEmpty() ? 0 : int(recordCartrige(slot.volumeTag, pool));
        slotRows.create({changerId, slot.number, slot.type, cartrige});
    }

    // Every drive that holds a cartridge records it with the slot it came from; the slot is
    // looked up among the new changer's slots only.
    TapeDrivesManagement tapeDrives;
    for (const ChangerDrive& drive : status.drives) {
        if (!drive.full)
            continue;
        const uint cartrige = recordCartrige(drive.volumeTag, pool);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE sys_slot_number=%3 AND medium_changer=%4")
                            .arg(QStringLiteral("sl_id"), getSlotsTableName())
                            .arg(drive.sourceSlot)
                            .arg(changerId)))
            throwDBException(QStringLiteral("SELECT FROM %1").arg(getSlotsTableName()),
                             query.lastError().text(), query.lastQuery());
        if (!query.first())
            throwDBException(QObject::tr("Wrong slot number, it doesn't present among library slots yet"),
                             QString(), QString());
        tapeDrives.updateSlotAndCartrigeData(
            QStringLiteral(" AND sys_transfer_element=%1").arg(drive.transferElement), cartrige,
            query.value(0).toUInt(), uint(libraryId));
    }

    query.commitOrThrow();
    return libraryId;
}

uint TLStoragesManagement::recordCartrige(const QString& volumeTag, const QString& pool)
{
    // A cartridge known already keeps its row as it is, description included.
    if (const uint id = getCartrigeIdByVolumeTag(volumeTag))
        return id;
    const int id =
        CartrigesManagement().create({getTapeTypeByVolumeTag(volumeTag), pool, volumeTag, QString()});
    if (id < 1)
        throwDBException(QObject::tr("Can't insert data into table: %1").arg(getCartrigesTableName()),
                         QString(), QString());
    return uint(id);
}

bool TLStoragesManagement::update(const QString&, const QVariantList&)
{
    throw Assert(assertText(QStringLiteral("TLStoragesManagement"),
                            QStringLiteral("Current method is depricated!"), __FILE__, __LINE__));
}

void TLStoragesManagement::validateValues(const QVariantList& values)
{
    validateTapeValues(mParamsList, values, {}, {QStringLiteral("description")});
}

QString getTLStoragesTableName()
{
    return librariesTable;
}

void checkAvailableDevices(const QString& table, const QString& mediaServer, const QString& scsiPath,
                           const QString& device)
{
    // The table name goes into SQL text: only the two device tables may.
    KSGUI_CHECK(table == getRobotsTableName() || table == getTapeDrivesTableName(), QString(),
                QStringLiteral("device table"));
    const uint mediaServerId = getMediaServerIdByHostname(mediaServer);
    if (mediaServerId == 0)
        throwDBException(QStringLiteral("mediaServerId is empty in checkAvailableDevices"), QString(),
                         QString());
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral("SELECT library FROM %1, tape_libraries WHERE tape_libraries.lib_id=library AND "
                       "tape_libraries.media_server=%2 AND scsi_path=")
            .arg(table)
            .arg(mediaServerId) +
        sqlQuoted(scsiPath) + QStringLiteral(" AND device=") + sqlQuoted(device);
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT FROM %1 or %2").arg(table, librariesTable),
                         query.lastError().text(), query.lastQuery());
    if (query.first())
        throwDBException(
            QObject::tr("Can't add new library to configuration. Selected %1 is used at library ID: %2")
                .arg(table == getRobotsTableName() ? QObject::tr("medium changer")
                                                   : QObject::tr("tape drive"),
                     query.value(0).toString()),
            QString(), QString());
}

} // namespace KSGUI
