// Qt Quick Test of the export and import, secret storage and report pages: a real session logged
// in through the substitute server, the real command catalogues and the shared table model. The
// catalogue is shared with other tests, so the documents name their rows with this process's id;
// a side connection (Catalogue) seeds and reads rows, scripts server replies and logs in again as
// another user.
#include "model.h"
#include "page_test_driver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::PageTestDriver catalogue;
    return catalogue.exec(argc, argv, "export_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                          [](QQmlEngine* engine, QQmlContext* ctx) {
                              ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                          });
}
