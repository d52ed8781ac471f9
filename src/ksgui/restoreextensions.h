#pragma once
// Extra rows of one restore task, written inside the restore's open transaction: the granular
// selection (file names, or a mail selection as JSON text) and the OpenStack target of the
// restored machine.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace KSGUI {

// Chooses the writer by the module of the resource type.
void addGranularRestoreData(const QStringList& list, int resourceTypeId, int taskId, bool last);
void addGranularRestoreFileList(const QStringList& list, int taskId);
// The first entry names a selection file that the mail trees wrote into the settings folder's
// tmp/ folder; any other path is refused. The file is removed once `last` is written.
void addGranularRestoreEntitiesFromFile(const QStringList& list, int taskId, bool last);
void addGranularRestoreEntities(const QStringList& list, int taskId);
void addExtraRestoreParams(const QVariantList& list, int resourceTypeId, int taskId, int moduleRowId);
void addOpenstackRestoreParams(const QVariantList& list, int taskId, int moduleRowId);

// The folder whose "granular-restore-" files a restore may read: the settings folder's "tmp/".
QString granularSelectionFolder();

} // namespace KSGUI
