// Qt Quick Test of the export and import, secret storage and report pages: a real session logged
// in through a substitute server of this run's own, the real command catalogues and the shared
// table model. The catalogue is this run's alone, so a case may empty a list to see the page
// without rows; a side connection (Catalogue) seeds and reads rows, scripts server replies and
// logs in again as another user.
#include "model.h"
#include "page_test_driver.h"
#include "test_translations.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver catalogue(ksmtest::PageTestDriver::Server::Private);
    ksmtest::Translations translations;
    return catalogue.exec(argc, argv, "export_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                          [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                              ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                              ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                          });
}
