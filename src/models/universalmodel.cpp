#include "universalmodel.h"

#include "binarycells.h"
#include "poolhandoff.h"

#include <QDateTime>
#include <QThreadPool>
#include <QtEndian>
#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

QVariant::Type qtType(unsigned oid)
{
    switch (oid) {
    case ksm::binary::BoolOid:
        return QVariant::Bool;
    case ksm::binary::Int2Oid:
    case ksm::binary::Int4Oid:
        return QVariant::Int;
    case ksm::binary::Int8Oid:
        return QVariant::LongLong;
    case ksm::binary::OidOid:
        return QVariant::UInt;
    case ksm::binary::Float4Oid:
    case ksm::binary::Float8Oid:
    case ksm::binary::NumericOid:
        return QVariant::Double;
    case ksm::binary::DateOid:
        return QVariant::Date;
    case ksm::binary::TimeOid:
        return QVariant::Time;
    case ksm::binary::TimestampOid:
    case ksm::binary::TimestampTzOid:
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
    if (pos != len) // " BC", years past 9999, infinity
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
    // A year before 1 ("... BC") or past 9999, or infinity: as the catalogue writes it.
    return QString::fromLatin1(s, len);
}

// Chunk ends: a chunk holds at least minChunkRows rows and at most maxChunkRows, and ends after
// a row whose digest has its chosen bits clear, about one row in chunkSpread past the least.
constexpr int minChunkRows = 1 << 11;
constexpr int maxChunkRows = 1 << 15;
constexpr quint64 chunkSpread = 1 << 12;

// A stored row's digest: it finds a shown chunk that may hold the same rows and chooses where
// chunks end; whether rows are the same their bytes tell.
quint64 rowDigest(const char* record, size_t bytes)
{
    return qHashBits(record, bytes, qGlobalQHashSeed());
}

bool endsChunk(quint64 digest, int rows)
{
    return rows >= maxChunkRows || (rows >= minChunkRows && ((digest >> 8) & (chunkSpread - 1)) == 0);
}

// The statement as the query of a binary copy, when it can be one: a statement of rows (SELECT,
// WITH, VALUES or TABLE) with no semicolon but those that end it. Its text goes in as the page
// wrote it, values already quoted; the line break ends a trailing comment before the parenthesis.
// A copy sends each row as one message that is read as it stands, where a row of an ordinary
// read costs libpq a result of its own.
QByteArray copyStatement(const QByteArray& statement)
{
    QByteArray s = statement.trimmed();
    while (s.endsWith(';'))
        s = s.chopped(1).trimmed();
    if (s.contains(';'))
        return {};
    int i = 0;
    while (i < s.size() && (s[i] == '(' || std::isspace(static_cast<unsigned char>(s[i]))))
        ++i;
    int j = i;
    while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j])))
        ++j;
    const QByteArray word = s.mid(i, j - i).toUpper();
    if (word != "SELECT" && word != "WITH" && word != "VALUES" && word != "TABLE")
        return {};
    return "COPY (" + s + "\n) TO STDOUT (FORMAT binary)";
}

// The copy refused the statement itself, before any row: it is read the ordinary way.
bool copyRefused(const PGresult* result)
{
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return state && (std::strcmp(state, "42601") == 0 || std::strcmp(state, "0A000") == 0);
}

// A reply whose rows do not parse, or hold a cell the server cannot send.
QString brokenRows()
{
    return QStringLiteral("the rows came in a form that could not be read");
}

template <class T> T bigEndian(const char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return qFromBigEndian(v);
}

} // namespace

ResultData::Chunk::~Chunk()
{
    for (ksm::RowBlock* block : blocks)
        ksm::RowMemory::release(block);
}

std::unique_ptr<ResultData::Stage>& ResultData::spareStage()
{
    thread_local std::unique_ptr<Stage> spare;
    return spare;
}

ResultData::ResultData() : mWriter(new ksm::RowWriter), mStage(std::move(spareStage()))
{
    if (!mStage) {
        mStage.reset(new Stage);
        mStage->rowAt.reserve(maxChunkRows);
        mStage->digests.reserve(maxChunkRows);
    }
}

