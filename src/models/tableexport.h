#pragma once
// The export of a table that shows one page of many: every row of its query is read on a thread
// of its own, with that thread's own catalogue connection, one batch at a time through a cursor,
// and the GUI thread turns each batch into the cells as the table shows them before the next one
// is read. So the file holds every row the query and its filters hold, none of them is loaded
// into the view, and the window keeps answering while the rows are written.
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <memory>

class ResultData;

class TableExport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int rowsWritten READ rowsWritten NOTIFY rowsWrittenChanged)
public:
    // Rows read at a time.
    static constexpr int batchRows = 500;

    explicit TableExport(QObject* parent = nullptr);
    ~TableExport() override;

    // Opens the file (a "file://" address or a path; a missing folder is made) and writes the
    // header line; false with error() when it cannot. The file takes its place only at finish().
    Q_INVOKABLE bool open(const QString& fileUrl, const QString& separator, const QStringList& header);
    // Starts reading the rows of `query` (one SELECT); batchRead() tells of each batch.
    Q_INVOKABLE void read(const QString& query);
    // The batch read last: its rows and a cell.
    Q_INVOKABLE int batchSize() const;
    Q_INVOKABLE QVariant value(int row, int column) const;
    // Writes rows, each a list of cell texts, and asks for the next batch; false with error()
    // when the file cannot take them.
    Q_INVOKABLE bool write(const QVariantList& rows);
    // Puts the written file in its place; false with error() when that fails.
    Q_INVOKABLE bool finish();
    // Stops reading and drops what was written.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE QString error() const { return mError; }
    int rowsWritten() const { return mRowsWritten; }

signals:
    // A batch of `rows` rows was read; 0 when the query holds no more.
    void batchRead(int rows);
    // The rows could not be read; `error` says why.
    void failed(const QString& error);
    void rowsWrittenChanged();

private:
    class Reader;
    void fetchNext();

    QThread mThread;
    Reader* mReader = nullptr;
    QSaveFile mFile;
    QString mSeparator;
    QString mError;
    int mRowsWritten = 0;
    std::shared_ptr<const ResultData> mBatch;
};
