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
        if (!mSaveTimer) {
            mSaveTimer = new QTimer(this);
            mSaveTimer->setObjectName(QStringLiteral("saveTimer"));
            mSaveTimer->setInterval(500);
            mSaveTimer->setSingleShot(true);
            connect(mSaveTimer, &QTimer::timeout, config, &GuiConfig::saveMain);
        }
        mSaveTimer->start();
        break;
    }
    default:
        break;
    }
    return QQuickView::event(event);
}
