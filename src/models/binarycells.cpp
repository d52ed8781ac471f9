#include "binarycells.h"

#include <QDateTime>
#include <QVarLengthArray>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace ksm::binary {

namespace {

// The server counts days and microseconds from 2000-01-01.
constexpr qint64 epochJulianDay = 2451545;
constexpr qint64 dayMicroseconds = qint64(86400) * 1000000;

template <class T> T big(const char* cell)
{
    T v;
    std::memcpy(&v, cell, sizeof v);
    return qFromBigEndian(v);
}

double float8(const char* cell)
{
    const quint64 bits = big<quint64>(cell);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QVariant notANumber(double v)
{
    return QString::fromLatin1(std::isnan(v) ? "NaN" : v > 0 ? "Infinity" : "-Infinity");
}

// A numeric's header, then its digits: groups of four decimal digits, the first group `weight`
// places before the point, `dscale` decimal digits shown after it.
constexpr int numericHeader = 8;
constexpr int numericBase = 10000;
constexpr int numericMaxScale = 0x3FFF; // the bits the server keeps for the display scale
constexpr quint16 numericNegative = 0x4000, numericNaN = 0xC000, numericInfinity = 0xD000,
                  numericMinusInfinity = 0xF000;

int numericDigits(const char* cell)
{
    return big<quint16>(cell);
}

// The header alone: its length, sign and scale.
bool numericHeaderFits(const char* cell, int length)
{
    if (length < numericHeader || length != numericHeader + 2 * numericDigits(cell))
        return false;
    const quint16 sign = big<quint16>(cell + 4);
    return (sign == 0 || sign == numericNegative || sign == numericNaN || sign == numericInfinity ||
            sign == numericMinusInfinity) &&
           big<quint16>(cell + 6) <= numericMaxScale;
}

bool numericWellFormed(const char* cell, int length)
{
    if (!numericHeaderFits(cell, length))
        return false;
    for (const char* d = cell + numericHeader; d < cell + length; d += 2) {
        const qint16 group = big<qint16>(d);
        if (group < 0 || group >= numericBase)
            return false;
    }
    return true;
}

// A numeric's text; most fit the room on the stack, the widest (131,072 digits before the point,
// 16,383 after) take the heap.
using NumericText = QVarLengthArray<char, 256>;

// A numeric in the text the server writes for it: its sign, every digit before the point and
// as many after it as its scale has; empty for NaN and the infinities, told by `special`.
void numericText(const char* cell, int length, NumericText& out, const char** special)
{
    *special = nullptr;
    out.clear();
    if (!numericHeaderFits(cell, length))
        return;
    const int ndigits = numericDigits(cell), weight = big<qint16>(cell + 2), dscale = big<quint16>(cell + 6);
    const quint16 sign = big<quint16>(cell + 4);
    if (sign == numericNaN || sign == numericInfinity || sign == numericMinusInfinity) {
        *special = sign == numericNaN ? "NaN" : sign == numericInfinity ? "Infinity" : "-Infinity";
        return;
    }
    out.resize(1 + (weight < 0 ? 1 : 4 * (weight + 1)) + (dscale > 0 ? 1 + dscale : 0));
    char* const text = out.data();
    auto digit = [&](int d) {
        return d >= 0 && d < ndigits ? int(big<qint16>(cell + numericHeader + 2 * d)) : 0;
    };
    int n = 0;
    if (sign == numericNegative)
        text[n++] = '-';
    int d = 0;
    if (weight < 0) {
        d = weight + 1;
        text[n++] = '0';
    } else {
        for (; d <= weight; ++d) {
            int dig = digit(d);
            bool put = d > 0; // the first group without its leading zeros
            for (int scale = 1000; scale > 1; scale /= 10) {
                const int q = dig / scale;
                dig -= q * scale;
                put = put || q > 0;
                if (put)
                    text[n++] = char('0' + q);
            }
            text[n++] = char('0' + dig);
        }
    }
    if (dscale > 0) {
        text[n++] = '.';
        const int end = n + dscale;
        for (; n < end; ++d) {
            int dig = digit(d);
            for (int scale = 1000; scale >= 1 && n < end; scale /= 10) {
                text[n++] = char('0' + dig / scale);
                dig %= scale;
            }
        }
    }
    out.resize(n);
}

// Year, month and day of a day counted from 2000-01-01, the year astronomical (0 is 1 BC).
void civilDate(qint64 days, int& year, int& month, int& day)
{
    int y = 0;
    QDate::fromJulianDay(days + epochJulianDay).getDate(&y, &month, &day);
    year = y < 0 ? y + 1 : y; // Qt has no year 0
}

// "YYYY-MM-DD[ HH:MM:SS[.ffffff][+00]][ BC]", as the server writes it in the ISO date style
// (a time stamp with time zone in UTC).
QString isoText(qint64 days, const qint64* microseconds, bool utc)
{
    int year, month, day;
    civilDate(days, year, month, day);
    char text[64];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d", year > 0 ? year : 1 - year, month, day);
    if (microseconds) {
        const qint64 us = *microseconds;
        n += std::snprintf(text + n, sizeof text - size_t(n), " %02d:%02d:%02d", int(us / 3600000000),
                           int(us / 60000000 % 60), int(us / 1000000 % 60));
        if (int fraction = int(us % 1000000)) {
            int digits = 6;
            while (fraction % 10 == 0) {
                fraction /= 10;
                --digits;
            }
            n += std::snprintf(text + n, sizeof text - size_t(n), ".%0*d", digits, fraction);
        }
        if (utc)
            n += std::snprintf(text + n, sizeof text - size_t(n), "+00");
    }
    if (year <= 0)
        std::snprintf(text + n, sizeof text - size_t(n), " BC");
    return QString::fromLatin1(text);
}

QVariant dateValue(const char* cell)
{
    const qint32 days = big<qint32>(cell);
    if (days == std::numeric_limits<qint32>::max())
        return QStringLiteral("infinity");
    if (days == std::numeric_limits<qint32>::min())
        return QStringLiteral("-infinity");
    int year, month, day;
    civilDate(days, year, month, day);
    if (year < 1 || year > 9999)
        return isoText(days, nullptr, false);
    return QDate::fromJulianDay(days + epochJulianDay);
}

QVariant timestampValue(const char* cell, bool withZone)
{
    const qint64 stamp = big<qint64>(cell);
    if (stamp == std::numeric_limits<qint64>::max())
        return QStringLiteral("infinity");
    if (stamp == std::numeric_limits<qint64>::min())
        return QStringLiteral("-infinity");
    qint64 days = stamp / dayMicroseconds, us = stamp % dayMicroseconds;
    if (us < 0) {
        us += dayMicroseconds;
        --days;
    }
    int year, month, day;
    civilDate(days, year, month, day);
    if (year < 1 || year > 9999)
        return isoText(days, &us, withZone);
    // Milliseconds, the rest cut off as the text form's reading cuts it.
    const QDate date(year, month, day);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(us / 1000));
    if (withZone)
        return QDateTime(date, time, Qt::UTC).toLocalTime();
    return QDateTime(date, time, Qt::LocalTime);
}

// A time of day is read from the text the server writes for it, as the text form is.
QVariant timeValue(const char* cell)
{
    const qint64 us = big<qint64>(cell);
    char text[32];
    int n = std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(us / 3600000000), int(us / 60000000 % 60),
                          int(us / 1000000 % 60));
    if (int fraction = int(us % 1000000)) {
        int digits = 6;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        std::snprintf(text + n, sizeof text - size_t(n), ".%0*d", digits, fraction);
    }
    return QTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

} // namespace

