#pragma once
// One SQL result buffer of a table model: the rows of the last query, addressed by QML through
// the roles col0 to col69, and a plain table model for the relational and table modes.
#include <QHash>
#include <QSqlRelationalTableModel>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct pg_result;
namespace ksm::pq {
struct Api;
}

// A query result as the catalogue sent it. Cells stay in the server's text form and are
// converted when they are read, so a refresh pays nothing for rows nobody looks at and time
// stamps are turned into local time only where they are shown. Immutable once made: the
// refresh thread builds it, any thread may read it.
class ResultData
{
public:
    // A large result is read in up to this many parts of consecutive rows at once.
    static constexpr int maxParts = 4;
    // Called with each block of rows [first, end) of a part as soon as it is read, while its
    // cells are still in the processor's cache; it may read those rows' cells. A part's blocks
    // come in order, on one thread; other parts' blocks meanwhile on others.
    using RowVisitor = std::function<void(const ResultData& data, int part, int first, int end)>;

    // Takes the result over.
    explicit ResultData(pg_result* result, const RowVisitor& visit = nullptr);
    ~ResultData();
    ResultData(const ResultData&) = delete;
    ResultData& operator=(const ResultData&) = delete;

    int rowCount() const { return mRows; }
    int partCount() const { return mParts; }
    // The rows [first, end) of a part.
    std::pair<int, int> partRows(int part) const
    {
        return {static_cast<int>(qint64(mRows) * part / mParts),
                static_cast<int>(qint64(mRows) * (part + 1) / mParts)};
    }
    int columnCount() const { return mColumns; }
    QVariant value(int row, int column) const;
    // The type value() gives the column's non-NULL cells (a few odd values, NaN or an
    // infinite date, come as text).
    QVariant::Type valueType(int column) const;
    // The cell as the server sent it (its text form), nullptr for NULL; no bounds check.
    const char* rawValue(int row, int column, int* length) const;
    bool isTextColumn(int column) const; // value() gives the text as it is
    // Same shape and the same cells (NULL only equals NULL), by the rows' digests.
    bool sameCells(const ResultData& other) const;
    // Row row here and row otherRow of other hold the same cells (the shapes must match).
    bool sameRow(int row, const ResultData& other, int otherRow) const
    {
        return mColumns == other.mColumns && mDigests[row] == other.mDigests[otherRow];
    }

private:
    void readRows(int part, const RowVisitor& visit);

    pg_result* mResult;
    const ksm::pq::Api* mPq;
    int mRows = 0;
    int mColumns = 0;
    int mParts = 1;
    QVector<unsigned> mTypes;
    // A 64-bit keyed digest of each row's cells, made in the one pass over the result: every
    // refresh compares rows by it instead of reading both results' cells again. Two different
    // rows share one by a chance of about 2^-64; the key is drawn once per process, so nobody
    // can pick cell texts that collide.
    std::vector<quint64> mDigests;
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
