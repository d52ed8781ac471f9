#pragma once
// Gathers every figure of the dashboard page with one catalogue statement on a background
// thread: task counts, hosts on and off line, capacity, RPO compliance, tasks by day, the server
// states, storage amounts and storage-usage trends.
#include "watcherworker.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <mutex>

class DashboardDataWatcher : public QObject
{
    Q_OBJECT
public:
    static DashboardDataWatcher* getInstance();

    // The statement of one refresh for the alive timeout in seconds, the RPO filter and the
    // current local date and time.
    static QString statement(quint32 timeoutSeconds, const QString& rpoFilter, const QDateTime& now);

    // Parsers of the catalogue's array texts.
    static QStringList arrayElements(const QString& arrayText);
    static QVariantMap parseTasksByDay(const QString& arrayText);
    // A trend's values under their moments: days back from `today` (week, month) or months
    // back with the last value at `today` (half-year, year).
    static QVariantMap trendToMap(const QString& arrayText, bool monthly, const QDate& today);

    // Waits for the refreshes queued so far (tests).
    void waitForRefresh() { mWorker.waitForIdle(); }
    // Drops queued refreshes and waits for the running one (logout, exit).
    void stop() { mWorker.stop(); }

signals:
    void updated();

public slots:
    QVariantMap getParams() const;
    void update();
    void setRPOResources(QStringList resources, QStringList clients);

private:
    DashboardDataWatcher();
    void updatePrivate();
    void parse(const QSqlRecord& row);

    mutable std::mutex paramsMutex; // guards the two members below
    QString mRPOFilter;
    QVariantMap mParams;
    WatcherWorker mWorker;
    WatcherSession::FirstRowReader mReader{"DashboardDataWatcher"};
};
