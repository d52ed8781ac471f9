// Preloaded (LD_PRELOAD) into every program the start-up benchmark launches: ends the process
// with status 0 once a Qt Quick window of it has put out its first frame. The programs need no
// hook of their own, and an earlier build of the manager is timed the same way. When
// KSM_STARTUP_LIBRARIES names a file, the number of shared libraries loaded by then is written
// to it first.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

#include <link.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const watched = "_startupBenchWatched";

// Every object the dynamic linker has loaded but the program itself, which has no name.
int loadedLibraries()
{
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                ++*static_cast<int*>(data);
            return 0;
        },
        &count);
    return count;
}

void exitAtFirstFrame()
{
    if (const char* path = std::getenv("KSM_STARTUP_LIBRARIES")) {
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%d\n", loadedLibraries());
            std::fclose(file);
        }
    }
    std::_Exit(0);
}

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
            QObject::connect(window, &QQuickWindow::frameSwapped, window, exitAtFirstFrame,
                             Qt::DirectConnection);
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
