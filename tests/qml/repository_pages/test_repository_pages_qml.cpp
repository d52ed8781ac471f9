// Qt Quick Test of the repository, restore, granular selection, pool management and urgent
// backup pages: a real session logged in through a substitute server of this run's own and the shell's
// models. Its own, because the urgent backup case adds a pool that sorts first in every pool list,
// which other tests' editors would take as their default pool.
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
    ksmtest::PageTestDriver server(ksmtest::PageTestDriver::Server::Private);
    return server.exec(argc, argv, "repository_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                           // The models the shell publishes at login.
                           ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                           ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
                       });
}