ResultData::~ResultData()
{
    // A read that failed or was replaced leaves its stage for the next read as a finished one does.
    if (mStage && !spareStage()) {
        mStage->clear();
        spareStage() = std::move(mStage);
    }
}

ResultData::ResultData(pg_result* result, const RowVisitor& visit) : ResultData()
{
    if (!result)
        return;
    setColumns(result);
    // A local result is in text, whose every cell is taken.
    appendRows(result, visit);
    finish(visit);
    PQclear(result);
}

bool ResultData::sameBytes(const char* a, const char* b) const
{
    if (mColumns == 0)
        return true;
    const quint32* ends = reinterpret_cast<const quint32*>(a);
    const size_t columns = size_t(mColumns);
    // Equal ends give equal lengths.
    return std::memcmp(a, b, columns * sizeof(quint32)) == 0 &&
           std::memcmp(a + columns * sizeof(quint32), b + columns * sizeof(quint32), ends[columns - 1]) == 0;
}

void ResultData::releaseSpareMemory()
{
    ksm::RowMemory::instance().releaseFree();
}

std::shared_ptr<const ResultData> ResultData::fetch(pg_conn* conn, const QByteArray& statement,
                                                    const RowVisitor& visit, QString& error, bool& visited,
                                                    std::shared_ptr<const ResultData> shown,
                                                    Statements statements, bool* began, bool byCopy)
{
    if (began)
        *began = false;
    // A single statement is prepared first, which runs none of it, and told which types its
    // columns have: cells of every column in binary when value() reads them all so. A text of
    // several statements is refused there; as the statements stand it goes through the simple
    // protocol, in text.
    bool binary = false;
    PGresult* prepared = PQprepare(conn, "", statement.constData(), 0, nullptr);
    const bool single = PQresultStatus(prepared) == PGRES_COMMAND_OK;
    if (!single && statements == Statements::One) {
        error = QString::fromUtf8(PQresultErrorMessage(prepared)).trimmed();
        PQclear(prepared);
        return nullptr;
    }
    PQclear(prepared);
    auto fresh = [&shown] {
        std::shared_ptr<ResultData> d(new ResultData);
        d->mShown = shown.get();
        d->mSameAsShown = shown != nullptr;
        return d;
    };
    if (single) {
        PGresult* described = PQdescribePrepared(conn, "");
        binary = PQresultStatus(described) == PGRES_COMMAND_OK && PQnfields(described) > 0;
        for (int c = 0; binary && c < PQnfields(described); ++c)
            binary = ksm::binary::readable(PQftype(described, c));
        const QByteArray copy = binary && byCopy ? copyStatement(statement) : QByteArray();
        if (!copy.isEmpty()) {
            std::shared_ptr<ResultData> data = fresh();
            data->setColumns(described, true);
            PQclear(described);
            if (!PQsendQuery(conn, copy.constData())) {
                error = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
                return nullptr;
            }
            PGresult* started = PQgetResult(conn);
            if (PQresultStatus(started) == PGRES_COPY_OUT) {
                PQclear(started);
                visited = true;
                if (!readCopy(conn, data, visit, error, began))
                    return nullptr;
                return complete(std::move(data), std::move(shown), visit, visited, error);
            }
            const bool refused = copyRefused(started);
            error =
                QString::fromUtf8(started ? PQresultErrorMessage(started) : PQerrorMessage(conn)).trimmed();
            PQclear(started);
            while (PGresult* rest = PQgetResult(conn))
                PQclear(rest);
            // In a transaction the refusal ended it: the caller reads again outside.
            if (!refused || PQtransactionStatus(conn) != PQTRANS_IDLE)
                return nullptr;
            error.clear();
            return fetch(conn, statement, visit, error, visited, std::move(shown), statements, began, false);
        }
        PQclear(described);
    }
    const int sent = single ? PQsendQueryPrepared(conn, "", 0, nullptr, nullptr, nullptr, binary ? 1 : 0)
                            : PQsendQuery(conn, statement.constData());
    if (!sent) {
        error = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        return nullptr;
    }
    // Refused only when the statement is not under way; the result then comes whole.
    PQsetSingleRowMode(conn);
    std::shared_ptr<ResultData> data = fresh();
    visited = true;
    // A later statement's result replaces an earlier one's rows, which the visitor may have seen.
    auto restart = [&data, &visited, &fresh] {
        visited = visited && data->mVisited == 0;
        data.reset(); // its stage goes to the next
        data = fresh();
    };
    bool started = false; // rows of the current statement came
    bool failed = false;
    // Every result is taken, whatever happens, so the connection is ready for the next query.
    while (PGresult* result = PQgetResult(conn)) {
        const ExecStatusType status = PQresultStatus(result);
        if (failed) {
            // only drained
        } else if (status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK) {
            if (!started) {
                restart();
                data->setColumns(result);
                started = true;
            }
            try {
                if (!data->appendRows(result, visited ? visit : nullptr)) {
                    error = brokenRows();
                    failed = true;
                }
            } catch (const std::bad_alloc&) {
                error = QStringLiteral("out of memory for the rows");
                failed = true;
            }
            // The statement's end comes as a result without rows (all of them when the rows
            // came whole).
            if (status == PGRES_TUPLES_OK)
                started = false;
        } else if (status == PGRES_COMMAND_OK) {
            restart();
        } else {
            error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
            failed = true;
        }
        if (began && !failed)
            *began = true;
        PQclear(result);
    }
    if (failed)
        return nullptr;
    return complete(std::move(data), std::move(shown), visit, visited, error);
}

