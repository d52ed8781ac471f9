// Qt Quick Test of the repository, restore, granular selection, pool management and urgent
// backup pages: a real session logged in through the substitute server and the shell's models; the test
// seeds records of its own in the server's catalogue (names carry the process id).
#include "model.h"
#include "page_test_driver.h"
#include "treemodel.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    // The program east of UTC and its catalogue sessions west of it: moments the pages write
    // must not depend on either zone.
    qputenv("TZ", "Asia/Kolkata");
    qputenv("PGTZ", "America/New_York");
    tzset();
    // The export test reads back the file it wrote.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    QApplication app(argc, argv);
    ksmtest::Translations translations;
    ksmtest::PageTestDriver server;
    return server.exec(argc, argv, "repository_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                           // The models the shell publishes at login.
                           ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                           ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
                       });
}
