// Qt Quick Test of the property page frame: every property page of the registry on a page stack,
// with a real session logged in through a substitute server of this run's own, so what an Apply
// writes stays in this run's catalogue.
#include "model.h"
#include "moduleparametersparser.h"
#include "page_test_driver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver server(ksmtest::PageTestDriver::Server::Private);
    return server.exec(argc, argv, "property_frame", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                                   new ModuleParametersParser(engine));
                           // The models the shell publishes at login.
                           for (const char* name : {"Model", "RobotsModelApi", "TapeDrivesModelApi",
                                                    "LoadedCartrigeModelApi", "SlotsModelApi"})
                               ctx->setContextProperty(QLatin1String(name), new Model(engine));
                       });
}