bool ResultData::readCopy(pg_conn* conn, std::shared_ptr<ResultData>& data, const RowVisitor& visit,
                          QString& error, bool* began)
{
    bool header = false, ended = false, failed = false;
    // Every message and result is taken, whatever happens, so the connection is ready for the
    // next query.
    for (;;) {
        char* message = nullptr;
        const int length = PQgetCopyData(conn, &message, 0);
        if (length < 0)
            break; // the end, or a failure the result tells
        if (!failed) {
            try {
                if (!data->appendCopyRows(message, length, header, ended, visit)) {
                    error = brokenRows();
                    failed = true;
                }
            } catch (const std::bad_alloc&) {
                error = QStringLiteral("out of memory for the rows");
                failed = true;
            }
        }
        PQfreemem(message);
        if (began && !failed)
            *began = true;
    }
    while (PGresult* result = PQgetResult(conn)) {
        if (!failed && PQresultStatus(result) != PGRES_COMMAND_OK) {
            error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
            failed = true;
        }
        PQclear(result);
    }
    if (!failed && !ended) {
        error = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        if (error.isEmpty())
            error = QStringLiteral("the rows ended before their end");
        failed = true;
    }
    return !failed;
}

bool ResultData::appendCopyRows(const char* message, int length, bool& header, bool& ended,
                                const RowVisitor& visit)
{
    const char* p = message;
    const char* const end = message + length;
    if (!header) {
        static const char signature[11] = {'P', 'G', 'C', 'O', 'P', 'Y', '\n', '\377', '\r', '\n', '\0'};
        if (length < 19 || std::memcmp(p, signature, sizeof signature) != 0)
            return false;
        const quint32 flags = bigEndian<quint32>(p + 11), extension = bigEndian<quint32>(p + 15);
        p += 19;
        if (flags & (1u << 16) || quint32(end - p) < extension) // rows with oids: another layout
            return false;
        p += extension;
        header = true;
    }
    const size_t columns = static_cast<size_t>(mColumns);
    while (p < end) {
        if (ended || end - p < 2)
            return false;
        const qint16 fields = bigEndian<qint16>(p);
        p += 2;
        if (fields == -1) {
            ended = true;
            continue;
        }
        if (fields != mColumns)
            return false;
        for (size_t c = 0; c < columns; ++c) {
            if (end - p < 4)
                return false;
            const qint32 len = bigEndian<qint32>(p);
            p += 4;
            if (len < -1 || end - p < len)
                return false;
            mLengths[c] = len;
            mCells[c] = p;
            if (len > 0)
                p += len;
        }
        if (!appendRow(visit))
            return false;
    }
    return true;
}

