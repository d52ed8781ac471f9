#include "eventfilter.h"

#include "guiconfig.h"

#include <QCoreApplication>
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

void EventFilter::followSessionBlocking(QCoreApplication* app)
{
    QObject::connect(GuiConfig::getInstance(), &GuiConfig::sessionBlockingChanged, app, [app](bool value) {
        if (value)
            app->installEventFilter(getInstance());
        else
            app->removeEventFilter(getInstance());
    });
    if (GuiConfig::getInstance()->sessionBlocking())
        app->installEventFilter(getInstance());
}
