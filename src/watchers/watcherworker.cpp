#include "watcherworker.h"

#include "poolhandoff.h"

WatcherWorker::WatcherWorker()
{
    mPool.setMaxThreadCount(1);
    // The thread, and its connection, stay between refreshes until stop().
    mPool.setExpiryTimeout(-1);
}

WatcherWorker::~WatcherWorker()
{
    stop();
}

void WatcherWorker::post(std::function<void()> job, bool coalesce)
{
    if (!coalesce) {
        ksm::startInPool(mPool, std::move(job));
        return;
    }
    if (mQueued.exchange(true))
        return;
    ksm::startInPool(mPool, [this, job = std::move(job)] {
        mQueued = false;
        job();
    });
}

void WatcherWorker::stop()
{
    mPool.clear();
    mQueued = false;
    // Returns once the thread has ended: its catalogue connections are gone with it.
    ksm::waitForPool(mPool);
}

void WatcherWorker::waitForIdle()
{
    ksm::waitForPool(mPool);
}

#include "customsqlquery.h"
#include "session.h"
#include "watcherslog.h"

#include <QDebug>
#include <QSqlError>

#include <exception>

namespace WatcherSession {

bool begin(std::unique_lock<std::mutex>& lock, WhenBusy whenBusy)
{
    KSGUI::SessionState& session = KSGUI::SessionState::instance();
    const auto loggedIn = [&session] { return session.auth().auth_ok && !KSGUI::SessionState::sessionEnded(); };
    if (!loggedIn())
        return false;
    lock = std::unique_lock<std::mutex>(session.dbMutex(), std::try_to_lock);
    if (lock.owns_lock())
        return true;
    if (whenBusy == WhenBusy::Skip)
        return false;
    qCDebug(lcWatchers) << "A refresh waits for the catalogue connection";
    lock.lock();
    // A logout holds the mutex while it closes the connections.
    if (loggedIn())
        return true;
    lock.unlock();
    return false;
}

bool openConnection(QSqlDatabase& db)
{
    db = KSGUI::SessionState::instance().tableModelDb();
    return db.isOpen();
}

bool FirstRowReader::read(QSqlDatabase& db, const QString& statement, QSqlRecord& row)
{
    KSGUI::CustomSqlQuery query(&db);
    QString failure;
    try {
        query.execOrThrow(statement, KSGUI::CustomSqlQuery::FirstRow);
        row = query.record();
        mLastFailure.clear();
        return true;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        if (failure != mLastFailure)
            qCWarning(lcWatchers).noquote() << QStringLiteral("%1: %2").arg(QLatin1String(mWho), failure);
    } catch (...) {
        failure = query.lastError().text();
        if (failure != mLastFailure)
            qCCritical(lcWatchers).noquote()
                << "Unexpected error during exec" << failure << query.lastQuery();
    }
    mLastFailure = failure;
    return false;
}

} // namespace WatcherSession
