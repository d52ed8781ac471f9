#pragma once
// Module-specific properties of backup records, kept by the server as (record, param, value)
// rows of the module's repository extension table; and the removal of audit-log rows.
#include <QList>
#include <QString>
#include <QVariantList>

namespace KSGUI {

// Descriptions [title, [param, expression]] of the extra-info columns of a module: a fixed list
// for PostgreSQL, else one per distinct param of the module's table.
QList<QVariantList> getDetailsParams(const QString& module);
// [param, value] rows of one record; t and f read as the translated "on" and "off".
QVariantList getRecordRepositoryProperties(const QString& key, const QString& resourceType);
void deleteAuditLogRecordsById(const QVariantList& ids);

} // namespace KSGUI
