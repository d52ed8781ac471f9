// Qt Quick Test of the rule pages: a real session logged in through the substitute server, the
// real command catalogues and the shared table model; tests script other answers under hardware
// ids of their own.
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
    ksmtest::PageTestDriver server;
    ksmtest::Translations translations;
    return server.exec(argc, argv, "rule_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                           ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                                   new ModuleParametersParser(engine));
                           ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                           ctx->setContextProperty(QStringLiteral("processId"),
                                                   QCoreApplication::applicationPid());
                       });
}
