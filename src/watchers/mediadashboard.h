#pragma once
// The figures of one media server for the servers page: capacity of its pools, tape libraries
// and cartridges, clouds and the recent load samples, read with one statement on a background
// thread; QML reads the values by column name after `updated`.
#include "watcherworker.h"

#include <QObject>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <mutex>
#include <vector>

class MediaDashboard : public QObject
{
    Q_OBJECT
public:
    explicit MediaDashboard(QObject* parent);
    ~MediaDashboard() override;

    // One unit of the statement: result column names, one expression each, from items, conditions.
    struct QueryPart
    {
        QStringList keys, expressions, from, conditions;
    };
    static QString compose(const std::vector<QueryPart>& parts);
    static std::vector<QueryPart> fullParts(int mediaServerId);
    static QueryPart samplesPart(int mediaServerId, int limit);

    // Waits for the refreshes queued so far (tests).
    void waitForRefresh() { mWorker.waitForIdle(); }
    // Drops queued refreshes and waits for the running one (logout, destruction).
    void stop() { mWorker.stop(); }

signals:
    void updated();
    void monitoringDataUpdated();

public slots:
    QVariant getParam(QString key);
    void update(int mediaServerId);
    void updateMonitoringData(int mediaServerId, int limit);
    int maxLimit() const { return mMaxLimit; }

private:
    // The page's first figures wait for a busy catalogue; the timer's samples skip it.
    void refresh(const QString& statement, WatcherSession::WhenBusy whenBusy, void (MediaDashboard::*done)());

    static constexpr int mMaxLimit = 150;
    std::mutex mResultMutex; // guards mResult
    // The row of the last successful refresh, kept as values: a query object would belong to the
    // worker's connection, which the GUI thread must not touch.
    QSqlRecord mResult;
    WatcherWorker mWorker;
    WatcherSession::FirstRowReader mReader{"MediaDashboard"};
};
