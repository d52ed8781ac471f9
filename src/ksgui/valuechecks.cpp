#include "valuechecks.h"

#include "exceptions.h"

#include <QObject>
#include <QRegularExpression>

#include <cmath>

namespace KSGUI {

void checkColumnValues(const QVariantList& values, const QStringList& columns,
                       const std::function<bool(const QString&)>& numberMayBeZero,
                       const std::function<bool(const QString&)>& textMayBeEmpty, const char* sourceFile)
{
    if (values.size() != columns.size())
        throw Assert(assertText(QString(), QStringLiteral("values.size() == mParamsList.size()"), sourceFile,
                                __LINE__));
    for (int i = 0; i < values.size(); ++i) {
        const QString& column = columns.at(i);
        const QVariant& value = values.at(i);
        switch (value.userType()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            if (!numberMayBeZero(column) && value.toUInt() == 0)
                throw Assert(assertText(QString(), column, sourceFile, __LINE__));
            break;
        case QMetaType::QString:
            // A NULL read from the catalogue is a null text here, and fails like an empty one.
            if (!textMayBeEmpty(column) && value.toString().isEmpty())
                throw Assert(assertText(QString(), column, sourceFile, __LINE__));
            break;
        default:
            break;
        }
    }
}

qlonglong wholeNumberValue(const QVariant& value, bool* ok)
{
    const int type = value.userType();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double real = value.toDouble();
        *ok = std::isfinite(real) && std::trunc(real) == real && real >= -9.2e18 && real <= 9.2e18;
        return *ok ? static_cast<qlonglong>(real) : 0;
    }
    return value.toLongLong(ok);
}

void checkWholeNumber(const QString& name, const QString& text, qlonglong min, qlonglong max, bool mayBeEmpty)
{
    if (mayBeEmpty && text.isEmpty())
        return;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,19}$"));
    bool ok = digits.match(text).hasMatch();
    const qlonglong value = ok ? text.toLongLong(&ok) : 0;
    if (ok && value >= min && value <= max)
        return;
    const QString shown = text.size() > 32 ? text.left(32) + QStringLiteral("...") : text;
    throw Critical(QObject::tr("%1 must be a whole number from %2 to %3, not \"%4\"; nothing was written")
                       .arg(name)
                       .arg(min)
                       .arg(max)
                       .arg(shown));
}

} // namespace KSGUI
