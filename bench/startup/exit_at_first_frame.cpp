// Preloaded (LD_PRELOAD) into every program the start-up benchmark launches: ends the process
// with status 0 once a Qt Quick window of it has put out its first frame. The programs need no
// hook of their own, and an earlier build of the manager is timed the same way.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

#include <cstdlib>

namespace {

const char* const watched = "_startupBenchWatched";

// Every event of the GUI thread passes here first: a Quick window is watched from its first
// event on, before it can render.
class FirstFrame : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (window && !window->property(watched).toBool()) {
            window->setProperty(watched, true);
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window, [] { std::_Exit(0); }, Qt::DirectConnection);
        }
        return QObject::eventFilter(object, event);
    }
};

void watchWindows()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchWindows)