std::shared_ptr<const ResultData> ResultData::complete(std::shared_ptr<ResultData> data,
                                                       std::shared_ptr<const ResultData> shown,
                                                       const RowVisitor& visit, bool& visited, QString& error)
{
    try {
        data->finish(visited ? visit : nullptr);
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("out of memory for the rows");
        return nullptr;
    }
    if (shown && data->mSameAsShown) {
        visited = false; // the visitor saw none of the rows
        return shown;
    }
    return data;
}

void ResultData::setColumns(const pg_result* result, bool allBinary)
{
    mColumns = PQnfields(result);
    mTypes.resize(mColumns);
    mBinary.resize(mColumns);
    for (int c = 0; c < mColumns; ++c) {
        mTypes[c] = PQftype(result, c);
        mBinary[c] = allBinary || PQfformat(result, c) == 1;
    }
    mLengths.resize(static_cast<size_t>(mColumns));
    mCells.resize(static_cast<size_t>(mColumns));
    // Bytes of one type or form mean nothing in another.
    if (mShown && (mShown->mTypes != mTypes || mShown->mBinary != mBinary))
        mShown = nullptr;
    mSameAsShown = mShown != nullptr;
    mShownChunks.clear();
    if (mShown)
        for (size_t k = 0; k < mShown->mChunks.size(); ++k)
            mShownChunks.emplace(mShown->mChunks[k]->digest, k);
}

bool ResultData::appendRows(const pg_result* result, const RowVisitor& visit)
{
    const int rows = PQntuples(result);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < mColumns; ++c) {
            const int len = PQgetlength(result, r, c);
            // An empty text and NULL both have no bytes.
            mLengths[size_t(c)] = len == 0 && PQgetisnull(result, r, c) ? -1 : len;
            mCells[size_t(c)] = PQgetvalue(result, r, c);
        }
        if (!appendRow(visit))
            return false;
    }
    return true;
}

bool ResultData::appendRow(const RowVisitor& visit)
{
    const size_t columns = static_cast<size_t>(mColumns);
    for (size_t c = 0; c < columns; ++c)
        if (mLengths[c] >= 0 && mBinary.constData()[c] &&
            !ksm::binary::wellFormed(mTypes.constData()[c], mCells[c], mLengths[c]))
            return false;
    const size_t endsBytes = columns * sizeof(quint32);
    size_t bytes = 0;
    for (size_t c = 0; c < columns; ++c)
        bytes += static_cast<size_t>(mLengths[c] + 1);
    char* record = mWriter->allocate(endsBytes + bytes, alignof(quint32));
    quint32* ends = reinterpret_cast<quint32*>(record);
    char* text = record + endsBytes;
    quint32 end = 0;
    for (size_t c = 0; c < columns; ++c) {
        const int len = mLengths[c];
        if (len >= 0) {
            std::memcpy(text + end, mCells[c], static_cast<size_t>(len));
            text[end + static_cast<quint32>(len)] = '\0';
            end += static_cast<quint32>(len) + 1;
        }
        ends[c] = end;
    }
    const quint64 digest = rowDigest(record, endsBytes + bytes);
    Stage& stage = *mStage;
    stage.rowAt.push_back(record);
    stage.digests.push_back(digest);
    stage.digest = QtPrivate::QHashCombine()(uint(stage.digest), digest);
    if (endsChunk(digest, ++stage.rows))
        closeChunk(visit);
    return true;
}

