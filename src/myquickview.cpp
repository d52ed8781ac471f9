#include "myquickview.h"

#include "authorizer.h"
#include "guiconfig.h"
#include "notifier.h"

#include <QTimer>

bool MyQuickView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        if (Authorizer::getInstance()->getAuth().auth_ok) {
            if (GuiConfig::getInstance()->exitWithoutConfirmation()) {
                Authorizer::getInstance()->logOut();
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
