#pragma once
// The log statement: KsLog(level) << values...; the line is written when the handle dies.
// A handle whose level is off stays empty and costs no allocation.
#include "ks_log_destinations.h"
#include "ks_log_levels.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

// One line being built: prefix, inserted text and where it goes.
class KsLogStream
{
public:
    class LogsQueueHandlerController; // ks_log_queue.h

    explicit KsLogStream(int level);
    KsLogStream(int level, int mode, std::shared_ptr<KsDestination::KsLogger> destination);
    ~KsLogStream(); // dispatches the line
    KsLogStream(const KsLogStream&) = delete;
    KsLogStream& operator=(const KsLogStream&) = delete;

    void writeNow();
    void enqueue(); // ks_log_queue.cpp

    std::stringstream text;
    int level;
    ks_logger::DestinationList destinations;
    int mode = 0; // 0: global and own destinations; 1: own only (global when none)
    void (KsLogStream::*dispatch[2])();
    bool colour = true;

private:
    void writePrefix();
};

// The handle of one log statement.
class KsLog
{
public:
    explicit KsLog(int level);
    KsLog(int level, int mode, std::shared_ptr<KsDestination::KsLogger> destination);
    KsLog(const KsLog&) = delete;
    KsLog& operator=(const KsLog&) = delete;
    KsLog(KsLog&&) = default;
    ~KsLog() = default;

    template <typename T> KsLog& operator<<(const T& value)
    {
        if (record)
            record->text << value;
        return *this;
    }
    // Only up to the first NUL, as the string's C view.
    KsLog& operator<<(const std::string& value)
    {
        if (record)
            record->text << value.c_str();
        return *this;
    }
    KsLog& operator<<(std::ostream& (*manipulator)(std::ostream&))
    {
        if (record)
            manipulator(record->text);
        return *this;
    }

    static void ensureConfigLoaded();
    static bool isEnabled(int level);

private:
    std::unique_ptr<KsLogStream> record;
};

namespace ks_logger {
// Writes one finished line to each destination of the list, coloured where that applies.
void writeToDestinations(const std::string& text, int level, const DestinationList& destinations,
                         bool colour);
} // namespace ks_logger
