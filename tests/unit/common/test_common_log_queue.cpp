// The bounded log queue and the asynchronous writer.
#include "ks_log_queue.h"
#include "log_test_support.h"

#include <gtest/gtest.h>
#include <thread>

using logtest::RecordingLogger;

namespace {

KsLogQueueEntry entry(const std::string& text)
{
    KsLogQueueEntry e;
    e.level = KsLogLevel::Info;
    e.text << text;
    return e;
}

std::vector<std::string> texts(const std::deque<KsLogQueueEntry>& batch)
{
    std::vector<std::string> out;
    for (const auto& e : batch)
        out.push_back(e.text.str());
    return out;
}

// Waits until the recorder holds count lines; the test's own timeout bounds a failure.
std::vector<std::string> waitForLines(RecordingLogger& rec, size_t count)
{
    while (rec.lines().size() < count)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return rec.lines();
}

std::string body(const std::string& line)
{
    return line.substr(line.find("] ") + 2);
}

} // namespace

TEST(LogQueue, FullQueueDropsTheOldest)
{
    KsLogQueue queue(3);
    for (const char* t : {"1", "2", "3"})
        EXPECT_TRUE(queue.push(entry(t)));
    EXPECT_TRUE(queue.push(entry("4")));
    EXPECT_EQ(queue.size(), 3u);
    std::deque<KsLogQueueEntry> batch;
    queue.takeAll(batch, 0);
    EXPECT_EQ(texts(batch), (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_EQ(queue.size(), 0u);
}

TEST(LogQueue, OverflowModeOneDropsTheNewEntry)
{
    KsLogQueue queue(2, 1);
    EXPECT_TRUE(queue.push(entry("1")));
    EXPECT_TRUE(queue.push(entry("2")));
    EXPECT_FALSE(queue.push(entry("3")));
    std::deque<KsLogQueueEntry> batch;
    queue.takeAll(batch, 0);
    EXPECT_EQ(texts(batch), (std::vector<std::string>{"1", "2"}));
}

TEST(LogQueue, ProcessQueueHoldsTenThousand)
{
    auto& queue = ks_logger::logQueue();
    for (int i = 0; i < 10001; ++i)
        queue.push(entry(std::to_string(i)));
    std::deque<KsLogQueueEntry> batch;
    queue.takeAll(batch, 0);
    ASSERT_EQ(batch.size(), 10000u);
    EXPECT_EQ(batch.front().text.str(), "1");
    EXPECT_EQ(batch.back().text.str(), "10000");
}

TEST(LogQueue, TakeFromAnEmptyQueueReturnsNothing)
{
    KsLogQueue queue(5);
    std::deque<KsLogQueueEntry> batch;
    queue.takeAll(batch, 20);
    EXPECT_TRUE(batch.empty());
}

TEST(LogQueue, ControllerWritesInOrderThenStopsQueueing)
{
    auto global = std::make_shared<RecordingLogger>(KsDestination::ServerCode, "global");
    auto own = std::make_shared<RecordingLogger>(KsDestination::ServerCode, "own");
    logtest::resetLogger({global});
    {
        KsLogStream::LogsQueueHandlerController controller;
        EXPECT_TRUE(ks_logger::useQueue.load());
        for (int i = 0; i < 200; ++i)
            KsLog(KsLogLevel::Info) << "line " << i;
        KsLog(KsLogLevel::Info, 1, own) << "own line";
        const auto lines = waitForLines(*global, 201);
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(body(lines[i]), "Info: line " + std::to_string(i));
        // Queued lines go to their own destinations and the global ones, whatever the mode.
        EXPECT_EQ(body(lines[200]), "Info: own line");
        EXPECT_EQ(waitForLines(*own, 1).size(), 1u);

        ks_logger::loggingEnabled = false;
        KsLog(KsLogLevel::Error) << "dropped";
        ks_logger::loggingEnabled = true;
    }
    EXPECT_FALSE(ks_logger::useQueue.load());
    EXPECT_FALSE(ks_logger::asyncLoggingEnabled.load());
    EXPECT_EQ(global->lines().size(), 201u);
    KsLog(KsLogLevel::Info) << "synchronous";
    EXPECT_EQ(body(global->lines().back()), "Info: synchronous");

    // A new controller after the old one is gone starts a new worker.
    KsLogStream::LogsQueueHandlerController again;
    KsLog(KsLogLevel::Info) << "queued again";
    EXPECT_EQ(body(waitForLines(*global, 203).back()), "Info: queued again");
}

TEST(LogQueueDeathTest, SecondControllerStopsTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            KsLogStream::LogsQueueHandlerController first;
            KsLogStream::LogsQueueHandlerController second;
        },
        "asyncLoggingEnabled");
}
