#pragma once
// One SQL result buffer of a table model: the rows of the last query, addressed by QML through
// the roles col0 to col69, and a plain table model for the relational and table modes.
#include "cellface.h"
#include "rowmemory.h"

#include <QHash>
#include <QSqlRelationalTableModel>
#include <QVector>

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

// A query result in a compact form: each row's cells one after the other, each followed by a
// NUL, a NULL cell taking no bytes, behind where each cell ends within the row: a little over
// half of what libpq's result takes. Cells stay in the form the server sent them and are
// converted when they are read, so a refresh pays nothing for rows nobody looks at and time
// stamps are turned into local time only where they are shown. The rows are kept in chunks whose
// ends the rows' own digests choose, so the same rows end a chunk wherever they stand: a refresh
// keeps each chunk that came again as it was, shared with the shown result, and stores only the
// chunks that changed, even when rows came or went before them. The rows are written into
// memory a released result gave back (rowmemory.h). Immutable once made: the refresh thread
// builds it, any thread may read it.
class ResultData
{
    // Rows of one stretch: where each row is, and each row's digest.
    struct Chunk
    {
        int rows = 0;
        quint64 digest = 0; // of its rows' digests, in order
        const char* const* rowAt = nullptr;
        const quint64* digests = nullptr;
        std::vector<ksm::RowBlock*> blocks; // a reference each
        Chunk() = default;
        Chunk(const Chunk&) = delete;
        Chunk& operator=(const Chunk&) = delete;
        ~Chunk();
    };
    // The chunk being read: where its rows were written and their digests. Its room is kept by
    // the thread for the next read (a chunk's worth at most).
    struct Stage
    {
        int rows = 0;
        quint64 digest = 0;
        std::vector<const char*> rowAt;
        std::vector<quint64> digests;
        void clear()
        {
            rows = 0;
            digest = 0;
            rowAt.clear();
            digests.clear();
        }
    };

public:
    // The rows are handed to a visitor in parts; a result read as it arrives is one part.
    static constexpr int maxParts = 1;
    // Called with each block of rows [first, end) of a part as soon as it is stored; it may read
    // those rows' cells.
    using RowVisitor = std::function<void(const ResultData& data, int part, int first, int end)>;
    // How a statement is sent: as it stands (several statements allowed, the last one's rows
    // kept), or as one statement only, refused before anything runs when the text holds more.
    enum class Statements { AsTheyStand, One };

    // Copies the result's rows and clears the result.
    explicit ResultData(pg_result* result, const RowVisitor& visit = nullptr);
    ResultData(const ResultData&) = delete;
    ResultData& operator=(const ResultData&) = delete;
    ~ResultData();

    // Runs the statement on the connection and stores its rows one at a time as they arrive,
    // so no result of libpq's ever holds them all and the server does what a plain read makes
    // it do. Null on failure, with the error in error; began tells whether the statement ran at
    // all (it gave rows or a result before it failed). When the text holds several statements
    // the last one's rows are kept, as libpq would, and visited tells whether the visitor saw
    // exactly those rows. Each chunk read is looked up among `shown`'s by its digest and shares
    // shown's when they hold the same rows: a result with the same cells is `shown` itself.
    // A statement of rows whose columns are all read in binary comes as a binary copy unless
    // byCopy is false; one the copy refuses comes the ordinary way.
    static std::shared_ptr<const ResultData> fetch(pg_conn* conn, const QByteArray& statement,
                                                   const RowVisitor& visit, QString& error, bool& visited,
                                                   std::shared_ptr<const ResultData> shown = nullptr,
                                                   Statements statements = Statements::AsTheyStand,
                                                   bool* began = nullptr, bool byCopy = true);
    // Gives back the memory that released results left for later reads.
    static void releaseSpareMemory();

    int rowCount() const { return mRows; }
    int partCount() const { return 1; }
    // The rows [first, end) of a part.
    std::pair<int, int> partRows(int) const { return {0, mRows}; }
    int columnCount() const { return mColumns; }
    QVariant value(int row, int column) const;
    // The type value() gives the column's non-NULL cells (a few odd values, NaN or an
    // infinite date, come as text).
    QVariant::Type valueType(int column) const;
    // The cell as the server sent it (NUL-terminated; in text form for the text columns),
    // nullptr for NULL; no bounds check.
    const char* rawValue(int row, int column, int* length) const
    {
        int local = 0;
        const Chunk& chunk = chunkOf(row, local);
        const char* record = chunk.rowAt[local];
        const quint32* ends = reinterpret_cast<const quint32*>(record);
        const quint32 begin = column ? ends[column - 1] : 0;
        if (ends[column] == begin) {
            *length = -1;
            return nullptr;
        }
        *length = static_cast<int>(ends[column] - begin - 1);
        return record + size_t(mColumns) * sizeof(quint32) + begin;
    }
    bool isTextColumn(int column) const; // value() gives the text as it is, rawValue() that text
    // An integer column's number, 0 for NULL.
    qint64 integerValue(int row, int column) const;
    // A real column's number, 0 for NULL; ok false for what comes as text (NaN, an infinity).
    double realValue(int row, int column, bool* ok) const;
    // Same shape and the same cells (NULL only equals NULL).
    bool sameCells(const ResultData& other) const;
    // Row row here and row otherRow of other hold the same cells (the shapes must match).
    bool sameRow(int row, const ResultData& other, int otherRow) const
    {
        return mColumns == other.mColumns && digestOf(row) == other.digestOf(otherRow) &&
               sameBytes(rowOf(row), other.rowOf(otherRow));
    }
    // Adds to `columns` a bit for each column whose cell differs between row `row` here and row
    // `otherRow` of other; bit 63 stands for column 63 and every later one. Columns already in
    // `columns` are not compared again. Results of other shapes differ in every column.
    void addDifferingColumns(int row, const ResultData& other, int otherRow, quint64& columns) const;
    // How many of the rows are kept in memory shared with the given result.
    int sharedRows(const ResultData& other) const;

private:
    ResultData();
    // The stage the last read on this thread left: the next read stages its rows in room
    // already in memory.
    static std::unique_ptr<Stage>& spareStage();
    // Each bucket of this many rows starts in a chunk the bucket table names; chunks but the last
    // are never shorter, so a row is at most one chunk further.
    static constexpr int bucketShift = 11;

