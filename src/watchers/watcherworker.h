#pragma once
// The background thread of one watcher. Refreshes queue on it one after the other, so the watcher
// reads on a catalogue connection of its own that never meets the GUI thread's transaction.
#include <QThreadPool>

#include <atomic>
#include <functional>

class WatcherWorker
{
public:
    WatcherWorker();
    ~WatcherWorker();
    WatcherWorker(const WatcherWorker&) = delete;
    WatcherWorker& operator=(const WatcherWorker&) = delete;

    // Queues a refresh. A coalescing refresh is dropped while another coalescing one still
    // waits its turn: a slow catalogue must not pile up timer refreshes.
    void post(std::function<void()> job, bool coalesce = false);
    // Drops what waits, waits for the running refresh and ends the thread, which closes its
    // connection (logout and exit). Later posts start a new thread.
    void stop();
    // Waits until nothing runs or waits (tests and benchmarks).
    void waitForIdle();

private:
    QThreadPool mPool;
    std::atomic<bool> mQueued{false};
};

#include <QSqlRecord>
#include <QString>

#include <mutex>

class QSqlDatabase;

namespace WatcherSession {

// How a refresh that finds the session's database mutex held goes on.
enum class WhenBusy { Skip, Wait };
// Whether a refresh may read now: a session is logged in and the session's database mutex is
// held in `lock`. A timer's refresh skips a busy catalogue (the next tick reads); one a page
// asked for and waits on waits for the mutex. Logged out, the refresh ends without a word.
bool begin(std::unique_lock<std::mutex>& lock, WhenBusy whenBusy);
// The calling thread's table-model connection when it is open.
bool openConnection(QSqlDatabase& db);

// Runs a statement that must give a row and copies that row into `row`. A failure is logged
// under `who` once: the same failure again stays quiet until a refresh succeeds, so a catalogue
// that cannot answer does not fill the log every few seconds.
class FirstRowReader
{
public:
    explicit FirstRowReader(const char* who) : mWho(who) {}
    bool read(QSqlDatabase& db, const QString& statement, QSqlRecord& row);

private:
    const char* mWho;
    QString mLastFailure; // touched on the worker thread only
};

} // namespace WatcherSession
