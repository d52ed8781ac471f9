#pragma once
// Reports mouse and keyboard input of the whole application so the idle timer can restart.
#include <QObject>

class EventFilter : public QObject
{
    Q_OBJECT
public:
    static EventFilter* getInstance();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void restartIdleTimer();

private:
    EventFilter() = default;
};
