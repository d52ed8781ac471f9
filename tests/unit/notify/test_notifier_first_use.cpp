// The notifier belongs to the application's thread even when a worker asks for it first (a login
// thread can): the QML engine refuses to connect to an object of another thread.
#include "notifier.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

TEST(NotifierFirstUse, AWorkerAskingFirstLeavesItOnTheApplicationThread)
{
    Notifier* seen = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&seen] { seen = Notifier::getInstance(); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen, Notifier::getInstance());
    EXPECT_EQ(seen->thread(), QCoreApplication::instance()->thread());
}
