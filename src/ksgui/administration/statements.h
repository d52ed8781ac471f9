#pragma once
// Helpers shared by the administration classes: the value rules of their validateValues, and the
// one way to run a statement that carries a password (secretstatement.h).
#include "secretstatement.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace KSGUI {

// One value per column; an int or double value must not read as the unsigned number 0; a text
// in one of `textColumns` must not be empty. A broken rule throws KSGUI::Assert naming the column.
void checkColumnValues(const QVariantList& values, const QStringList& columns,
                       const QStringList& textColumns);

} // namespace KSGUI
