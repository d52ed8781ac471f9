#pragma once
// Reports mouse and keyboard input of the whole application so the idle timer can restart.
#include <QObject>

class QCoreApplication;

class EventFilter : public QObject
{
    Q_OBJECT
public:
    static EventFilter* getInstance();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Installs the filter on `app` while session blocking is on, now and whenever it changes.
    static void followSessionBlocking(QCoreApplication* app);

signals:
    void restartIdleTimer();

private:
    EventFilter() = default;
};
