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
#include <QColor>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTimer>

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

    // The colours `item` shows at `points` ([x, y] in its own coordinates), read from a grab of
    // it (the window cannot be read back on this platform, an item's grab can); an invalid colour
    // where the grab failed or the point lies outside.
    QVariantList pixels(QQuickItem* item, const QVariantList& points)
    {
        QImage image;
        if (item) {
            const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage();
            if (grab) {
                QEventLoop loop;
                QTimer::singleShot(5000, &loop, &QEventLoop::quit);
                QObject::connect(grab.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
                loop.exec();
                image = grab->image();
            }
        }
        QVariantList out;
        for (const QVariant& p : points) {
            const QVariantList xy = p.toList();
            const QPoint at(xy.value(0).toInt(), xy.value(1).toInt());
            out << (image.valid(at) ? QColor(image.pixel(at)) : QColor());
        }
        return out;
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
