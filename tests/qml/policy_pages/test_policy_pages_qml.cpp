// Qt Quick Test of the policy, prepared-resources and replication pages: a real session logged in
// through a substitute server of this run's own, the real command catalogues and the shared table
// model. The catalogue is this run's alone, so a case may take tables away for a while.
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
    return server.exec(argc, argv, "policy_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                           ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                                   new ModuleParametersParser(engine));
                           ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                           ctx->setContextProperty(QStringLiteral("processId"),
                                                   QCoreApplication::applicationPid());
                       });
}
