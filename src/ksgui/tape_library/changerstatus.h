#pragma once
// The element status text of a medium changer as the server relays it, one line per element
// after a header: what the library addition turns into slot, drive and cartridge rows.
#include <QList>
#include <QString>
#include <QStringList>

namespace KSGUI {

struct ChangerSlot
{
    int number = 0;
    int type = 1;      // 1 storage slot, 2 import/export (mail) slot
    QString volumeTag; // empty for an empty slot
};

struct ChangerDrive
{
    int transferElement = 0;
    bool full = false;
    int sourceSlot = 0; // the storage element the loaded cartridge came from
    QString volumeTag;
};

class ChangerStatus
{
public:
    // Throws KSGUI::Critical naming the first line it cannot read: a missing header, a slot
    // number outside the header's count, an element line cut short.
    static ChangerStatus parse(const QStringList& lines);

    int driveCount = 0;
    int slotCount = 0;
    QList<ChangerSlot> storageSlots; // in the changer's order
    QList<ChangerDrive> drives;
};

} // namespace KSGUI
