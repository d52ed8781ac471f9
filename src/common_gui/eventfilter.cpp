#include "eventfilter.h"

#include <QEvent>

EventFilter* EventFilter::getInstance()
{
    static EventFilter filter;
    return &filter;
}

bool EventFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        emit restartIdleTimer();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
