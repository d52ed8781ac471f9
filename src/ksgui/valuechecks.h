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

// A setting kept as the decimal text of a whole number: anything but digits making a number from
// `min` to `max` (or, when `mayBeEmpty`, an empty text) is refused with KSGUI::Critical naming it.
void checkWholeNumber(const QString& name, const QString& text, qlonglong min, qlonglong max,
                      bool mayBeEmpty = false);

// A key given as any type: a whole number, whether it comes as an integer, as a real without a
// fraction or as a text; `ok` is false for anything else (4.5, "4.5", "abc", a list). Qt would
// round 4.5 to 5.
qlonglong wholeNumberValue(const QVariant& value, bool* ok);

} // namespace KSGUI
