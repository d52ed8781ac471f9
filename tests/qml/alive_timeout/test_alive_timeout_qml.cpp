// Qt Quick Test of the rule editor long after its clients were seen: a substitute server of this
// run's own with an alive timeout of two seconds, which keeps the clients on line meanwhile.
#include "model.h"
#include "moduleparametersparser.h"
#include "page_test_driver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver server(ksmtest::PageTestDriver::Server::Private, 2);
    return server.exec(argc, argv, "alive_timeout", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                                   new ModuleParametersParser(engine));
                           ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                       });
}
