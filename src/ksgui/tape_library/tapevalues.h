#pragma once
// The value check shared by the tape tables' management classes.
#include <QStringList>
#include <QVariantList>

namespace KSGUI {

// One value per column; an int or double must not read as 0 and a text must not be empty,
// except in the columns named as exempt. Throws KSGUI::Assert naming the first column refused.
void validateTapeValues(const QStringList& columns, const QVariantList& values,
                        const QStringList& zeroAllowed, const QStringList& emptyAllowed);

} // namespace KSGUI
