#include "ks_log_queue.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ks_logger {

std::atomic<bool> asyncLoggingEnabled{false};

KsLogQueue& logQueue()
{
    static KsLogQueue queue(10000, 0);
    return queue;
}

void queueWorker(KsLogStream::LogsQueueHandlerController*)
{
    std::deque<KsLogQueueEntry> batch;
    while (asyncLoggingEnabled) {
        logQueue().takeAll(batch, 300);
        std::lock_guard<std::recursive_mutex> lock(configMutex);
        while (asyncLoggingEnabled && !batch.empty()) {
            KsLogQueueEntry entry = std::move(batch.front());
            batch.pop_front();
            const std::string line = entry.text.str();
            writeToDestinations(line, entry.level, entry.destinations, entry.colour);
            for (const auto& d : entry.destinations)
                d->flush_log();
            writeToDestinations(line, entry.level, globalDestinations, entry.colour);
        }
        for (const auto& d : globalDestinations)
            d->flush_log();
    }
}

} // namespace ks_logger

using namespace ks_logger;

bool KsLogQueue::push(KsLogQueueEntry&& entry)
{
    bool appended = true;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (entries.size() != capacity) {
            entries.push_back(std::move(entry));
        } else if (overflowMode == 1) {
            appended = false;
        } else {
            entries.pop_front();
            entries.push_back(std::move(entry));
        }
        ready.notify_one();
    }
    return appended;
}

void KsLogQueue::takeAll(std::deque<KsLogQueueEntry>& out, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (entries.empty())
        ready.wait_for(lock, std::chrono::milliseconds(timeoutMs));
    entries.swap(out);
}

void KsLogQueue::notifyAll()
{
    std::lock_guard<std::mutex> lock(mutex);
    ready.notify_all();
}

size_t KsLogQueue::size()
{
    std::lock_guard<std::mutex> lock(mutex);
    return entries.size();
}

void KsLogStream::enqueue()
{
    if (!loggingEnabled)
        return;
    KsLogQueueEntry entry;
    entry.level = level;
    entry.text << text.str();
    entry.colour = colour;
    entry.destinations = destinations;
    logQueue().push(std::move(entry));
}

KsLogStream::LogsQueueHandlerController::LogsQueueHandlerController()
{
    if (asyncLoggingEnabled) {
        // A second controller breaks the contract; stop as an assertion would, also in release builds.
        std::fprintf(stderr,
                     "ks_logger: KsLogStream::LogsQueueHandlerController::LogsQueueHandlerController(): "
                     "Assertion `!asyncLoggingEnabled' failed.\n");
        std::abort();
    }
    asyncLoggingEnabled = true;
    worker = std::thread(queueWorker, this);
    useQueue = true;
}

KsLogStream::LogsQueueHandlerController::~LogsQueueHandlerController()
{
    useQueue = false;
    asyncLoggingEnabled = false;
    logQueue().notifyAll();
    if (worker.joinable())
        worker.join();
}
