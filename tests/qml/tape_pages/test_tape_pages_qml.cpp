// Qt Quick Test of the tape library pages: a real session logged in through a substitute server of
// this run's own on a catalogue of its own, and the shell's table models. Its own, because adding a
// library locks the tape tables until it commits and the tests script the server's refusals.
#include "model.h"
#include "page_test_driver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver server(ksmtest::PageTestDriver::Server::Private);
    return server.exec(argc, argv, "tape_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [](QQmlEngine* engine, QQmlContext* ctx) {
                           // The models the shell publishes at login.
                           for (const char* name : {"Model", "RobotsModelApi", "TapeDrivesModelApi",
                                                    "LoadedCartrigeModelApi", "SlotsModelApi"})
                               ctx->setContextProperty(QLatin1String(name), new Model(engine));
                       });
}
