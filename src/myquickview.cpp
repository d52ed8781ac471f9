#include "myquickview.h"

#include "guiconfig.h"
#include "notifier.h"

#include <QTimer>

void MyQuickView::followSession(std::function<bool()> loggedIn, std::function<void()> logOut)
{
    mLoggedIn = std::move(loggedIn);
    mLogOut = std::move(logOut);
}

bool MyQuickView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        if (mLoggedIn && mLoggedIn()) {
            if (GuiConfig::getInstance()->exitWithoutConfirmation()) {
                mLogOut();
            } else {
                Notifier::getInstance()->showExit();
                // Refused: the root document asks for confirmation first.
                event->ignore();
                return false;
            }
        }
        break;
    case QEvent::Move:
    case QEvent::Resize: {
        GuiConfig* config = GuiConfig::getInstance();
        config->setMainWindowGeometry(QRect(x(), y(), width(), height()));
        // One timer for every event: a burst of moves writes the file once, after the last one.
        static QTimer* saveTimer = nullptr;
        if (!saveTimer)
            saveTimer = new QTimer();
        saveTimer->setInterval(500);
        saveTimer->setSingleShot(true);
        saveTimer->start();
        QObject::connect(saveTimer, &QTimer::timeout, config, &GuiConfig::saveMain, Qt::UniqueConnection);
        break;
    }
    default:
        break;
    }
    return QQuickView::event(event);
}
