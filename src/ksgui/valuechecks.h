#pragma once
// The value check that the management classes share: one value per column, and by run-time
// type a number must not read as the unsigned number 0 and a text must not be empty, except in
// the columns a class exempts.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <limits>

namespace KSGUI {

// Throws KSGUI::Assert naming the column (and sourceFile with the line) on the first failure.
void checkColumnValues(const QVariantList& values, const QStringList& columns,
                       const std::function<bool(const QString&)>& numberMayBeZero,
                       const std::function<bool(const QString&)>& textMayBeEmpty, const char* sourceFile);

// A setting kept as a whole number, sent as a number or as its decimal text: anything else, or a
// number outside `min` to `max` (or, when `mayBeEmpty`, an empty text or a null), is refused with
// KSGUI::Critical naming it. 1000000.0 is the whole number 1000000, not "1e+06".
// Returns the number (0 for an allowed empty value).
qlonglong checkWholeNumber(const QString& name, const QVariant& value, qlonglong min, qlonglong max,
                           bool mayBeEmpty = false);

// The largest key: the catalogue's keys are integer columns.
constexpr qlonglong keyMax = 2147483647;

// A key given as any type: a whole number from `min` to `max`, sent as a number (an integer or a
// real without a fraction) or as its decimal text. `ok` is false for anything else: 4.5, "4.5",
// " 4", "1e3", true, a null, a list, or a number out of range. Qt would round 4.5 to 5, read true
// as 1 and wrap 4294967296 to 0 or -3 to 4294967293.
qlonglong wholeNumberValue(const QVariant& value, bool* ok,
                           qlonglong min = std::numeric_limits<qlonglong>::min(),
                           qlonglong max = std::numeric_limits<qlonglong>::max());
// The key as above, else KSGUI::Critical: "<where> is not a number from <min> to <max>: <value>".
qlonglong checkedKey(const QVariant& value, qlonglong min, qlonglong max, const QString& where);
// A password or other secret goes on as a C string (hashing, the role verifier, a bind
// parameter): one holding a NUL would be cut there silently, so it is refused naming `what`.
void checkNoNul(const QString& text, const QString& what);
// How a refused value is shown: its text, cut short, "null" for none, "true"/"false" as such.
QString shownValue(const QVariant& value);

} // namespace KSGUI
