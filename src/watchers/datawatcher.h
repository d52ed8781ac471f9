#pragma once
// The background watcher of the catalogue counters that the status panel and header show:
// unauthorised hosts, obsoleted rules and policies, client requests and the service mode.
#include "watcherworker.h"

#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <mutex>

class DataWatcher : public QObject
{
    Q_OBJECT
public:
    static DataWatcher* getInstance();

    // The refresh interval in milliseconds for the table refresh period: one and a half times
    // the period's number, never below 5000.
    static int refreshInterval(int period);
    // The statement of one refresh.
    static QString statement();

    const QTimer& refreshTimer() const { return mTimer; }
    // Queues one refresh on the worker, as the timer does.
    void startRefresh();
    // Waits for the refreshes queued so far (tests).
    void waitForRefresh() { mWorker.waitForIdle(); }
    // Drops queued refreshes and waits for the running one (logout, exit).
    void stop();

signals:
    void serviceModeChanged(bool serviceMode);
    void paramsChanged();

public slots:
    QVariantMap getParams() const;
    bool isServiceMode() const;
    void sendServiceMode(bool value);
    int unauthorizedClients() const;
    int unauthorizedMedia() const;

private:
    DataWatcher();
    // At exit, while the application still exists: no more refreshes, the worker ended.
    static void shutdown();
    void refresh();

    mutable std::mutex mMutex; // guards mParams
    QVariantMap mParams;
    QTimer mTimer;
    WatcherWorker mWorker;
    WatcherSession::FirstRowReader mReader{"DataWatcher"};
};
