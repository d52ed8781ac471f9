#pragma once
// The SQL table model that the table pages bind to: two result buffers behind a filtering
// proxy. A refresh runs the page's query on a pool thread, on that thread's own catalogue
// connection, and the view is told to swap the buffers only when the result changed.
#include "customproxymultifiltermodel.h"
#include "universalmodel.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class QSqlDatabase;
class QThreadPool;

class Model : public QObject
{
    Q_OBJECT
    // Why the last read of the query shown failed; empty while it reads. The table says so
    // instead of showing an empty grid.
    Q_PROPERTY(QString queryError READ queryError NOTIFY queryErrorChanged)
public:
    enum ModelType { SqlRelationalTableModel = 0, SqlTableModel = 1, SqlQueryModel = 2 };

    explicit Model(QObject* parent = nullptr);
    // Refreshes still running are told to stop and waited for: they use this object.
    ~Model() override;

    // Waits for the refreshes started so far (the pool's threads and their connections stay).
    void waitForRefreshes();

    // The threads the refreshes run on. They end with the application object, so their own
    // catalogue connections are closed while the SQL layer still exists.
    static QThreadPool* refreshPool();

    QString queryError() const { return mQueryError; }

signals:
    void modelIsLoaded();
    // A read of the current query gave the rows already shown: nothing is swapped in, and the
    // rows shown are that query's.
    void rowsUnchanged();
    void bufferModelUpdated();
    void filtered();
    void sorted(int column, bool isDirect);
    void unpagedModelSizeChanged();
    void queryErrorChanged();

public slots:
    int getInt(int row, int role);
    QVariant get(int row, int role);
    void post(int row, int role, QVariant data);
    QAbstractItemModel* getModel();
    void setModelType(int modelType);
    void universalFunction(QString action, int row);
    bool isVisibleColumn(QString column);
    bool isSoftFilteredColumn(int column);
    bool isReverseFilteredColumn(int column);
    QString getSoftFilter(int column);
    QStringList getReverseFilters(int column);
    void resetReverseFilters(int column);
    uint getUnpagedModelSize();
    void setTable(QString table);
    void setQuery(QString query, QString paginationTail);
    void setQuery(QString query);
    bool setUnpagedModelSize();
    void select();
    bool removeColumn(int column);
    void clear();
    void setRelation(int column, QString table, QString key, QString data);
    void setFilter(QString filter);
    void setSort(int column, bool isDirect);
    void setSort(int column);
    void setSort();
    void setFixedFilter(int column, QString value);
    void setSoftFilter(int column, QString value);
    void resetSoftFilters();
    void setPickFilter(int column, QString value);
    void swapModel();
    bool equalModels();
    // Shows rows that come from elsewhere than the catalogue (a server's lists): `values` row
    // after row, `columns` to a row. A column whose values are all numbers sorts as numbers; an
    // empty text is an empty cell. The view swaps them in as it does a refresh.
    void setRows(const QVariantList& values, int columns);

private:
    // What one refresh runs, copied on the GUI thread when it starts.
    struct Job
    {
        quint64 generation = 0;
        int type = SqlQueryModel;
        QString query;
        QString fullQuery;
        QString paginationTail;
    };

    class ReadSnapshot;

    UniversalModel* backModel() const;
    void refresh(const Job& job);
    // Reads the rows, compared as they come with `shown` (the front's result).
    bool runQuery(QSqlDatabase& db, ReadSnapshot& snapshot, const QString& text,
                  std::shared_ptr<const ResultData> shown, std::shared_ptr<const ResultData>& out,
                  const ResultData::RowVisitor& visit, bool& visited, QString& error);
    bool countRows(QSqlDatabase& db, const QString& query, quint64 generation, QString* error = nullptr);
    // From a refresh's thread: hands the outcome of reading `generation` to the GUI thread.
    void reportRead(quint64 generation, const QString& error);
    void setQueryError(const QString& error);
    void onBufferModelUpdated();
    void queryChanged();
    bool typeIs(std::initializer_list<int> types, const char* where) const;

    UniversalModel* mFirstModel;
    UniversalModel* mSecondModel;
    CustomProxyMultifilterModel* proxyModel;
    std::vector<bool> mVisibleColumns;
    int mModelType = SqlQueryModel;
    bool mLocalRows = false;            // rows given by setRows: nothing to select
    std::vector<QFuture<void>> mThread; // refreshes started and maybe still running
    QString mQuery;
    QString mFullQuery;
    QString mPaginationTail;
    std::atomic<uint> mUnpagedModelSize{0};

    // Results of a query the page no longer shows are dropped: the generation changes with
    // every new query text and every clear().
    std::atomic<quint64> mGeneration{1};
    std::atomic<bool> mStopping{false};
    // Generation of a refresh queued and not yet holding the connection: a timer's next tick
    // for the same query adds no second one behind it.
    std::atomic<quint64> mWaitingGeneration{0};
    std::mutex mResultMutex; // guards the two members below
    std::shared_ptr<const ResultData> mFrontData;
    std::shared_ptr<const ResultData> mPending;
    CustomProxyMultifilterModel::RowOrderPtr mPendingOrder;
    quint64 mPendingGeneration = 0;
    // The shown rows of the back buffer, made by the refresh that filled it (GUI thread only).
    CustomProxyMultifilterModel::RowOrderPtr mBackOrder;
    QString mQueryError; // GUI thread only
    // A failure was handed over and no success since: only then does a success report.
    std::atomic<bool> mReadFailed{false};
};
