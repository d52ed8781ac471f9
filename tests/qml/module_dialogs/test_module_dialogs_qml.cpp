// Qt Quick Test of the module settings and file selector dialogs: a real session logged in
// through the substitute server, whose built-in answers list a fixture file tree and describe the
// fixture modules; tests that need another answer script it under a hardware id of their own.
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
    return server.exec(argc, argv, "module_dialogs", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                           ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                                   new ModuleParametersParser(engine));
                       });
}
