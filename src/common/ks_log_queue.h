#pragma once
// Asynchronous logging: while a LogsQueueHandlerController exists, finished lines go into a
// bounded queue and one background thread writes them in batches.
#include "ks_log_stream.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <sstream>
#include <thread>

// One queued line; moved, never copied.
struct KsLogQueueEntry
{
    int level = 0;
    std::stringstream text;
    bool colour = true;
    ks_logger::DestinationList destinations;
};

class KsLogQueue
{
public:
    explicit KsLogQueue(size_t capacity, std::uint8_t overflowMode = 0)
        : overflowMode(overflowMode), capacity(capacity)
    {
    }
    ~KsLogQueue() { notifyAll(); }

    // False when the entry was discarded (full queue in overflow mode 1).
    bool push(KsLogQueueEntry&& entry);
    // Waits at most timeoutMs when empty, then hands over everything queued, oldest first.
    void takeAll(std::deque<KsLogQueueEntry>& out, int timeoutMs);
    void notifyAll();
    size_t size();

    std::uint8_t overflowMode; // 1: a full queue drops the new entry; otherwise the oldest

private:
    std::deque<KsLogQueueEntry> entries;
    size_t capacity;
    std::mutex mutex;
    std::condition_variable ready;
};

// At most one exists at a time; its lifetime is the span of asynchronous logging.
class KsLogStream::LogsQueueHandlerController
{
public:
    LogsQueueHandlerController();
    virtual ~LogsQueueHandlerController();
    LogsQueueHandlerController(const LogsQueueHandlerController&) = delete;
    LogsQueueHandlerController& operator=(const LogsQueueHandlerController&) = delete;

private:
    std::thread worker;
};

namespace ks_logger {
// The process-wide queue: 10000 entries, dropping the oldest when full.
KsLogQueue& logQueue();
extern std::atomic<bool> asyncLoggingEnabled;
void queueWorker(KsLogStream::LogsQueueHandlerController* controller);
} // namespace ks_logger