bool readable(unsigned oid)
{
    switch (oid) {
    case BoolOid:
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid:
    case Float8Oid:
    case NumericOid:
    case DateOid:
    case TimeOid:
    case TimestampOid:
    case TimestampTzOid:
    // The binary form of these is their text.
    case TextOid:
    case VarcharOid:
    case BpcharOid:
    case NameOid:
    case JsonOid:
        return true;
    default:
        return false;
    }
}

bool wellFormed(unsigned oid, const char* cell, int length)
{
    switch (oid) {
    case BoolOid:
        return length == 1;
    case Int2Oid:
        return length == 2;
    case Int4Oid:
    case OidOid:
    case DateOid:
        return length == 4;
    case Int8Oid:
    case Float8Oid:
    case TimestampOid:
    case TimestampTzOid:
        return length == 8;
    case TimeOid: {
        if (length != 8)
            return false;
        const qint64 us = big<qint64>(cell);
        return us >= 0 && us <= dayMicroseconds; // 24:00:00 is a time of day too
    }
    case NumericOid:
        return numericWellFormed(cell, length);
    default: // text
        return length >= 0;
    }
}

qint64 integer(unsigned oid, const char* cell)
{
    switch (oid) {
    case Int2Oid:
        return big<qint16>(cell);
    case Int4Oid:
        return big<qint32>(cell);
    case OidOid:
        return big<quint32>(cell);
    default:
        return big<qint64>(cell);
    }
}

double real(unsigned oid, const char* cell, int length, bool* ok)
{
    if (oid == Float8Oid) {
        const double v = float8(cell);
        *ok = std::isfinite(v);
        return v;
    }
    NumericText text;
    const char* special = nullptr;
    numericText(cell, length, text, &special);
    *ok = false;
    // The text the server writes, read as the text form is read.
    return text.isEmpty() ? 0 : QByteArray::fromRawData(text.constData(), text.size()).toDouble(ok);
}

QVariant value(unsigned oid, const char* cell, int length)
{
    switch (oid) {
    case BoolOid:
        return QVariant(cell[0] != 0);
    case Int2Oid:
    case Int4Oid:
        return QVariant(static_cast<int>(integer(oid, cell)));
    case Int8Oid:
        return QVariant(static_cast<qlonglong>(integer(oid, cell)));
    case OidOid:
        return QVariant(static_cast<uint>(integer(oid, cell)));
    case Float8Oid: {
        const double v = float8(cell);
        return std::isfinite(v) ? QVariant(v) : notANumber(v);
    }
    case NumericOid: {
        NumericText text;
        const char* special = nullptr;
        numericText(cell, length, text, &special);
        if (special)
            return QString::fromLatin1(special);
        bool ok = false;
        const double v = QByteArray::fromRawData(text.constData(), text.size()).toDouble(&ok);
        return ok ? QVariant(v) : QVariant(QString::fromLatin1(text.constData(), text.size()));
    }
    case DateOid:
        return dateValue(cell);
    case TimeOid:
        return timeValue(cell);
    case TimestampOid:
        return timestampValue(cell, false);
    case TimestampTzOid:
        return timestampValue(cell, true);
    default:
        return QVariant(QString::fromUtf8(cell, length));
    }
}

} // namespace ksm::binary
