#pragma once
// The properties of a block device that serves a block-device pool as storage.
#include <QString>
#include <QVariantList>

namespace KSGUI {

// [device, pool name, description, parallel workers (unsigned)].
QVariantList getBlockDeviceStorage(uint id);
// Writes the description, and the worker count only when it changed; returns true.
bool updateBlockDeviceStorage(uint id, const QString& description, uint parallelWorkers);

} // namespace KSGUI
