#include "log_capture.h"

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

QStringList& LogCapture::lines()
{
    static QStringList captured;
    return captured;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    static const char* const names[] = {"debug", "warning", "critical", "fatal", "info"};
    lines() << QString::fromLatin1(names[type]) + QLatin1Char(' ') + message;
}

} // namespace ksmtest
