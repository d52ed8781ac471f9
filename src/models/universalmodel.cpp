#include "universalmodel.h"

#include "libpqloader.h"
#include "poolhandoff.h"

#include <QDateTime>
#include <QThreadPool>

#include <cstdlib>
#include <cstring>

namespace {

// Type oids of the catalogue's built-in types that have a Qt counterpart.
enum : unsigned {
    BoolOid = 16,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

QVariant::Type qtType(unsigned oid)
{
    switch (oid) {
    case BoolOid:
        return QVariant::Bool;
    case Int2Oid:
    case Int4Oid:
        return QVariant::Int;
    case Int8Oid:
        return QVariant::LongLong;
    case OidOid:
        return QVariant::UInt;
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return QVariant::Double;
    case DateOid:
        return QVariant::Date;
    case TimeOid:
        return QVariant::Time;
    case TimestampOid:
    case TimestampTzOid:
        return QVariant::DateTime;
    default:
        return QVariant::String;
    }
}

bool digits(const char* s, int n, int& out)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

// "YYYY-MM-DD HH:MM:SS[.ffffff][+HH[:MM[:SS]]]" in the ISO date style the driver sets. The
// offset, when present, is returned in seconds east of UTC.
bool parseIsoTimestamp(const char* s, int len, QDate& date, QTime& time, int& offset, bool& hasOffset)
{
    int y, mo, d, h, mi, sec;
    if (len < 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':' ||
        !digits(s, 4, y) || !digits(s + 5, 2, mo) || !digits(s + 8, 2, d) || !digits(s + 11, 2, h) ||
        !digits(s + 14, 2, mi) || !digits(s + 17, 2, sec))
        return false;
    int pos = 19;
    int ms = 0;
    if (pos < len && s[pos] == '.') {
        ++pos;
        int scale = 100;
        while (pos < len && s[pos] >= '0' && s[pos] <= '9') {
            ms += (s[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
    }
    hasOffset = false;
    offset = 0;
    if (pos < len && (s[pos] == '+' || s[pos] == '-')) {
        const int sign = s[pos] == '-' ? -1 : 1;
        int oh = 0, om = 0, os = 0;
        if (pos + 3 > len || !digits(s + pos + 1, 2, oh))
            return false;
        pos += 3;
        if (pos + 3 <= len && s[pos] == ':' && digits(s + pos + 1, 2, om))
            pos += 3;
        if (pos + 3 <= len && s[pos] == ':' && digits(s + pos + 1, 2, os))
            pos += 3;
        offset = sign * (oh * 3600 + om * 60 + os);
        hasOffset = true;
    }
    if (pos != len) // " BC", years past 9999, infinity: left to the general parser
        return false;
    date = QDate(y, mo, d);
    time = QTime(h, mi, sec, ms);
    return date.isValid() && time.isValid();
}

QVariant timestampValue(const char* s, int len, bool withZone)
{
    QDate date;
    QTime time;
    int offset = 0;
    bool hasOffset = false;
    if (parseIsoTimestamp(s, len, date, time, offset, hasOffset)) {
        if (withZone || hasOffset)
            return QDateTime(date, time, Qt::UTC).addSecs(-offset).toLocalTime();
        return QDateTime(date, time, Qt::LocalTime);
    }
    QString text = QString::fromLatin1(s, len);
    text.replace(10, 1, QLatin1Char('T'));
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    return parsed.isValid() ? QVariant(parsed.toLocalTime()) : QVariant(QString::fromLatin1(s, len));
}

} // namespace

ResultData::ResultData(pg_result* result) : mResult(result)
{
    if (!mResult)
        return;
    // A result exists only once libpq is loaded.
    const ksm::pq::Api& pq = *ksm::pq::api();
    mRows = pq.ntuples(mResult);
    mColumns = pq.nfields(mResult);
    mTypes.resize(mColumns);
    for (int c = 0; c < mColumns; ++c)
        mTypes[c] = pq.ftype(mResult, c);
    mCells.resize(static_cast<size_t>(mRows) * mColumns);
    Cell* out = mCells.data();
    for (int r = 0; r < mRows; ++r)
        for (int c = 0; c < mColumns; ++c, ++out)
            *out = pq.getisnull(mResult, r, c)
                       ? Cell{nullptr, -1}
                       : Cell{pq.getvalue(mResult, r, c), pq.getlength(mResult, r, c)};
}

bool ResultData::sameCell(const Cell& a, const Cell& b) const
{
    return a.length == b.length && (a.length <= 0 || std::memcmp(a.text, b.text, a.length) == 0);
}

ResultData::~ResultData()
{
    if (mResult)
        ksm::pq::api()->clear(mResult);
}

QVariant ResultData::value(int row, int column) const
{
    if (row < 0 || row >= mRows || column < 0 || column >= mColumns)
        return QVariant();
    const unsigned oid = mTypes[column];
    const Cell& at = cell(row, column);
    if (at.length < 0)
        return QVariant(qtType(oid));
    const char* s = at.text;
    const int len = at.length;
    switch (oid) {
    case BoolOid:
        return QVariant(s[0] == 't');
    case Int2Oid:
    case Int4Oid:
        return QVariant(static_cast<int>(std::strtol(s, nullptr, 10)));
    case Int8Oid:
        return QVariant(static_cast<qlonglong>(std::strtoll(s, nullptr, 10)));
    case OidOid:
        return QVariant(static_cast<uint>(std::strtoul(s, nullptr, 10)));
    case Float4Oid:
    case Float8Oid:
    case NumericOid: {
        bool ok = false;
        const double v = QByteArray::fromRawData(s, len).toDouble(&ok);
        return ok ? QVariant(v) : QVariant(QString::fromLatin1(s, len)); // NaN, Infinity
    }
    case DateOid: {
        const QDate d = QDate::fromString(QString::fromLatin1(s, len), Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant(QString::fromLatin1(s, len));
    }
    case TimeOid:
        return QVariant(QTime::fromString(QString::fromLatin1(s, len), Qt::ISODate));
    case TimestampOid:
        return timestampValue(s, len, false);
    case TimestampTzOid:
        return timestampValue(s, len, true);
    default:
        return QVariant(QString::fromUtf8(s, len));
    }
}

QVariant::Type ResultData::valueType(int column) const
{
    return column >= 0 && column < mColumns ? qtType(mTypes[column]) : QVariant::Invalid;
}

const char* ResultData::rawValue(int row, int column, int* length) const
{
    const Cell& at = cell(row, column);
    *length = at.length;
    return at.text;
}

bool ResultData::isTextColumn(int column) const
{
    return column >= 0 && column < mColumns && qtType(mTypes[column]) == QVariant::String;
}

bool ResultData::sameCells(const ResultData& other) const
{
    if (mRows != other.mRows || mColumns != other.mColumns)
        return false;
    for (size_t i = 0; i < mCells.size(); ++i)
        if (!sameCell(mCells[i], other.mCells[i]))
            return false;
    return true;
}

bool ResultData::sameRow(int row, const ResultData& other, int otherRow) const
{
    if (mColumns != other.mColumns)
        return false;
    for (int c = 0; c < mColumns; ++c)
        if (!sameCell(cell(row, c), other.cell(otherRow, c)))
            return false;
    return true;
}

void releaseElsewhere(std::shared_ptr<const void> object)
{
    if (object)
        ksm::startInPool(*QThreadPool::globalInstance(),
                         [object = std::move(object)]() mutable { object.reset(); });
}

bool sameResults(const ResultData* a, const ResultData* b)
{
    if (a && b)
        return a->sameCells(*b);
    const ResultData* some = a ? a : b;
    return !some || (some->rowCount() == 0 && some->columnCount() == 0);
}

UniversalModel::UniversalModel(QObject* parent, QSqlDatabase db) : QSqlRelationalTableModel(parent, db)
{
    for (int i = 0; i < namedColumns; ++i)
        mRoleNames.insert(firstColumnRole + i, QStringLiteral("col%1").arg(i).toUtf8());
    setEditStrategy(QSqlTableModel::OnManualSubmit);
}

QHash<int, QByteArray> UniversalModel::roleNames() const
{
    return mRoleNames;
}

QVariant UniversalModel::data(const QModelIndex& index, int role) const
{
    if (!mData || !index.isValid() || role < firstColumnRole)
        return QVariant();
    return mData->value(index.row(), role - firstColumnRole);
}

int UniversalModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !mData ? 0 : mData->rowCount();
}

int UniversalModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !mData ? 0 : mData->columnCount();
}

void UniversalModel::clear()
{
    QSqlRelationalTableModel::clear();
    beginResetModel();
    std::shared_ptr<const ResultData> old = std::move(mData);
    mData.reset();
    endResetModel();
    releaseElsewhere(std::move(old));
}

void UniversalModel::setResultData(std::shared_ptr<const ResultData> data)
{
    beginResetModel();
    std::swap(mData, data);
    endResetModel();
    releaseElsewhere(std::move(data));
}