void ResultData::closeChunk(const RowVisitor& visit)
{
    Stage& stage = *mStage;
    if (stage.rows == 0)
        return;
    std::shared_ptr<const Chunk> chunk;
    if (mShown) {
        const auto found = mShownChunks.find(stage.digest);
        if (found != mShownChunks.end()) {
            const std::shared_ptr<const Chunk>& candidate = mShown->mChunks[found->second];
            if (candidate->rows == stage.rows &&
                std::equal(stage.digests.begin(), stage.digests.end(), candidate->digests) &&
                std::equal(stage.rowAt.begin(), stage.rowAt.end(), candidate->rowAt,
                           [this](const char* a, const char* b) { return sameBytes(a, b); }))
                chunk = candidate;
        }
    }
    if (chunk) {
        mWriter->dropRun(); // its room takes the next chunk's rows
    } else {
        // Where the rows are and their digests go after the rows, in the same blocks.
        const size_t n = static_cast<size_t>(stage.rows);
        char* index = mWriter->allocate(n * (sizeof(const char*) + sizeof(quint64)), alignof(quint64));
        auto* rowAt = reinterpret_cast<const char**>(index);
        auto* digests = reinterpret_cast<quint64*>(index + n * sizeof(const char*));
        std::copy(stage.rowAt.begin(), stage.rowAt.end(), rowAt);
        std::copy(stage.digests.begin(), stage.digests.end(), digests);
        auto made = std::make_shared<Chunk>();
        made->rows = stage.rows;
        made->digest = stage.digest;
        made->rowAt = rowAt;
        made->digests = digests;
        made->blocks = mWriter->takeRun();
        chunk = std::move(made);
    }
    stage.clear();
    const size_t k = mChunks.size();
    mSameAsShown = mSameAsShown && k < mShown->mChunks.size() && mShown->mChunks[k] == chunk;
    mChunks.push_back(chunk);
    mChunkFirst.push_back(mRows);
    mRows += chunk->rows;
    for (size_t b = mBucketChunk.size(); (b << bucketShift) < size_t(mRows); ++b)
        mBucketChunk.push_back(static_cast<quint32>(k));
    // Rows that are the shown ones in their places need no visit unless others follow.
    if (visit && !mSameAsShown && mVisited < mRows) {
        visit(*this, 0, mVisited, mRows);
        mVisited = mRows;
    }
}

void ResultData::finish(const RowVisitor& visit)
{
    closeChunk(visit);
    mWriter.reset();
    mStage->clear();
    spareStage() = std::move(mStage);
    // The next read of the page writes its rows where released ones were: as many blocks as
    // these rows take (chunks side by side share the block where one ends and the next begins).
    size_t bytes = 0;
    const ksm::RowBlock* last = nullptr;
    for (const std::shared_ptr<const Chunk>& chunk : mChunks)
        for (const ksm::RowBlock* block : chunk->blocks)
            if (block != last) {
                bytes += block->bytes;
                last = block;
            }
    ksm::RowMemory::instance().stored(bytes);
    mShownChunks.clear();
    mSameAsShown = mSameAsShown && mChunks.size() == mShown->mChunks.size() && mTypes == mShown->mTypes &&
                   mBinary == mShown->mBinary;
    mShown = nullptr;
    if (visit && !mSameAsShown && mVisited < mRows)
        visit(*this, 0, mVisited, mRows);
    mVisited = mRows;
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
    if (mBinary[column])
        return ksm::binary::value(oid, s, len);
    switch (oid) {
    case ksm::binary::BoolOid:
        return QVariant(s[0] == 't');
    case ksm::binary::Int2Oid:
    case ksm::binary::Int4Oid:
        return QVariant(static_cast<int>(std::strtol(s, nullptr, 10)));
    case ksm::binary::Int8Oid:
        return QVariant(static_cast<qlonglong>(std::strtoll(s, nullptr, 10)));
    case ksm::binary::OidOid:
        return QVariant(static_cast<uint>(std::strtoul(s, nullptr, 10)));
    case ksm::binary::Float4Oid:
    case ksm::binary::Float8Oid:
    case ksm::binary::NumericOid: {
        bool ok = false;
        const double v = QByteArray::fromRawData(s, len).toDouble(&ok);
        return ok ? QVariant(v) : QVariant(QString::fromLatin1(s, len)); // NaN, Infinity
    }
    case ksm::binary::DateOid: {
        // "YYYY-MM-DD" only: a date BC ("0044-03-15 BC") is not the year 44.
        const QDate d = len == 10 ? QDate::fromString(QString::fromLatin1(s, len), Qt::ISODate) : QDate();
        return d.isValid() ? QVariant(d) : QVariant(QString::fromLatin1(s, len));
    }
    case ksm::binary::TimeOid:
        return QVariant(QTime::fromString(QString::fromLatin1(s, len), Qt::ISODate));
    case ksm::binary::TimestampOid:
        return timestampValue(s, len, false);
    case ksm::binary::TimestampTzOid:
        return timestampValue(s, len, true);
    default:
        return QVariant(QString::fromUtf8(s, len));
    }
}

