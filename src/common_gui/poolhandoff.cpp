#include "poolhandoff.h"

#include <QException>
#include <QFutureInterface>
#include <QRunnable>
#include <QThreadPool>

#if defined(__SANITIZE_THREAD__)
#define KSM_TSAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KSM_TSAN_BUILD 1
#endif
#endif

#ifdef KSM_TSAN_BUILD
#include <sanitizer/tsan_interface.h>
#endif

namespace ksm {

void handOver([[maybe_unused]] const void* token)
{
#ifdef KSM_TSAN_BUILD
    __tsan_release(const_cast<void*>(token));
#endif
}

void takeOver([[maybe_unused]] const void* token)
{
#ifdef KSM_TSAN_BUILD
    __tsan_acquire(const_cast<void*>(token));
#endif
}

namespace {

class PoolJob : public QRunnable
{
public:
    PoolJob(const QThreadPool& pool, std::function<void()> job) : mPool(&pool), mJob(std::move(job))
    {
        handOver(this);
    }

    void run() override
    {
        takeOver(this);
        std::function<void()> job = std::move(mJob);
        job();
        // The captures die here, before the pool can report the job done.
        job = nullptr;
        handOver(mPool);
    }

private:
    const QThreadPool* mPool;
    std::function<void()> mJob;
};

} // namespace

void startInPool(QThreadPool& pool, std::function<void()> job)
{
    pool.start(new PoolJob(pool, std::move(job)));
}

void waitForPool(QThreadPool& pool)
{
    pool.waitForDone();
    takeOver(&pool);
}

QFuture<void> runInPool(QThreadPool& pool, std::function<void()> job)
{
    QFutureInterface<void> promise;
    promise.reportStarted();
    QFuture<void> future = promise.future();
    const QThreadPool* token = &pool;
    startInPool(pool, [promise, token, job = std::move(job)]() mutable {
        // As QtConcurrent::run: an exception ends the job and is kept by its future.
        try {
            job();
        } catch (const QException& e) {
            promise.reportException(e);
        } catch (...) {
            promise.reportException(QUnhandledException());
        }
        job = nullptr;
        handOver(token);
        promise.reportFinished();
    });
    return future;
}

void waitForJob(QFuture<void>& future, const QThreadPool& pool)
{
    future.waitForFinished();
    takeOver(&pool);
}

} // namespace ksm
