#include "ks_log_stream.h"

#include "ks_install_root.h"
#include "ks_logger_config.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <locale>

using namespace ks_logger;

KsLogStream::KsLogStream(int level) : text(std::ios::in | std::ios::out), level(level)
{
    dispatch[0] = &KsLogStream::writeNow;
    dispatch[1] = &KsLogStream::enqueue;
    writePrefix();
}

KsLogStream::KsLogStream(int level, int mode, std::shared_ptr<KsDestination::KsLogger> destination)
    : text(std::ios::in | std::ios::out), level(level), mode(mode)
{
    if (destination)
        destinations.push_back(std::move(destination));
    dispatch[0] = &KsLogStream::writeNow;
    dispatch[1] = &KsLogStream::enqueue;
    writePrefix();
}

KsLogStream::~KsLogStream()
{
    (this->*dispatch[useQueue.load() ? 1 : 0])();
}

void KsLogStream::writePrefix()
{
    text.imbue(std::locale::classic());
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    text << "[" << std::put_time(&tm, "%Y-%m-%d %X") << "] " << levelName(level) << ": ";
}

void KsLogStream::writeNow()
{
    // Counted before loggingEnabled is read, so a rebuild waits for this writer.
    ++activeWriters;
    if (loggingEnabled && (level & levelMask.load()) != 0) {
        if (destinations.empty() && globalDestinations.empty())
            destinations.push_back(std::make_shared<KsDestination::StdoutLogger>());
        const std::string line = text.str();
        if (mode == 0) {
            writeToDestinations(line, level, globalDestinations, colour);
            writeToDestinations(line, level, destinations, colour);
        } else if (mode == 1) {
            writeToDestinations(line, level, destinations.empty() ? globalDestinations : destinations,
                                colour);
        }
        for (const auto& d : destinations)
            d->flush_log();
        for (const auto& d : globalDestinations)
            d->flush_log();
    }
    --activeWriters;
}

KsLog::KsLog(int level)
{
    if (configPending)
        ensureConfigLoaded();
    if (isEnabled(level))
        record = std::make_unique<KsLogStream>(level);
}

KsLog::KsLog(int level, int mode, std::shared_ptr<KsDestination::KsLogger> destination)
{
    if (configPending)
        ensureConfigLoaded();
    if (isEnabled(level))
        record = std::make_unique<KsLogStream>(level, mode, std::move(destination));
}

void KsLog::ensureConfigLoaded()
{
    bool first = false;
    {
        std::lock_guard<std::recursive_mutex> lock(configMutex);
        if (configPending) {
            configPending = false;
            first = true;
        }
    }
    if (!first)
        return;
    std::error_code ec;
    if (!std::filesystem::exists(loggerConfigPath(), ec) || !loadConfig())
        setDefaultConfig(KsLogLevel::Info, 1, 10);
}

bool KsLog::isEnabled(int level)
{
    return (level & levelMask.load()) != 0 && loggingEnabled;
}

namespace ks_logger {

void writeToDestinations(const std::string& text, int level, const DestinationList& destinations, bool colour)
{
    static const std::string esc = "\x1b";
    static const std::string reset = esc + "[0m";
    for (const auto& d : destinations) {
        const auto code = d->getCode();
        const bool colourable = code == KsDestination::StdoutCode || code == KsDestination::StderrCode ||
                                code == KsDestination::FileCode;
        std::string colourCode;
        if (level == KsLogLevel::Error)
            colourCode = esc + "[1;31m";
        else if (level == KsLogLevel::Warning)
            colourCode = esc + "[1;33m";
        else if (level == KsLogLevel::Debug)
            colourCode = esc + "[1;97m";
        if (colour && colourable && !colourCode.empty()) {
            std::string body = boost::algorithm::trim_copy(text, std::locale::classic());
            boost::algorithm::replace_all(body, "\n", reset + "\n" + colourCode);
            d->write_log(colourCode + body + reset + "\n");
        } else {
            d->write_log(text);
        }
    }
}

} // namespace ks_logger
