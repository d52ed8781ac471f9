#include "serverwait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

ServerWait* ServerWait::getInstance()
{
    static ServerWait wait;
    return &wait;
}

KSGUI::ServerResult ServerWait::run(const QString& server,
                                    const std::function<KSGUI::ServerResult()>& exchange)
{
    if (!onGuiThread())
        return exchange();
    const QString refused = refusal();
    if (!refused.isEmpty())
        return {KSGUI::ServerReply::Error, refused};

    std::packaged_task<KSGUI::ServerResult()> task(exchange);
    std::future<KSGUI::ServerResult> result = task.get_future();
    std::atomic<bool> done{false};
    QEventLoop loop;
    std::thread worker([&task, &done, &loop] {
        task();
        done = true;
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    QCoreApplication* app = QCoreApplication::instance();
    mWaitingFor = server;
    app->installEventFilter(this);
    emit waitingChanged();
    // The events that came meanwhile run at least once, however soon the answer is in; the
    // worker's quit comes after them.
    do {
        loop.exec();
        // Quitting the application ends every event loop at once; the exchange itself is bounded.
        if (!done)
            result.wait_for(std::chrono::milliseconds(20));
    } while (!done);
    worker.join();
    app->removeEventFilter(this);
    mWaitingFor.clear();
    emit waitingChanged();
    return result.get();
}

QString ServerWait::refusal() const
{
    if (!onGuiThread() || mWaitingFor.isEmpty())
        return QString();
    return tr("The server %1 has not answered the previous request yet: this one was not sent")
        .arg(mWaitingFor);
}

bool ServerWait::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserInput(event->type()))
        return true;
    // A window asked to close stays open: closing it would log out, which sends to the server.
    if (event->type() == QEvent::Close && watched->isWindowType()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
