#include "log_capture.h"

#include <mutex>

namespace ksmtest {

LogCapture::LogCapture()
{
    lines().clear();
    previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
}

static std::mutex& linesMutex()
{
    static std::mutex m;
    return m;
}

bool LogCapture::holds(const QString& text)
{
    std::lock_guard<std::mutex> guard(linesMutex());
    return !lines().filter(text).isEmpty();
}

QStringList& LogCapture::lines()
{
    static QStringList captured;
    return captured;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    static const char* const names[] = {"debug", "warning", "critical", "fatal", "info"};
    std::lock_guard<std::mutex> guard(linesMutex());
    lines() << QString::fromLatin1(names[type]) + QLatin1Char(' ') + message;
}

} // namespace ksmtest
