// Qt Quick Test of the task queue and plan pages: a real session logged in through a substitute
// server of the test's own (its request log holds only this run's requests and the rows it writes
// land in the test's database), the real command catalogues and the shared table model.
#include "model.h"
#include "moduleparametersparser.h"
#include "page_test_driver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::Translations translations;
    ksmtest::PageTestDriver server(ksmtest::PageTestDriver::Server::Private);
    return server.exec(argc, argv, "task_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                                   new ModuleParametersParser(engine));
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                           ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                       });
}
