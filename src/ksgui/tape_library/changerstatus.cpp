#include "changerstatus.h"

#include "exceptions.h"

#include <QObject>
#include <QRegularExpression>

namespace KSGUI {

namespace {

const QString driveMarker = QStringLiteral("Data Transfer Element ");
const QString slotMarker = QStringLiteral("Storage Element ");
const QString mailMarker = QStringLiteral("IMPORT/EXPORT");

[[noreturn]] void refuse(const QString& line)
{
    throw Critical(QObject::tr("Can't read the changer status line: \"%1\"").arg(line));
}

int elementNumber(const QString& text, int max, const QString& line)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > max)
        refuse(line);
    return number;
}

// "Data Transfer Element 0:Full (Storage Element 3 Loaded):VolumeTag = A00001L5"
ChangerDrive parseDrive(const QString& line, int slotCount)
{
    const QString rest = line.mid(line.indexOf(driveMarker) + driveMarker.size());
    ChangerDrive drive;
    bool ok = false;
    drive.transferElement = rest.section(QLatin1Char(':'), 0, 0).trimmed().toInt(&ok);
    if (!ok || drive.transferElement < 0 || !rest.contains(QLatin1Char(':')))
        refuse(line);
    const QString state = rest.section(QLatin1Char(':'), 1, 1).trimmed();
    if (state == QLatin1String("Empty"))
        return drive;
    if (!state.startsWith(QLatin1String("Full")))
        refuse(line);
    const QStringList parts = rest.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() < 7)
        refuse(line);
    drive.full = true;
    drive.sourceSlot = elementNumber(parts.at(3), slotCount, line);
    drive.volumeTag = parts.at(6).trimmed();
    if (drive.volumeTag.isEmpty())
        refuse(line);
    return drive;
}

// "      Storage Element 2:Full :VolumeTag=A00002L5", "      Storage Element 24 IMPORT/EXPORT:Empty"
ChangerSlot parseSlot(const QString& line, int slotCount)
{
    QString rest = line.mid(line.indexOf(slotMarker) + slotMarker.size());
    ChangerSlot slot;
    if (rest.contains(mailMarker)) {
        slot.type = 2;
        rest.remove(mailMarker);
    }
    const QStringList parts = rest.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        refuse(line);
    slot.number = elementNumber(parts.at(0), slotCount, line);
    const QString state = parts.at(1).trimmed();
    if (state != QLatin1String("Full") && state != QLatin1String("Empty"))
        refuse(line);
    if (parts.size() > 2) {
        if (!parts.at(2).contains(QLatin1Char('=')))
            refuse(line);
        slot.volumeTag = parts.at(2).section(QLatin1Char('='), 1, 1).trimmed();
    }
    return slot;
}

} // namespace

ChangerStatus ChangerStatus::parse(const QStringList& lines)
{
    // "  Storage Changer /dev/sg3:2 Drives, 24 Slots ( 1 Import/Export )"
    static const QRegularExpression header(
        QStringLiteral("^\\s*Storage Changer\\s+\\S+:(\\d+)\\s+Drives?,\\s*(\\d+)\\s+Slots"));
    const QString first = lines.value(0);
    const QRegularExpressionMatch match = header.match(first);
    if (!match.hasMatch())
        refuse(first);

    ChangerStatus status;
    status.driveCount = match.captured(1).toInt();
    status.slotCount = match.captured(2).toInt();
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // A full drive's line names its source storage element too: test for drives first.
        if (line.contains(driveMarker))
            status.drives << parseDrive(line, status.slotCount);
        else if (line.contains(slotMarker))
            status.storageSlots << parseSlot(line, status.slotCount);
    }
    return status;
}

} // namespace KSGUI
