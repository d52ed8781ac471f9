#pragma once
// Jobs for QThreadPool whose hand-over is visible to ThreadSanitizer. Qt is built without it, so
// the locks by which a pool passes a job to its thread, and by which waitForDone() learns that
// the job ended, are invisible to it: every job would look racy against its poster. These
// helpers tell it of both hand-overs; in other builds they are plain QThreadPool calls.
#include <QFuture>

#include <functional>

class QThreadPool;

namespace ksm {

// ThreadSanitizer's release and acquire on `token`: what one thread did before handOver(t) is
// seen by a thread after its takeOver(t). Nothing in other builds.
void handOver(const void* token);
void takeOver(const void* token);

// QThreadPool::start. The job's captures are released on the pool thread before it ends.
void startInPool(QThreadPool& pool, std::function<void()> job);
// QThreadPool::waitForDone, after which the finished jobs' effects count as seen.
void waitForPool(QThreadPool& pool);

// A pool job with a future, as QtConcurrent::run; waitForJob waits for it.
QFuture<void> runInPool(QThreadPool& pool, std::function<void()> job);
void waitForJob(QFuture<void>& future, const QThreadPool& pool);

} // namespace ksm
