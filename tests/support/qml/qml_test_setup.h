#pragma once
// What the Qt Quick test drivers share: the build's staged GUI files, objects made from test
// documents, the stand-in shell and image sources, and the screenshot folder.
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QQmlContext;
class QQmlEngine;
class QQmlPropertyMap;

namespace ksmtest {

// Runs the Qt Quick Test cases of a driver. Each engine gets the control library's import path
// and the QML error guard with its "QmlErrors" (qml_error_guard.h), then `setUp` fills its root
// context. A QML runtime error outside the test functions fails the run.
int runQuickTests(int argc, char** argv, const char* name, const char* sourceDir,
                  const std::function<void(QQmlEngine*)>& setUp);

// The images that windows showed stay in Qt's image cache after the windows have gone, with their
// textures, which the leak check at exit would count. Empties the cache, which hands the textures
// to the scene graph, and draws one frame, at which it frees them. For the end of a test program
// after its last window has gone (runQuickTests does it).
void releaseShownImages();

// Copies the build's staged gui/rc/<sub>/ files into this run's installation root, e.g. "themes".
void installStagedGuiFiles(const QStringList& subfolders);

// An object made from the document at `url`, owned by the engine; a document that does not load
// ends the run with its errors.
QObject* createQmlObject(QQmlEngine* engine, const QString& url);

// Makes the stand-in settings object at `url`, gives it the program's own style object with the
// built-in dark theme and exposes it as GuiConfig; returns it.
QObject* installFakeGuiConfig(QQmlEngine* engine, const QString& url);

// Makes the stand-in shell at `url` and exposes its "notifier" and "asserts" as Notifier and
// QmlAsserts; returns the shell.
QObject* installFakeShell(QQmlEngine* engine, const QString& url);

// The image names the control library asks of the shell's "imageSource" map; names without a
// file map to an empty source.
QQmlPropertyMap* makeFakeImageSources(QObject* parent);

// KSM_SCREENSHOT_DIR, made when set; empty when screenshots are not asked for.
QString screenshotDir();
// The same folder as the root context's "screenshotDir", and "Screenshots.save(item, name)",
// which saves the window holding `item` as <folder>/<name>.png (true when saved or not asked for).
// It waits for the frames that draw the window, so the shot never precedes the layout; an item
// with no size (a size binding that resolved to nothing) is shot at its parent's size.
void exposeScreenshotDir(QQmlContext* ctx);

} // namespace ksmtest
