#include "universalmodel.h"

#include "libpqloader.h"
#include "poolhandoff.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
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

// Row digests: wide multiplications that fold their halves, fed eight bytes at a time.
quint64 fold(quint64 a, quint64 b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<quint64>(product) ^ static_cast<quint64>(product >> 64);
}

quint64 load8(const char* p)
{
    quint64 v;
    std::memcpy(&v, p, 8);
    return v;
}

quint64 load4(const char* p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
    return v;
}

constexpr quint64 kMix0 = 0xa0761d6478bd642full, kMix1 = 0xe7037ed1a0b428dbull, kMix2 = 0x8ebc6af09c88c6e3ull,
                  kNullCell = 0x589965cc75374cc3ull;

struct DigestKey
{
    quint64 a, b;
};

const DigestKey& digestKey()
{
    static const DigestKey key{QRandomGenerator::system()->generate64(),
                               QRandomGenerator::system()->generate64()};
    return key;
}

// One cell's text and length: short cells read as two overlapping pairs of words.
quint64 cellDigest(const char* p, int len, const DigestKey& key)
{
    quint64 seed = key.b;
    quint64 a = 0, b = 0;
    if (len <= 16) {
        if (len >= 4) {
            const int step = (len >> 3) << 2;
            a = (load4(p) << 32) | load4(p + step);
            b = (load4(p + len - 4) << 32) | load4(p + len - 4 - step);
        } else if (len > 0) {
            a = (quint64(static_cast<unsigned char>(p[0])) << 16) |
                (quint64(static_cast<unsigned char>(p[len >> 1])) << 8) |
                static_cast<unsigned char>(p[len - 1]);
        }
    } else {
        int rest = len;
        while (rest > 16) {
            seed = fold(load8(p) ^ key.a, load8(p + 8) ^ seed);
            p += 16;
            rest -= 16;
        }
        a = load8(p + rest - 16);
        b = load8(p + rest - 8);
    }
    return fold(kMix1 ^ static_cast<quint64>(len), fold(a ^ key.a, b ^ seed));
}

} // namespace

ResultData::ResultData(pg_result* result, const RowVisitor& visit)
    : mResult(result), mPq(result ? ksm::pq::api() : nullptr)
{
    if (!mResult)
        return;
    // A result exists only once libpq is loaded.
    const ksm::pq::Api& pq = *mPq;
    mRows = pq.ntuples(mResult);
    mColumns = pq.nfields(mResult);
    mTypes.resize(mColumns);
    for (int c = 0; c < mColumns; ++c)
        mTypes[c] = pq.ftype(mResult, c);
    mDigests.resize(static_cast<size_t>(mRows));
    // A result is only read once made (libpq's results may be read from any thread), so its
    // parts can be read at once; a smaller part is not worth a thread.
    constexpr int minPartRows = 16384;
    mParts = std::max(1, std::min({maxParts, QThread::idealThreadCount(), mRows / minPartRows}));
    std::vector<QFuture<void>> others;
    for (int part = 1; part < mParts; ++part)
        others.push_back(QtConcurrent::run(QThreadPool::globalInstance(),
                                           [this, part, &visit] { readRows(part, visit); }));
    readRows(0, visit);
    // A part no pool thread has taken yet is run here.
    for (QFuture<void>& f : others)
        f.waitForFinished();
}

void ResultData::readRows(int part, const RowVisitor& visit)
{
    const ksm::pq::Api& pq = *mPq;
    const DigestKey& key = digestKey();
    const auto range = partRows(part);
    // Blocks that fit the second-level cache with room to spare.
    constexpr int blockRows = 256;
    for (int first = range.first; first < range.second; first += blockRows) {
        const int end = std::min(range.second, first + blockRows);
        for (int r = first; r < end; ++r) {
            quint64 row = key.b;
            for (int c = 0; c < mColumns; ++c) {
                const int len = pq.getlength(mResult, r, c);
                // An empty text and NULL both have no bytes.
                const quint64 cell = len == 0 && pq.getisnull(mResult, r, c)
                                         ? kNullCell
                                         : cellDigest(pq.getvalue(mResult, r, c), len, key);
                row = fold(row ^ cell, kMix0 + static_cast<quint64>(c) * kMix2);
            }
            mDigests[static_cast<size_t>(r)] = row;
        }
        if (visit)
            visit(*this, part, first, end);
    }
}

ResultData::~ResultData()
{
    if (mResult)
        mPq->clear(mResult);
}

QVariant ResultData::value(int row, int column) const
{
    if (row < 0 || row >= mRows || column < 0 || column >= mColumns)
        return QVariant();
    const unsigned oid = mTypes[column];
    int len = 0;
    const char* s = rawValue(row, column, &len);
    if (!s)
        return QVariant(qtType(oid));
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
    const ksm::pq::Api& pq = *mPq;
    *length = pq.getlength(mResult, row, column);
    if (*length == 0 && pq.getisnull(mResult, row, column)) {
        *length = -1;
        return nullptr;
    }
    return pq.getvalue(mResult, row, column);
}

bool ResultData::isTextColumn(int column) const
{
    return column >= 0 && column < mColumns && qtType(mTypes[column]) == QVariant::String;
}

bool ResultData::sameCells(const ResultData& other) const
{
    return mRows == other.mRows && mColumns == other.mColumns && mDigests == other.mDigests;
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
