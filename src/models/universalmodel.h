#pragma once
// One SQL result buffer of a table model: the rows of the last query, addressed by QML through
// the roles col0 to col69, and a plain table model for the relational and table modes.
#include "mappedarray.h"

#include <QHash>
#include <QSqlRelationalTableModel>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

// A query result in a compact form: each row's cells one after the other in one buffer, each
// followed by a NUL, a NULL cell taking no bytes, and per cell where it ends within its row:
// a little over half of what libpq's result takes. Cells stay in the server's text form and
// are converted when they are read, so a refresh pays nothing for rows nobody looks at and
// time stamps are turned into local time only where they are shown. Immutable once made: the
// refresh thread builds it, any thread may read it.
class ResultData
{
public:
    // The rows are handed to a visitor in parts; a result read as it arrives is one part.
    static constexpr int maxParts = 1;
    // Called with each block of rows [first, end) of a part as soon as it is stored, while its
    // cells are still in the processor's cache; it may read those rows' cells.
    using RowVisitor = std::function<void(const ResultData& data, int part, int first, int end)>;

    // Copies the result's rows and clears the result.
    explicit ResultData(pg_result* result, const RowVisitor& visit = nullptr);
    ResultData(const ResultData&) = delete;
    ResultData& operator=(const ResultData&) = delete;

    // How a statement is sent: as it stands (several statements allowed, the last one's rows
    // kept), or as one statement only, refused before anything runs when the text holds more.
    enum class Statements { AsTheyStand, One };

    // Runs the statement on the connection and stores its rows one at a time as they arrive,
    // so no result of libpq's ever holds them all and the server does what a plain read makes
    // it do. Null on failure, with the error in error; began tells whether the statement ran at
    // all (it gave rows or a result before it failed). When the text holds several statements
    // the last one's rows are kept, as libpq would, and visited tells whether the visitor saw
    // exactly those rows. Rows are compared with `shown` as they arrive and stored only from the
    // first that differs (the same rows before it are copied then): a result with the same cells
    // is `shown` itself, read without storing a byte.
    static std::shared_ptr<const ResultData> fetch(pg_conn* conn, const QByteArray& statement,
                                                   const RowVisitor& visit, QString& error, bool& visited,
                                                   std::shared_ptr<const ResultData> shown = nullptr,
                                                   Statements statements = Statements::AsTheyStand,
                                                   bool* began = nullptr);

    int rowCount() const { return mRows; }
    int partCount() const { return 1; }
    // The rows [first, end) of a part.
    std::pair<int, int> partRows(int) const { return {0, mRows}; }
    int columnCount() const { return mColumns; }
    QVariant value(int row, int column) const;
    // The type value() gives the column's non-NULL cells (a few odd values, NaN or an
    // infinite date, come as text).
    QVariant::Type valueType(int column) const;
    // The cell as the server sent it (its text form, NUL-terminated), nullptr for NULL; no
    // bounds check.
    const char* rawValue(int row, int column, int* length) const
    {
        const quint32* ends = mCellEnds.data() + size_t(row) * size_t(mColumns);
        const quint32 begin = column ? ends[column - 1] : 0;
        if (ends[column] == begin) {
            *length = -1;
            return nullptr;
        }
        *length = static_cast<int>(ends[column] - begin - 1);
        return mText.data() + mRowStarts[size_t(row)] + begin;
    }
    bool isTextColumn(int column) const; // value() gives the text as it is
    // Same shape and the same cells (NULL only equals NULL), by the rows' digests.
    bool sameCells(const ResultData& other) const;
    // Row row here and row otherRow of other hold the same cells (the shapes must match).
    bool sameRow(int row, const ResultData& other, int otherRow) const
    {
        return mColumns == other.mColumns && mDigests[size_t(row)] == other.mDigests[size_t(otherRow)];
    }

private:
    ResultData() = default;
    // Takes the columns from a result of the statement whose rows follow.
    void setColumns(const pg_result* result);
    // Appends the result's rows, visiting each full block.
    void appendRows(const pg_result* result, const RowVisitor& visit);
    // Writes the row held in mLengths and mCells after the stored ones, uncounted, and gives
    // its digest.
    quint64 placeRow(size_t bytes);
    // Visits the rows not yet visited and gives back the unused room.
    void finish(const RowVisitor& visit);
    // Stores the rows of mShown that matched so far, and stops comparing.
    void copyMatched();
    // After the last row: `shown` itself when every row matched it, else this, finished.
    static std::shared_ptr<const ResultData> complete(std::shared_ptr<ResultData> data,
                                                      std::shared_ptr<const ResultData> shown,
                                                      const RowVisitor& visit, bool& visited, QString& error);

    int mRows = 0;
    int mColumns = 0;
    int mVisited = 0; // rows handed to the visitor
    QVector<unsigned> mTypes;
    std::vector<int> mLengths; // one row's cell lengths and texts while it is appended
    std::vector<const char*> mCells;
    ksm::MappedArray<char> mText;
    // Where each row's bytes begin in mText, and per cell where its bytes end within the row
    // (a row's bytes never reach 4 GiB: the protocol carries a row in one message of < 1 GiB).
    ksm::MappedArray<quint64> mRowStarts;
    ksm::MappedArray<quint32> mCellEnds;
    // A 64-bit keyed digest of each row's cells, made as the row is stored: every refresh
    // compares rows by it instead of reading both results' cells again. Two different rows
    // share one by a chance of about 2^-64; the key is drawn once per process, so nobody can
    // pick cell texts that collide.
    ksm::MappedArray<quint64> mDigests;
    // While set, the rows read so far equal its first mMatched rows and none is stored.
    const ResultData* mShown = nullptr;
    int mMatched = 0;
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

    UniversalModel(QObject* parent, QSqlDatabase db);

    QHash<int, QByteArray> roleNames() const override;
    // The cell of the index's row and of column role - 256; the index's own column is ignored.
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
