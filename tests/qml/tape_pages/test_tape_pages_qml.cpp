// Qt Quick Test of the tape library pages: a real session logged in through the substitute server,
// the shell's table models, and the server's own catalogue where the test puts a library of its
// own (device paths and volume tags carry the process id, so parallel tests never share them).
#include "model.h"
#include "page_test_driver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver server;
    return server.exec(argc, argv, "tape_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [](QQmlEngine* engine, QQmlContext* ctx) {
                           // The models the shell publishes at login.
                           for (const char* name : {"Model", "RobotsModelApi", "TapeDrivesModelApi",
                                                    "LoadedCartrigeModelApi", "SlotsModelApi"})
                               ctx->setContextProperty(QLatin1String(name), new Model(engine));
                       });
}
