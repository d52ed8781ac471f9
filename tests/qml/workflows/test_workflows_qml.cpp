// Qt Quick Test of an administrator's everyday tasks through the real pages: a session logged in
// through a substitute server of this run's own, so every catalogue row the tasks write belongs
// to this run. The documents type through the window as a keyboard does, and any QML runtime
// error fails the test that caused it.
#include "model.h"
#include "moduleparametersparser.h"
#include "page_test_driver.h"
#include "treemodel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <mutex>

namespace {

std::mutex errorsMutex;
QStringList qmlErrors;
QtMessageHandler previousHandler = nullptr;

// The texts of QML runtime errors, which the engine only logs.
void recordQmlErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const char* const marks[] = {"TypeError", "ReferenceError", "Insufficient arguments",
                                        "is not defined", "Cannot read property"};
    for (const char* mark : marks)
        if (message.contains(QLatin1String(mark))) {
            std::lock_guard<std::mutex> lock(errorsMutex);
            qmlErrors << message;
            break;
        }
    if (previousHandler)
        previousHandler(type, context, message);
}

class Workflows : public ksmtest::PageTestDriver
{
    Q_OBJECT
public:
    Workflows() : PageTestDriver(Server::Private) {}

public slots:
    // Types `text` into the item that has the keyboard focus, a key event per character, as a
    // keyboard with any layout does (the test library's key clicks know Latin-1 only).
    void typeText(QQuickItem* item, const QString& text)
    {
        QQuickWindow* window = item ? item->window() : nullptr;
        if (!window)
            return;
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QGuiApplication::sendEvent(window, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QGuiApplication::sendEvent(window, &release);
        }
    }
    // The QML runtime errors logged since the last call.
    QStringList takeQmlErrors()
    {
        std::lock_guard<std::mutex> lock(errorsMutex);
        QStringList out;
        out.swap(qmlErrors);
        return out;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Workflows workflows;
    return workflows.exec(argc, argv, "workflows", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                          [](QQmlEngine* engine, QQmlContext* ctx) {
                              // Installed here, after the test library's own handler, once.
                              static const bool installed = [] {
                                  previousHandler = qInstallMessageHandler(recordQmlErrors);
                                  return true;
                              }();
                              Q_UNUSED(installed);
                              ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                                      new ModuleParametersParser(engine));
                              ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                              ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
                          });
}

#include "test_workflows_qml.moc"
