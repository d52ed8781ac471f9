#pragma once
// The value check that the management classes share: one value per column, and by run-time
// type a number must not read as the unsigned number 0 and a text must not be empty, except in
// the columns a class exempts.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace KSGUI {

// Throws KSGUI::Assert naming the column (and sourceFile with the line) on the first failure.
void checkColumnValues(const QVariantList& values, const QStringList& columns,
                       const std::function<bool(const QString&)>& numberMayBeZero,
                       const std::function<bool(const QString&)>& textMayBeEmpty, const char* sourceFile);

} // namespace KSGUI
