/*
 * Refreshes a table in the background and keeps two buffers, one shown through the proxy and one
 * to be filled. select() packs the query and a generation number into a job, which refresh() runs
 * on a pool thread under the shared connection lock, leaving ordered rows pending under
 * mResultMutex. A queued signal lets onBufferModelUpdated() move them to the back buffer, and
 * swapModel() then shows that buffer. A change of query raises the generation, and work carrying
 * an older number is dropped. Rows given to setRows() skip the query and join at the pending step.
 */
#include "model.h"

#include "modelslog.h"
#include "nativeconnection.h"
#include "poolhandoff.h"
#include "session.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadPool>
#include <libpq-fe.h>

#include <algorithm>

namespace {

constexpr int firstColumnRole = UniversalModel::firstColumnRole;

// Logged once until a refresh succeeds again, whichever model failed.
std::atomic<bool> gFailureLogged{false};

// One pool for all models, made at the first call of refreshPool().
QThreadPool* gRefreshPool = nullptr;

void endRefreshPool()
{
    delete gRefreshPool; // waits for the refreshes and ends the threads
    gRefreshPool = nullptr;
}

} // namespace

// A refresh of a paged query reads its rows and their count in one read-only snapshot, so a page
// never shows the rows of one moment beside the total of another.
class Model::ReadSnapshot
{
public:
    explicit ReadSnapshot(PGconn* conn) : mConn(conn)
    {
        // Only an idle connection gets a BEGIN. With a null one, or one already inside a
        // transaction, the object stays closed and open() is false.
        if (!conn || PQtransactionStatus(conn) != PQTRANS_IDLE)
            return;
        PQclear(PQexec(conn, "BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
        // Judged by the connection's state rather than by the result of BEGIN: anything but idle
        // has to be rolled back later, and anything but a sound open transaction is ended at once.
        mBegun = PQtransactionStatus(conn) != PQTRANS_IDLE;
        if (mBegun && PQtransactionStatus(conn) != PQTRANS_INTRANS)
            end();
    }
    ~ReadSnapshot() { end(); }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    bool open() const { return mBegun; }
    // Nothing was written: ending it either way keeps the same.
    void end()
    {
        if (mBegun)
            PQclear(PQexec(mConn, "ROLLBACK"));
        // Clearing the flag lets end() be called early and again by the destructor, with a single
        // ROLLBACK sent.
        mBegun = false;
    }

private:
    PGconn* mConn;
    bool mBegun = false;
};

QThreadPool* Model::refreshPool()
{
    if (!gRefreshPool) {
        gRefreshPool = new QThreadPool;
        // Post routines run while QCoreApplication is being destroyed, so the threads are joined
        // before static objects go.
        qAddPostRoutine(endRefreshPool);
    }
    return gRefreshPool;
}

Model::Model(QObject* parent) : QObject(parent)
{
    QSqlDatabase db = KSGUI::SessionState::instance().tableModelDb();
    if (!db.isOpen())
        qCWarning(lcModels) << "Model created without an open table-model connection";
    proxyModel = new CustomProxyMultifilterModel(this);
    mFirstModel = new UniversalModel(this, db);
    mSecondModel = new UniversalModel(this, db);
    // refresh() emits this signal on a pool thread; the queued connection runs the slot in this
    // object's thread.
    connect(this, &Model::bufferModelUpdated, this, &Model::onBufferModelUpdated, Qt::QueuedConnection);
}

Model::~Model()
{
    // Set before the wait, so that jobs which have not started their query return early. The wait
    // itself is needed because the jobs use this object's members.
    mStopping = true;
    waitForRefreshes();
}

void Model::waitForRefreshes()
{
    for (QFuture<void>& f : mThread)
        ksm::waitForJob(f, *refreshPool());
}

bool Model::typeIs(std::initializer_list<int> types, const char* where) const
{
    if (std::find(types.begin(), types.end(), mModelType) != types.end())
        return true;
    qCWarning(lcModels).noquote()
        << QStringLiteral("Model::%1 is not for model type %2").arg(QLatin1String(where)).arg(mModelType);
    return false;
}

int Model::getInt(int row, int role)
{
    return get(row, role).toInt();
}

QVariant Model::get(int row, int role)
{
    // The row is a proxy row, counted after sorting and filtering. The column is chosen by the
    // role, not by the index: get(2, 3) reads row 2 under firstColumnRole + 3. An invalid index
    // gives an empty QVariant, which getInt reads as 0.
    const QModelIndex index = proxyModel->index(row, 0);
    if (!index.isValid())
        return QVariant();
    return proxyModel->data(index, firstColumnRole + role);
}

void Model::post(int, int, QVariant) {}

QAbstractItemModel* Model::getModel()
{
    return proxyModel;
}

void Model::setModelType(int modelType)
{
    if (modelType < 0 || modelType > 4) {
        qCWarning(lcModels) << "Model::setModelType: no such type" << modelType;
        return;
    }
    mModelType = modelType;
}

void Model::universalFunction(QString, int) {}

bool Model::isVisibleColumn(QString column)
{
    // roleNames() maps roles to names, so key() searches it by value. An unknown name gives -1 and
    // counts as visible, as does any role below the first column's.
    const int role = mFirstModel->roleNames().key(column.toUtf8(), -1);
    if (role < firstColumnRole)
        return true;
    const size_t n = static_cast<size_t>(role - firstColumnRole);
    // Columns past the end of the vector are visible: with two entries stored, column 2 is shown.
    return n >= mVisibleColumns.size() || mVisibleColumns[n];
}

bool Model::isSoftFilteredColumn(int column)
{
    return !proxyModel->softFilter(column).isEmpty();
}

bool Model::isReverseFilteredColumn(int column)
{
    return !proxyModel->reverseFilters(column).isEmpty();
}

QString Model::getSoftFilter(int column)
{
    return proxyModel->softFilter(column);
}

QStringList Model::getReverseFilters(int column)
{
    return proxyModel->reverseFilters(column);
}

void Model::resetReverseFilters(int column)
{
    proxyModel->removeReverseFilters(column);
}

uint Model::getUnpagedModelSize()
{
    return mUnpagedModelSize;
}

void Model::queryChanged()
{
    // Makes the jobs already under way stale: their rows, counts and errors carry the old number
    // and are ignored. A result that is already pending is dropped below for the same reason.
    ++mGeneration;
    setQueryError(QString());
    std::lock_guard<std::mutex> lock(mResultMutex);
    mPending.reset();
    mPendingOrder.reset();
}

void Model::setTable(QString table)
{
    if (!typeIs({SqlRelationalTableModel, SqlTableModel}, "setTable"))
        return;
    // Both buffers take the change, because select() asks the back one for its statement and
    // either may be in that place.
    mFirstModel->setTable(table);
    mSecondModel->setTable(table);
    queryChanged();
}

void Model::setQuery(QString query, QString paginationTail)
{
    if (!typeIs({SqlQueryModel}, "setQuery"))
        return;
    const QString full = query + paginationTail;
    // Repeating the same text keeps the generation, so a refresh under way still counts. setRows()
    // clears mFullQuery, so any non-empty query after it is seen as new.
    if (full != mFullQuery)
        queryChanged();
    mLocalRows = false;
    mQuery = query;
    mFullQuery = full;
    mPaginationTail = paginationTail;
    select();
}

void Model::setQuery(QString query)
{
    setQuery(query, QString());
}

bool Model::setUnpagedModelSize()
{
    if (!typeIs({SqlQueryModel}, "setUnpagedModelSize") || mPaginationTail.isEmpty())
        return false;
    QSqlDatabase db = KSGUI::SessionState::instance().tableModelDb();
    return countRows(db, mQuery, mGeneration);
}

// Wraps the query without its pagination tail, so the total covers all pages: a page of 50 rows
// from a query that gives 230 is counted as 230. The error text is filled only when the caller
// asks for it.
bool Model::countRows(QSqlDatabase& db, const QString& query, quint64 generation, QString* error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM (%1) AS CNT").arg(query)) || !q.first()) {
        qCDebug(lcModels).noquote() << tr("[Error] Can`t get size of query: %1").arg(query);
        if (error)
            *error = q.lastError().databaseText();
        return false;
    }
    // The exchange below stores the total and returns the previous one, so the signal goes out
    // only when the number changed.
    const uint n = q.value(0).toUInt();
    // A count of a query the page has left behind would mislead its pager.
    if (generation == mGeneration && mUnpagedModelSize.exchange(n) != n)
        emit unpagedModelSizeChanged();
    return true;
}

void Model::select()
{
    if (mLocalRows)
        return;
    if (!typeIs({SqlRelationalTableModel, SqlTableModel, SqlQueryModel}, "select"))
        return;
    // A job of this generation that still waits for the connection will read current rows anyway,
    // so a second would only repeat it. refresh() clears the mark once it holds the connection,
    // and from then on select() queues again.
    if (mWaitingGeneration.load() == mGeneration)
        return;
    mWaitingGeneration = mGeneration.load();
    // The job carries copies, because the members may change while it waits or runs on another
    // thread.
    Job job;
    job.generation = mGeneration;
    job.type = mModelType;
    job.query = mQuery;
    job.fullQuery = mModelType == SqlQueryModel ? mFullQuery : backModel()->selectStatementText();
    job.paginationTail = mPaginationTail;
    // Finished futures are dropped here, or the list that waitForRefreshes() walks would grow with
    // each refresh.
    mThread.erase(
        std::remove_if(mThread.begin(), mThread.end(), [](const QFuture<void>& f) { return f.isFinished(); }),
        mThread.end());
    mThread.push_back(ksm::runInPool(*refreshPool(), [this, job] { refresh(job); }));
}

bool Model::runQuery(QSqlDatabase& db, ReadSnapshot& snapshot, const QString& text,
                     std::shared_ptr<const ResultData> shown, std::shared_ptr<const ResultData>& out,
                     const ResultData::RowVisitor& visit, bool& visited, QString& error)
{
    PGconn* conn = KSGUI::nativeConnection(db.driver());
    if (!conn) {
        error = db.lastError().text();
        qCDebug(lcModels).noquote() << "Model: no open catalogue connection:" << error;
        return false;
    }
    const QByteArray statement = text.toUtf8();
    bool began = false;
    // Without an open snapshot this is skipped, out stays null and began false, and the plain read
    // below is the only attempt.
    if (snapshot.open()) {
        // One statement, streamed as a plain read would be, in the snapshot the count reads too.
        out = ResultData::fetch(conn, statement, visit, error, visited, shown, ResultData::Statements::One,
                                &began);
    }
    // A statement that had begun and then failed is not sent again: its error stands.
    if (!out && !began) {
        // Several statements, or one the snapshot refuses (it writes), or one that failed before
        // it ran: the text goes as it is, outside the snapshot, and gives its rows or its own
        // error as it always did.
        snapshot.end();
        // The first attempt's error must not be reported for the second read.
        error.clear();
        out = ResultData::fetch(conn, statement, visit, error, visited, std::move(shown));
    }
    if (!out)
        qCDebug(lcModels).noquote() << error << "\nQuery was:" << text;
    return out != nullptr;
}

// Runs on a pool thread: takes the connection, reads, counts, compares, orders and leaves the
// result pending. The generation is checked again between the long steps, so a query changed
// meanwhile stops the job at the next check.
void Model::refresh(const Job& job)
{
    if (mStopping)
        return;
    // The tables share one catalogue connection. A query waits for it rather than being dropped:
    // a table that is not refreshed by a timer would otherwise never show the rows it asked for.
    std::unique_lock<std::mutex> lock(KSGUI::SessionState::instance().dbMutex(), std::try_to_lock);
    // The first try only decides whether the wait is logged; lock() then blocks until the
    // connection is free.
    if (!lock.owns_lock()) {
        qCDebug(lcModels).noquote() << QStringLiteral("locking in Model::select() : ") + job.query.right(40)
                                    << QThread::currentThreadId();
        lock.lock();
    }
    quint64 waiting = job.generation;
    // Clears the mark only if it still names this job. With generation 7 here and 8 already marked
    // by a newer select(), the exchange fails and 8 stays. It comes before the query is sent, so a
    // select() made during the read gets a read of its own.
    mWaitingGeneration.compare_exchange_strong(waiting, 0);
    if (mStopping || job.generation != mGeneration)
        return;
    QSqlDatabase db = KSGUI::SessionState::instance().tableModelDb();
    const bool counted = job.type == SqlQueryModel && !job.paginationTail.isEmpty();
    // Only a page read beside its total needs a snapshot of its own.
    ReadSnapshot snapshot(counted ? KSGUI::nativeConnection(db.driver()) : nullptr);
    // The shared pointer keeps the shown rows alive for the comparison even if swapModel()
    // replaces them during the query.
    std::shared_ptr<const ResultData> data, shown;
    {
        std::lock_guard<std::mutex> guard(mResultMutex);
        shown = mFrontData;
    }
    // The rows' order under the view's current sort and filters is made here, in the same pass
    // that reads the result, so the swap only hands it over.
    CustomProxyMultifilterModel::OrderBuilder builder(proxyModel->settings(), shown ? shown->rowCount() : 0);
    bool visited = false;
    QString error;
    const bool dataOk = runQuery(
        db, snapshot, job.fullQuery, shown, data,
        [&builder](const ResultData& d, int part, int first, int end) {
            builder.addRows(d, part, first, end);
        },
        visited, error);
    if (!dataOk)
        snapshot.end(); // a failed statement leaves it good for nothing
    bool countOk = true;
    // The count runs even after a failed read, then outside the snapshot, but its error is not
    // taken, so the text of the first failure is the one reported.
    if (counted)
        countOk = countRows(db, job.query, job.generation, dataOk ? &error : nullptr);
    // Nothing more is read from here on, so the transaction does not stay open while the rows are
    // compared and ordered.
    snapshot.end();
    if (!dataOk || !countOk) {
        if (!gFailureLogged.exchange(true))
            qCDebug(lcModels).noquote()
                << tr("Can`t get model %1. SQL query has failed.").arg(dataOk ? tr("size") : tr("data"));
        // reportRead() takes an empty text as success, so a failure without a message gets a fixed
        // one.
        reportRead(job.generation, error.isEmpty() ? QStringLiteral("SQL query has failed.") : error);
        return;
    }
    gFailureLogged = false;
    reportRead(job.generation, QString());
    if (mStopping || job.generation != mGeneration)
        return;
    {
        std::lock_guard<std::mutex> guard(mResultMutex);
        // Equal rows need no swap: the new result is dropped and only rowsUnchanged() goes out,
        // from this object's thread and after another look at the generation.
        if (sameResults(mFrontData.get(), data.get())) {
            QMetaObject::invokeMethod(
                this,
                [this, generation = job.generation] {
                    if (generation == mGeneration)
                        emit rowsUnchanged();
                },
                Qt::QueuedConnection);
            return;
        }
    }
    // Settings changed during the query, or the visitor saw rows that a later statement
    // replaced: the rows are ordered again here, not at the swap.
    const CustomProxyMultifilterModel::Settings settings = proxyModel->settings();
    // The builder's order holds only for the version it was made with: begun under version 4 with
    // the settings now at 5, it is discarded. A change later than this is caught in the proxy's
    // setSource(), which builds an order again when the version is old.
    CustomProxyMultifilterModel::RowOrderPtr order =
        visited && settings.version == builder.version()
            ? builder.finish(data, proxyModel->shownOrder())
            : CustomProxyMultifilterModel::buildOrder(data, settings, proxyModel->shownOrder());
    if (mStopping || job.generation != mGeneration)
        return;
    {
        std::lock_guard<std::mutex> guard(mResultMutex);
        // Replaces a pending result that was not yet taken, so the latest read wins. Rows, order
        // and generation change under one lock because they are taken as a set.
        mPending = std::move(data);
        mPendingOrder = std::move(order);
        mPendingGeneration = job.generation;
    }
    emit bufferModelUpdated();
}

void Model::reportRead(quint64 generation, const QString& error)
{
    const bool failed = !error.isEmpty();
    // A success after a success is silent. Each failure is passed on, since its text may differ
    // from the last, and the first success after a failure passes the empty text that clears the
    // error.
    if (mReadFailed.exchange(failed) == failed && !failed)
        return;
    // Queued to this object: dropped when it is gone, and a later query's reads win.
    QMetaObject::invokeMethod(
        this,
        [this, generation, error] {
            if (generation == mGeneration)
                setQueryError(error);
        },
        Qt::QueuedConnection);
}

void Model::setQueryError(const QString& error)
{
    if (error == mQueryError)
        return;
    mQueryError = error;
    emit queryErrorChanged();
}

void Model::onBufferModelUpdated()
{
    std::shared_ptr<const ResultData> data;
    CustomProxyMultifilterModel::RowOrderPtr order;
    {
        std::lock_guard<std::mutex> guard(mResultMutex);
        // Two reads may queue two signals while only the later result is pending: the first signal
        // takes it and the second finds nothing. The generation is compared again because a job
        // may have stored its rows just after queryChanged() emptied the slot.
        if (!mPending || mPendingGeneration != mGeneration)
            return;
        data = std::move(mPending);
        order = std::move(mPendingOrder);
        mPending.reset();
        mPendingOrder.reset();
    }
    backModel()->setResultData(std::move(data));
    // The back order now belongs to the result just set, and the replaced one leaves through the
    // local.
    std::swap(mBackOrder, order);
    releaseElsewhere(std::move(order));
    // The view still shows the front buffer; the new rows appear when swapModel() is called.
    emit modelIsLoaded();
}

UniversalModel* Model::backModel() const
{
    // When the proxy shows neither buffer, the first one is the back.
    return proxyModel->sourceModel() == mFirstModel ? mSecondModel : mFirstModel;
}

bool Model::removeColumn(int column)
{
    return mFirstModel->removeColumn(column);
}

void Model::clear()
{
    mFirstModel->clear();
    mSecondModel->clear();
    releaseElsewhere(std::move(mBackOrder));
    // Raises the generation, so a job still running cannot bring the cleared rows back.
    queryChanged();
    // Locked only now, because queryChanged() takes the same mutex and std::mutex cannot be locked
    // twice by one thread.
    std::lock_guard<std::mutex> guard(mResultMutex);
    releaseElsewhere(std::move(mFrontData));
}

void Model::setRelation(int column, QString table, QString key, QString data)
{
    if (!typeIs({SqlRelationalTableModel}, "setRelation"))
        return;
    mFirstModel->setRelation(column, QSqlRelation(table, key, data));
    mSecondModel->setRelation(column, QSqlRelation(table, key, data));
    queryChanged();
}

void Model::setFilter(QString filter)
{
    if (!typeIs({SqlRelationalTableModel, SqlTableModel}, "setFilter"))
        return;
    mFirstModel->setFilter(filter);
    mSecondModel->setFilter(filter);
    queryChanged();
}

void Model::setSort(int column, bool isDirect)
{
    // Each column has its own role, numbered from firstColumnRole as in get().
    proxyModel->sortBy(firstColumnRole + column, column, isDirect ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sorted(column, isDirect);
}

void Model::setSort(int column)
{
    setSort(column, true);
}

void Model::setSort()
{
    setSort(0, true);
}

void Model::setFixedFilter(int column, QString value)
{
    proxyModel->setFilterRole(firstColumnRole + column);
    proxyModel->setFilterFixedString(value);
}

void Model::setSoftFilter(int column, QString value)
{
    proxyModel->setSoftFilter(column, value);
    proxyModel->refilter();
    emit filtered();
}

void Model::resetSoftFilters()
{
    proxyModel->resetFilters();
    proxyModel->refilter();
    emit filtered();
}

void Model::setPickFilter(int column, QString value)
{
    proxyModel->togglePickFilter(column, value);
    proxyModel->refilter();
    emit filtered();
}

void Model::swapModel()
{
    // Both pointers are read before setSource(), since backModel() follows the proxy's source and
    // would name the other buffer afterwards. Call this once for each modelIsLoaded(): after a
    // change of buffers the old one holds a null result, which a second swap would show.
    UniversalModel* back = backModel();
    auto* oldFront = qobject_cast<UniversalModel*>(proxyModel->sourceModel());
    proxyModel->setSource(back, std::move(mBackOrder));
    mBackOrder.reset();
    // The result shown until now is never shown again (the next refresh refills this buffer
    // and compares with the front), so it goes at once rather than living beside two others.
    if (oldFront && oldFront != back)
        oldFront->setResultData(nullptr);
    // refresh() reads mFrontData on pool threads, so it changes under the lock.
    std::lock_guard<std::mutex> guard(mResultMutex);
    std::shared_ptr<const ResultData> front = back->resultData();
    std::swap(mFrontData, front);
    releaseElsewhere(std::move(front));
}

namespace {

// PostgreSQL's fixed numbers for its built-in text and double precision types.
constexpr Oid textOid = 25;
constexpr Oid float8Oid = 701;

// Goes by the type held, not by the content: the string "12" is text.
bool isNumber(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isEmptyCell(const QVariant& value)
{
    // Null and the empty string are treated alike: both are stored as SQL NULL, and neither keeps
    // a column from being numeric.
    return value.isNull() || (value.userType() == QMetaType::QString && value.toString().isEmpty());
}

// A result holding the given rows as if the catalogue had sent them in text form.
PGresult* localResult(const QVariantList& values, int columns)
{
    // The cells come row after row: with 3 columns, row 1 column 2 is value 5. Seven values make
    // two rows, and the seventh is left out.
    const int rows = values.size() / columns;
    PGresult* result = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
    if (!result)
        return nullptr;
    std::vector<QByteArray> names;
    std::vector<PGresAttDesc> attributes(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        // A column is numeric when its cells are all numbers or empty: 1, null, 2.5 gives float8,
        // while 1, "a" gives text. A column of empty cells only is numeric too; without rows each
        // column is text.
        bool numbers = rows > 0;
        for (int r = 0; numbers && r < rows; ++r) {
            const QVariant& v = values.at(r * columns + c);
            numbers = isEmptyCell(v) || isNumber(v);
        }
        names.push_back("col" + QByteArray::number(c));
        PGresAttDesc& a = attributes[static_cast<size_t>(c)];
        a = PGresAttDesc();
        // Points into the QByteArray kept in names, whose bytes stay in place when the vector
        // grows. PQsetResultAttrs makes its own copy, so names need only live until then.
        a.name = names.back().data();
        a.typid = numbers ? float8Oid : textOid;
        a.typlen = numbers ? 8 : -1;
        a.atttypmod = -1;
    }
    // The columns must be set before any value, as PQsetvalue refuses a field the result does not
    // have.
    bool ok = PQsetResultAttrs(result, columns, attributes.data()) != 0;
    // PQsetvalue adds a row when given the number just past the last, so rows are filled upwards
    // from 0.
    for (int r = 0; ok && r < rows; ++r) {
        for (int c = 0; ok && c < columns; ++c) {
            const QVariant& v = values.at(r * columns + c);
            if (isEmptyCell(v)) {
                // Length -1 is how libpq marks SQL NULL.
                ok = PQsetvalue(result, r, c, nullptr, -1) != 0;
                continue;
            }
            // Seventeen significant digits are enough to read the same double back: 0.1 is written
            // as 0.10000000000000001. A number in a text column takes the toString() way.
            const QByteArray text = attributes[static_cast<size_t>(c)].typid == float8Oid
                                        ? QByteArray::number(v.toDouble(), 'g', 17)
                                        : v.toString().toUtf8();
            ok = PQsetvalue(result, r, c, const_cast<char*>(text.constData()), text.size()) != 0;
        }
    }
    if (!ok) {
        PQclear(result);
        return nullptr;
    }
    return result;
}

} // namespace

void Model::setRows(const QVariantList& values, int columns)
{
    if (columns <= 0) {
        qCWarning(lcModels) << "Model::setRows: no rows can be made of" << columns << "columns";
        return;
    }
    // Jobs under way go stale first. The flag set next makes select() return at once, so no query
    // replaces these rows until setQuery() is given one.
    queryChanged();
    mLocalRows = true;
    mQuery.clear();
    mFullQuery.clear();
    mPaginationTail.clear();
    PGresult* result = localResult(values, columns);
    if (!result) {
        qCWarning(lcModels) << "Model::setRows: the rows could not be stored";
        return;
    }
    auto data = std::make_shared<const ResultData>(result);
    // Ordered on the calling thread, as no refresh runs for these rows.
    auto order =
        CustomProxyMultifilterModel::buildOrder(data, proxyModel->settings(), proxyModel->shownOrder());
    // The rows are all here, so their number is also the unpaged total.
    mUnpagedModelSize = static_cast<uint>(data->rowCount());
    {
        std::lock_guard<std::mutex> guard(mResultMutex);
        mPending = std::move(data);
        mPendingOrder = std::move(order);
        mPendingGeneration = mGeneration;
    }
    emit bufferModelUpdated();
}

bool Model::equalModels()
{
    return sameResults(mFirstModel->resultData().get(), mSecondModel->resultData().get());
}
