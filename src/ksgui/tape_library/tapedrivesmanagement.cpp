#include "tapedrivesmanagement.h"

#include "dberrors.h"
#include "exceptions.h"
#include "multirow.h"
#include "robotsmanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "tapevalues.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QString drivesTable = QStringLiteral("library_tape_drives");

const QStringList& driveParams()
{
    static const QStringList list{QStringLiteral("scsi_path"),  QStringLiteral("vendor_id"),
                                  QStringLiteral("product_id"), QStringLiteral("device"),
                                  QStringLiteral("nst_path"),   QStringLiteral("type"),
                                  QStringLiteral("library"),    QStringLiteral("sys_transfer_element"),
                                  QStringLiteral("lun")};
    return list;
}

} // namespace

TapeDrivesManagement::TapeDrivesManagement()
    : DBDataManagementAbstract(drivesTable, QStringLiteral("lt_id"), driveParams(), {})
{
}

int TapeDrivesManagement::create(const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    QSqlQuery query(getDataBase());
    const QString text = QStringLiteral("SELECT lt_id FROM %1 WHERE scsi_path=").arg(mTableName) +
                         sqlQuoted(values.value(0).toString()) + QStringLiteral(" AND device=") +
                         sqlQuoted(values.value(3).toString()) +
                         QStringLiteral(" AND library=%1 AND lun=").arg(values.value(6).toUInt()) +
                         sqlQuoted(values.value(8).toString());
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
    if (query.first())
        throwDBException(
            QObject::tr(
                "Can't add this tape drive to configuration. The selected tape drive is already in use"),
            QString(), QString());
    return DBDataManagementAbstract::create(values);
}

bool TapeDrivesManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty() && !values.isEmpty(), QString(),
                QStringLiteral("!key.isEmpty() && !values.isEmpty()"));
    validateValues(values);
    return DBDataManagementAbstract::update(QString::number(tapeKey(key)), values);
}

void TapeDrivesManagement::validateValues(const QVariantList& values)
{
    validateTapeValues(mParamsList, values, {QStringLiteral("sys_transfer_element")}, {});
}

void TapeDrivesManagement::removeByTL(const QString& keyTL, bool flag)
{
    KSGUI_CHECK(!keyTL.isEmpty(), QString(), QStringLiteral("!keyTL.isEmpty()"));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE library=%3")
                        .arg(mKeyColumn, mTableName)
                        .arg(tapeKey(keyTL))))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
    while (query.next())
        DBDataManagementAbstract::remove(query.value(0).toString(), flag);
}

void TapeDrivesManagement::updateSlotAndCartrigeData(const QString& condition, uint cartrige, uint slot,
                                                     uint library)
{
    KSGUI_CHECK(cartrige != 0 && slot != 0 && library != 0, QString(),
                QStringLiteral("cartrige != 0 && slot != 0 && library != 0"));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("UPDATE %1 SET cartrige=%2, loaded_from_slot=%3 WHERE library=%4")
                        .arg(mTableName)
                        .arg(cartrige)
                        .arg(slot)
                        .arg(library) +
                    condition))
        throwDBException(QStringLiteral("UPDATE %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
}

QString getTapeDrivesTableName()
{
    return drivesTable;
}

void addTapeDrives(const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    QVariantList rows;
    for (const QVariant& drive : values) {
        QStringList row;
        for (const QVariant& value : drive.toList())
            row << value.toString();
        rows << row;
    }
    multiInsert(drivesTable, driveParams(), rows, false);
}

} // namespace KSGUI
