#pragma once
// Collects the Qt log lines ("debug text", "warning text", ...) written while it is alive.
#include <QStringList>
#include <QtGlobal>

namespace ksmtest {

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines of the capture alive now (or of the last one).
    static QStringList& lines();
    // Whether a captured line holds `text`; safe while other threads log.
    static bool holds(const QString& text);

private:
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message);
    QtMessageHandler previous;
};

} // namespace ksmtest
