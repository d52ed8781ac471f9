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

qlonglong wholeNumberValue(const QVariant& value, bool* ok, qlonglong min, qlonglong max)
{
    qlonglong number = 0;
    *ok = false;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        number = value.toLongLong(ok);
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong unsignedNumber = value.toULongLong(ok);
        *ok = *ok && unsignedNumber <= qulonglong(std::numeric_limits<qlonglong>::max());
        number = qlonglong(unsignedNumber);
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // 2^63 itself is out of range; every whole double below it converts exactly.
        const double real = value.toDouble();
        *ok = std::isfinite(real) && std::trunc(real) == real && real >= -9223372036854775808.0 &&
              real < 9223372036854775808.0;
        number = *ok ? static_cast<qlonglong>(real) : 0;
        break;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,19}$"));
        const QString text = value.toString();
        if (decimal.match(text).hasMatch())
            number = text.toLongLong(ok);
        break;
    }
    default: // bool, null, lists, maps: no key
        break;
    }
    *ok = *ok && number >= min && number <= max;
    return *ok ? number : 0;
}

QString shownValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull() || value.userType() == QMetaType::Nullptr)
        return QStringLiteral("null");
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 17);
    const QString text = value.toString();
    if (text.isEmpty() && value.canConvert<QVariantList>() && value.userType() != QMetaType::QString)
        return QStringLiteral("a list");
    return QLatin1Char('"') + (text.size() > 32 ? text.left(32) + QStringLiteral("...") : text) +
           QLatin1Char('"');
}

void checkNoNul(const QString& text, const QString& what)
{
    if (text.contains(QChar(0)))
        throw Critical(QObject::tr("%1 contains a NUL character; nothing was written").arg(what));
}

qlonglong checkedKey(const QVariant& value, qlonglong min, qlonglong max, const QString& where)
{
    bool ok = false;
    const qlonglong key = wholeNumberValue(value, &ok, min, max);
    if (!ok)
        throw Critical(QObject::tr("%1 is not a number from %2 to %3: %4; nothing was written")
                           .arg(where)
                           .arg(min)
                           .arg(max)
                           .arg(shownValue(value)));
    return key;
}

qlonglong checkWholeNumber(const QString& name, const QVariant& value, qlonglong min, qlonglong max,
                           bool mayBeEmpty)
{
    if (mayBeEmpty && (value.isNull() || value.toString().isEmpty()) && value.userType() != QMetaType::Bool)
        return 0;
    bool ok = false;
    const qlonglong number = wholeNumberValue(value, &ok, min, max);
    if (!ok)
        throw Critical(QObject::tr("%1 must be a whole number from %2 to %3, not %4; nothing was written")
                           .arg(name)
                           .arg(min)
                           .arg(max)
                           .arg(shownValue(value)));
    return number;
}

} // namespace KSGUI