QVariant::Type ResultData::valueType(int column) const
{
    return column >= 0 && column < mColumns ? qtType(mTypes[column]) : QVariant::Invalid;
}

bool ResultData::isTextColumn(int column) const
{
    return column >= 0 && column < mColumns && qtType(mTypes[column]) == QVariant::String;
}

qint64 ResultData::integerValue(int row, int column) const
{
    int length = 0;
    const char* s = rawValue(row, column, &length);
    if (!s)
        return 0;
    return mBinary[column] ? ksm::binary::integer(mTypes[column], s) : std::strtoll(s, nullptr, 10);
}

double ResultData::realValue(int row, int column, bool* ok) const
{
    int length = 0;
    const char* s = rawValue(row, column, &length);
    *ok = true;
    if (!s)
        return 0;
    if (mBinary[column])
        return ksm::binary::real(mTypes[column], s, length, ok);
    return QByteArray::fromRawData(s, length).toDouble(ok);
}

bool ResultData::sameCells(const ResultData& other) const
{
    if (mRows != other.mRows || mColumns != other.mColumns)
        return false;
    // Chunks that start at the same row are compared whole; the rest row by row.
    size_t k = 0, j = 0;
    int row = 0;
    while (row < mRows) {
        while (mChunkFirst[k] + mChunks[k]->rows <= row)
            ++k;
        while (other.mChunkFirst[j] + other.mChunks[j]->rows <= row)
            ++j;
        const Chunk& a = *mChunks[k];
        const Chunk& b = *other.mChunks[j];
        const int from = row - mChunkFirst[k], otherFrom = row - other.mChunkFirst[j];
        const int n = std::min(a.rows - from, b.rows - otherFrom);
        // The digests tell most differing rows apart at once; the bytes decide.
        if (&a != &b && (!std::equal(a.digests + from, a.digests + from + n, b.digests + otherFrom) ||
                         !std::equal(a.rowAt + from, a.rowAt + from + n, b.rowAt + otherFrom,
                                     [this](const char* x, const char* y) { return sameBytes(x, y); })))
            return false;
        row += n;
    }
    return true;
}

void ResultData::addDifferingColumns(int row, const ResultData& other, int otherRow, quint64& columns) const
{
    if (mColumns != other.mColumns) {
        columns = ~quint64(0);
        return;
    }
    int local = 0, otherLocal = 0;
    const char* a = chunkOf(row, local).rowAt[local];
    const char* b = other.chunkOf(otherRow, otherLocal).rowAt[otherLocal];
    const quint32* aEnds = reinterpret_cast<const quint32*>(a);
    const quint32* bEnds = reinterpret_cast<const quint32*>(b);
    const size_t head = size_t(mColumns) * sizeof(quint32);
    for (int c = 0; c < mColumns; ++c) {
        const quint64 bit = quint64(1) << std::min(c, 63);
        if (columns & bit)
            continue;
        const quint32 aBegin = c ? aEnds[c - 1] : 0, bBegin = c ? bEnds[c - 1] : 0;
        const quint32 length = aEnds[c] - aBegin;
        // A NULL (no bytes) differs from an empty text (its NUL alone) by the length.
        if (length != bEnds[c] - bBegin || std::memcmp(a + head + aBegin, b + head + bBegin, length) != 0)
            columns |= bit;
    }
}

int ResultData::sharedRows(const ResultData& other) const
{
    int shared = 0;
    for (const std::shared_ptr<const Chunk>& chunk : mChunks)
        if (std::find(other.mChunks.begin(), other.mChunks.end(), chunk) != other.mChunks.end())
            shared += chunk->rows;
    return shared;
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
    for (int i = 0; i < namedColumns; ++i) {
        mRoleNames.insert(firstColumnRole + i, QStringLiteral("col%1").arg(i).toUtf8());
        mRoleNames.insert(firstFaceRole + i, QStringLiteral("face%1").arg(i).toUtf8());
    }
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
    if (role >= firstFaceRole)
        return cellFace(mData->value(index.row(), role - firstFaceRole)).toMap();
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
    // One reset, told with no rows: the base class's own clear resets too, and told while the
    // rows were still here, a view rebuilt every row it shows only to drop them at once.
    beginResetModel();
    QSqlRelationalTableModel::clear();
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
