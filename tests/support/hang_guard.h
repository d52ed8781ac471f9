#pragma once
// Ends the test process with a message when a step does not come back in time: a deadlock then
// shows as a failure naming the step, not as a run that waits for the suite's time limit.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace ksmtest {

class HangGuard
{
public:
    HangGuard(std::string step, std::chrono::seconds limit)
        : mWatcher([this, step = std::move(step), limit] {
              std::unique_lock<std::mutex> lock(mMutex);
              if (!mDone.wait_for(lock, limit, [this] { return mFinished; })) {
                  std::fprintf(stderr, "%s did not come back within %lld s: it hangs\n", step.c_str(),
                               static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }

    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mFinished = true;
        }
        mDone.notify_one();
        mWatcher.join();
    }

    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex mMutex;
    std::condition_variable mDone;
    bool mFinished = false;
    std::thread mWatcher;
};

} // namespace ksmtest
