#pragma once
// What the export/import classes share: the id/text lists their selection commands return, and
// the create that refuses a second row with the same first value.
#include "dbdatamanagementabstract.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace KSGUI {

// Runs `statement` and returns {"ids": first column as read, "data": second column as text};
// a failure throws naming `table`.
QVariantMap idTextList(const QString& statement, const QString& table);

// The base create of `management`, refused with `message` when a row of its table already has
// the first value. The look-up and the insert run in one transaction that holds a lock on the
// table, so two managers cannot both pass the look-up.
int createUnique(DBDataManagementAbstract& management, const QString& table, const QVariantList& values,
                 const QString& message);

} // namespace KSGUI
