// Qt Quick Test driver of the dashboard and the servers page: a real session logged in through
// the substitute server, the real watchers, health request and tree facade against the test
// catalogue. Both test areas build it, each with its own test documents.
#include "dashboarddatawatcher.h"
#include "healthcheck.h"
#include "mediadashboard.h"
#include "model.h"
#include "page_test_driver.h"
#include "sim_server_fixture.h"
#include "treemodel.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

class SimServer : public ksmtest::PageTestDriver
{
    Q_OBJECT
public slots:
    // Scripts the built-in health answer back (the script only grows).
    void restoreHealthAnswer()
    {
        QFile fixture(QStringLiteral(KSM_HEALTH_FIXTURE));
        fixture.open(QIODevice::ReadOnly);
        ksmtest::addScriptedReply(
            QStringLiteral("HEALTH CHECK:"), QStringLiteral("SEND HEALTH CHECK RESULTS"),
            QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                        {QStringLiteral("value"), QString::fromUtf8(fixture.readAll())}});
    }

protected:
    void finish() override { DashboardDataWatcher::getInstance()->stop(); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SimServer server;
    return server.exec(argc, argv, KSM_TEST_NAME, QUICK_TEST_SOURCE_DIR, QStringLiteral("SimServer"),
                       [](QQmlEngine* engine, QQmlContext* ctx) {
                           ctx->setContextProperty(QStringLiteral("DashboardDataWatcher"),
                                                   DashboardDataWatcher::getInstance());
                           ctx->setContextProperty(QStringLiteral("MediaDashboard"),
                                                   new MediaDashboard(engine));
                           ctx->setContextProperty(QStringLiteral("HealthCheck"), new HealthCheck(engine));
                           ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
                           ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                       });
}

#include "test_watcher_pages_qml.moc"