    const Chunk& chunkOf(int row, int& local) const
    {
        size_t k = mBucketChunk[size_t(row) >> bucketShift];
        if (k + 1 < mChunkFirst.size() && mChunkFirst[k + 1] <= row)
            ++k;
        local = row - mChunkFirst[k];
        return *mChunks[k];
    }
    const char* rowOf(int row) const
    {
        int local = 0;
        return chunkOf(row, local).rowAt[local];
    }
    // Two stored rows of this shape hold the same bytes.
    bool sameBytes(const char* a, const char* b) const;
    quint64 digestOf(int row) const
    {
        int local = 0;
        const Chunk& chunk = chunkOf(row, local);
        return chunk.digests[local];
    }
    // Takes the columns from a result of the statement whose rows follow; `allBinary` when its
    // cells come in binary whatever the result says (a description, then the rows by copy).
    void setColumns(const pg_result* result, bool allBinary = false);
    // Appends the result's rows; false at the first row holding a cell the server cannot send.
    bool appendRows(const pg_result* result, const RowVisitor& visit);
    // Appends one row of mColumns cells (mLengths and mCells, -1 for NULL); false, with nothing
    // stored, when a binary cell is not well formed (binarycells.h).
    bool appendRow(const RowVisitor& visit);
    // Appends the rows of one message of a binary copy; false when it does not parse or holds a
    // cell the server cannot send.
    bool appendCopyRows(const char* message, int length, bool& header, bool& ended, const RowVisitor& visit);
    // Reads the copy under way to its end; false with the error when it failed.
    static bool readCopy(pg_conn* conn, std::shared_ptr<ResultData>& data, const RowVisitor& visit,
                         QString& error, bool* began);
    // Ends the chunk being read: shown's when it holds the same rows, else kept as read.
    void closeChunk(const RowVisitor& visit);
    // Closes the last chunk and lets go of the room for rows.
    void finish(const RowVisitor& visit);
    // After the last row: `shown` itself when every chunk was its own, in its order, else this,
    // finished.
    static std::shared_ptr<const ResultData> complete(std::shared_ptr<ResultData> data,
                                                      std::shared_ptr<const ResultData> shown,
                                                      const RowVisitor& visit, bool& visited, QString& error);

    int mRows = 0;
    int mColumns = 0;
    int mVisited = 0; // rows handed to the visitor
    QVector<unsigned> mTypes;
    QVector<bool> mBinary; // per column: the cells are in binary form
    std::vector<std::shared_ptr<const Chunk>> mChunks;
    std::vector<int> mChunkFirst;      // the first row of each chunk
    std::vector<quint32> mBucketChunk; // per bucket, the chunk its first row is in

    // While reading: one row's cell lengths and texts while it is appended, where the rows are
    // written, and the chunk that takes them until its end.
    std::vector<int> mLengths;
    std::vector<const char*> mCells;
    std::unique_ptr<ksm::RowWriter> mWriter;
    std::unique_ptr<Stage> mStage;
    // The result compared with, its chunks by digest, and whether every chunk so far was its
    // own chunk at the same place (then nothing was visited yet); once finished, whether this
    // holds what it holds.
    const ResultData* mShown = nullptr;
    std::unordered_map<quint64, size_t> mShownChunks;
    bool mSameAsShown = false;
};

// Drops a reference on a pool thread: a result of a million rows takes the GUI thread tens of
// milliseconds to free, so whatever the GUI thread lets go of goes through here.
void releaseElsewhere(std::shared_ptr<const void> object);

// Two empty buffers of the same shape are equal; a missing result is an empty buffer with no
// columns.
bool sameResults(const ResultData* a, const ResultData* b);

class UniversalModel : public QSqlRelationalTableModel
{
    Q_OBJECT
public:
    static constexpr int firstColumnRole = Qt::UserRole; // column n is role 256 + n
    static constexpr int namedColumns = 70;
    // The face of column n's cell (cellface.h), role "face<n>": what a view shows of it.
    static constexpr int firstFaceRole = firstColumnRole + 1024;

    UniversalModel(QObject* parent, QSqlDatabase db);

    QHash<int, QByteArray> roleNames() const override;
    // The cell of the index's row and of column role - 256, or its face; the index's own column
    // is ignored.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex&) const override { return false; }
    void clear() override;

    void setResultData(std::shared_ptr<const ResultData> data);
    std::shared_ptr<const ResultData> resultData() const { return mData; }
    // The statement the table and relational modes would run.
    QString selectStatementText() const { return selectStatement(); }

private:
    QHash<int, QByteArray> mRoleNames;
    std::shared_ptr<const ResultData> mData;
};
