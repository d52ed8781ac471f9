// Qt Quick Test of the local configuration page with the real GuiConfig and the translations of
// the build, logged in through the substitute server like the other page tests.
#include "page_test_driver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver driver;
    ksmtest::Translations translations;
    return driver.exec(argc, argv, "local_configuration", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                       [&translations](QQmlEngine*, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                       });
}
