// Qt Quick Test of the group rule pages and the client request pages: a real session logged in
// through a substitute server of this run's own, so the request log and the catalogue rows the
// server writes belong to this run alone.
#include "model.h"
#include "moduleparametersparser.h"
#include "page_test_driver.h"
#include "test_translations.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver server(ksmtest::PageTestDriver::Server::Private);
    ksmtest::Translations translations;
    return server.exec(argc, argv, "group_rule_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                           ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                                   new ModuleParametersParser(engine));
                           ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                       });
}
