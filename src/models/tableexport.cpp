/*
 * Copies a query's rows into a file of separated text by passing batches between two threads.
 * Reader lives on the export thread with the connection and the cursor; TableExport keeps the file
 * and the current batch on its own thread. They reach each other through queued calls. The order
 * is open(), read(), one write() per batch, then finish() or cancel(), and each successful write()
 * asks for the next fetch.
 */
#include "tableexport.h"

#include "libpq.h"
#include "modelslog.h"
#include "nativeconnection.h"
#include "session.h"
#include "universalmodel.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

#include <libpq-fe.h>

#include <mutex>

using KSGUI::libpq;

// Reads the rows on the export's thread, through a cursor in a read-only transaction of that
// thread's own connection.
class TableExport::Reader : public QObject
{
public:
    explicit Reader(TableExport* owner) : mOwner(owner) {}
    // Runs on the export thread, through the deleteLater that read() ties to the thread's end, so
    // the rollback happens where the connection is used.
    ~Reader() override { close(); }

    void start(const QByteArray& query)
    {
        QSqlDatabase db = KSGUI::SessionState::instance().tableModelDb();
        mConn = KSGUI::nativeConnection(db.driver());
        if (!mConn)
            return fail(db.lastError().text());
        std::lock_guard<std::mutex> lock(KSGUI::SessionState::instance().dbMutex());
        if (!command("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"))
            return;
        // Set before DECLARE, so that a query the server refuses still has its transaction rolled
        // back by fail().
        mOpen = true;
        if (command("DECLARE ksm_export NO SCROLL CURSOR FOR " + query))
            fetchLocked();
    }
    void fetch()
    {
        std::lock_guard<std::mutex> lock(KSGUI::SessionState::instance().dbMutex());
        fetchLocked();
    }

private:
    // Needs the mutex held already: start() comes here with it locked, and one thread must not
    // lock a std::mutex twice.
    void fetchLocked()
    {
        // A fetch asked for after the end or a failure finds the transaction closed and does
        // nothing.
        if (!mOpen)
            return;
        // After a logout the rows are no longer the user's to read.
        if (KSGUI::SessionState::sessionEnded())
            return fail(QCoreApplication::translate("TableExport", "The session has ended."));
        QString error;
        bool visited = false;
        std::shared_ptr<const ResultData> rows =
            ResultData::fetch(mConn, "FETCH FORWARD " + QByteArray::number(batchRows) + " FROM ksm_export",
                              nullptr, error, visited, nullptr, ResultData::Statements::One);
        if (!rows)
            return fail(error);
        // Only an empty batch ends the reading, a short one does not: 1200 rows come as 500, 500,
        // 200 and 0. The empty batch is still announced.
        if (rows->rowCount() == 0)
            close();
        TableExport* owner = mOwner;
        // The lambda runs later on the owner's thread and shares ownership of the rows until then.
        // mBatch is set before the signal, so a handler calling value() sees the new batch.
        QMetaObject::invokeMethod(
            owner,
            [owner, rows] {
                owner->mBatch = rows;
                emit owner->batchRead(rows->rowCount());
            },
            Qt::QueuedConnection);
    }
    bool command(const QByteArray& text)
    {
        PGresult* result = libpq().PQexec(mConn, text.constData());
        const bool ok = libpq().PQresultStatus(result) == PGRES_COMMAND_OK;
        const QString error = QString::fromUtf8(libpq().PQresultErrorMessage(result)).trimmed();
        libpq().PQclear(result);
        if (!ok)
            fail(error);
        return ok;
    }
    void fail(const QString& error)
    {
        qCDebug(lcModels).noquote() << "Table export:" << error;
        close();
        TableExport* owner = mOwner;
        QMetaObject::invokeMethod(
            owner,
            [owner, error] {
                owner->mError = error;
                emit owner->failed(error);
            },
            Qt::QueuedConnection);
    }
    // Nothing was written: the transaction is rolled back, which closes the cursor.
    void close()
    {
        if (mOpen && mConn)
            libpq().PQclear(libpq().PQexec(mConn, "ROLLBACK"));
        mOpen = false;
    }

    TableExport* mOwner;
    PGconn* mConn = nullptr;
    bool mOpen = false;
};

TableExport::TableExport(QObject* parent) : QObject(parent)
{
    mThread.setObjectName(QStringLiteral("table export"));
}

TableExport::~TableExport()
{
    // A QThread must not be destroyed while it runs, so it is stopped before the members go.
    cancel();
}

bool TableExport::open(const QString& fileUrl, const QString& separator, const QStringList& header)
{
    const QString prefix = Utils::getInstance()->filePrefix();
    const QString path = fileUrl.startsWith(prefix) ? fileUrl.mid(prefix.size()) : fileUrl;
    QDir().mkpath(QFileInfo(path).absolutePath());
    mFile.setFileName(path);
    mSeparator = separator;
    mRowsWritten = 0;
    mError.clear();
    if (!mFile.open(QIODevice::WriteOnly)) {
        mError = mFile.errorString();
        return false;
    }
    const QByteArray line = Utils::csvLine(header, separator);
    if (mFile.write(line) != line.size()) {
        mError = mFile.errorString();
        mFile.cancelWriting();
        return false;
    }
    return true;
}

void TableExport::read(const QString& query)
{
    // One reader at a time: a further call is ignored until cancel() has cleared the first.
    if (mReader)
        return;
    mReader = new Reader(this);
    mReader->moveToThread(&mThread);
    connect(&mThread, &QThread::finished, mReader, &QObject::deleteLater);
    mThread.start();
    Reader* reader = mReader;
    const QByteArray text = query.toUtf8();
    QMetaObject::invokeMethod(
        reader, [reader, text] { reader->start(text); }, Qt::QueuedConnection);
}

int TableExport::batchSize() const
{
    return mBatch ? mBatch->rowCount() : 0;
}

QVariant TableExport::value(int row, int column) const
{
    if (!mBatch || row < 0 || row >= mBatch->rowCount() || column < 0 || column >= mBatch->columnCount())
        return {};
    return mBatch->value(row, column);
}

// The count and the request for more come after the whole batch is written; when a line fails,
// neither happens and the reading stands still.
bool TableExport::write(const QVariantList& rows)
{
    for (const QVariant& row : rows) {
        const QByteArray line = Utils::csvLine(row.toStringList(), mSeparator);
        if (mFile.write(line) != line.size()) {
            mError = mFile.errorString();
            return false;
        }
    }
    mRowsWritten += rows.size();
    emit rowsWrittenChanged();
    fetchNext();
    return true;
}

void TableExport::fetchNext()
{
    mBatch.reset();
    Reader* reader = mReader;
    if (reader)
        QMetaObject::invokeMethod(
            reader, [reader] { reader->fetch(); }, Qt::QueuedConnection);
}

bool TableExport::finish()
{
    if (!mFile.commit()) {
        mError = mFile.errorString();
        return false;
    }
    return true;
}

void TableExport::cancel()
{
    if (mThread.isRunning()) {
        // A fetch in progress is waited for, and the reader is deleted as its thread ends; only
        // then is the pointer to it dropped.
        mThread.quit();
        mThread.wait();
    }
    mReader = nullptr;
    mBatch.reset();
    // commit() closes the file, so an export that finished is not undone here.
    if (mFile.isOpen())
        mFile.cancelWriting();
}
