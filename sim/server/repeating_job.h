#pragma once
// A job the substitute server repeats on its own: run at once, then again after the wait each run
// returns. The timer's runs and those called for from any thread take turns on one strand.
#include <boost/asio.hpp>

#include <chrono>
#include <functional>
#include <utility>

class RepeatingJob
{
public:
    using Job = std::function<std::chrono::milliseconds()>;

    RepeatingJob(boost::asio::io_context& io, Job job)
        : strand_(boost::asio::make_strand(io)), timer_(strand_), job_(std::move(job))
    {
    }

    void start() { schedule(std::chrono::milliseconds(0)); }
    // A run at once; the next follows its wait after it.
    void runNow()
    {
        boost::asio::post(strand_, [this] { run(); });
    }

private:
    void schedule(std::chrono::milliseconds after)
    {
        timer_.expires_after(after);
        timer_.async_wait([this](auto ec) {
            if (!ec)
                run();
        });
    }
    void run() { schedule(job_()); }

    boost::asio::strand<boost::asio::io_context::executor_type> strand_;
    boost::asio::steady_timer timer_;
    Job job_;
};
