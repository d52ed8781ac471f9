// Jobs handed to a pool thread see what the poster wrote before, and the poster sees what they
// wrote once it has waited. Plain (not atomic) data on purpose: in a KSM_SANITIZE=thread build
// a hand-over that ThreadSanitizer cannot see fails these cases with a race report. One pool
// thread that stays, so later jobs reuse it: that reuse goes through Qt's own locks only.
#include "poolhandoff.h"

#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

struct OneThreadPool : QThreadPool
{
    OneThreadPool()
    {
        setMaxThreadCount(1);
        setExpiryTimeout(-1);
    }
};

} // namespace

TEST(PoolHandoff, JobsSeeThePostersDataAndThePosterSeesTheirs)
{
    OneThreadPool pool;
    std::vector<int> values;
    for (int round = 0; round < 3; ++round) {
        values.assign(100, round);
        int sum = 0;
        for (int i = 0; i < 10; ++i)
            ksm::startInPool(pool, [&values, &sum, i] {
                sum += values[i];
                values[i] = -1;
            });
        ksm::waitForPool(pool);
        EXPECT_EQ(sum, 10 * round);
        EXPECT_EQ(values[0], -1);
        EXPECT_EQ(values[10], round);
    }
}

TEST(PoolHandoff, AFutureJobEndsWithItsCapturesGone)
{
    OneThreadPool pool;
    for (int round = 0; round < 3; ++round) {
        auto data = std::make_shared<std::vector<int>>(50, round);
        std::weak_ptr<std::vector<int>> watch = data;
        int seen = 0;
        QFuture<void> future = ksm::runInPool(pool, [data = std::move(data), &seen] { seen = data->at(49); });
        ksm::waitForJob(future, pool);
        EXPECT_TRUE(future.isFinished());
        EXPECT_EQ(seen, round);
        // Released on the pool thread: the waiting thread does not pay for it.
        EXPECT_TRUE(watch.expired());
    }
}

TEST(PoolHandoff, AJobDroppedBeforeItRunsIsReleased)
{
    OneThreadPool pool;
    int blocked = 0;
    auto data = std::make_shared<int>(1);
    std::weak_ptr<int> watch = data;
    bool ran = false;
    // The first job holds the only thread until the second one has been dropped.
    std::atomic<bool> go{false};
    ksm::startInPool(pool, [&go, &blocked] {
        while (!go)
            QThread::msleep(1);
        blocked = 1;
    });
    ksm::startInPool(pool, [data = std::move(data), &ran] { ran = *data == 1; });
    pool.clear();
    EXPECT_TRUE(watch.expired());
    go = true;
    ksm::waitForPool(pool);
    EXPECT_EQ(blocked, 1);
    EXPECT_FALSE(ran);
}
