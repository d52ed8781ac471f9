// Qt Quick Test of whole sessions: the root document with the context the program gives it (the
// session's models, the dashboard watchers, retranslation on a language or theme change), a
// substitute server and catalogue of the test's own, and a side connection to compare catalogue
// rows before and after what the documents press and type.
#include "dashboarddatawatcher.h"
#include "guiconfig.h"
#include "healthcheck.h"
#include "mediadashboard.h"
#include "model.h"
#include "moduleparametersparser.h"
#include "page_test_driver.h"
#include "test_paths.h"
#include "treemodel.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

class Session : public ksmtest::PageTestDriver
{
    Q_OBJECT
    Q_PROPERTY(QString tempDir READ tempDir CONSTANT)
public:
    Session() : PageTestDriver(Server::Private) {}

    QString tempDir() const { return ksmtest::tempDir(); }

public slots:
    // Whether a saved window image has a pixel of `colour` (each channel within 25 of 255) in
    // the rectangle: what the user sees drawn there.
    bool hasColour(const QString& path, const QString& colour, int x, int y, int width, int height) const
    {
        const QImage image(path);
        const QColor want(colour);
        for (int i = qMax(0, x); i < qMin(image.width(), x + width); ++i)
            for (int j = qMax(0, y); j < qMin(image.height(), y + height); ++j) {
                const QColor c = image.pixelColor(i, j);
                if (qAbs(c.red() - want.red()) < 25 && qAbs(c.green() - want.green()) < 25 &&
                    qAbs(c.blue() - want.blue()) < 25)
                    return true;
            }
        return false;
    }

protected:
    void finish() override { DashboardDataWatcher::getInstance()->stop(); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Session session;
    return session.exec(
        argc, argv, "workflows_session", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
        [](QQmlEngine* engine, QQmlContext* ctx) {
            // What the program publishes at start-up and at each login.
            ctx->setContextProperty(QStringLiteral("DashboardDataWatcher"),
                                    DashboardDataWatcher::getInstance());
            ctx->setContextProperty(QStringLiteral("MediaDashboard"), new MediaDashboard(engine));
            ctx->setContextProperty(QStringLiteral("HealthCheck"), new HealthCheck(engine));
            ctx->setContextProperty(QStringLiteral("ModuleParametersParser"),
                                    new ModuleParametersParser(engine));
            ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
            ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
            for (const char* name :
                 {"RobotsModelApi", "TapeDrivesModelApi", "LoadedCartrigeModelApi", "SlotsModelApi"})
                ctx->setContextProperty(QString::fromLatin1(name), new Model(engine));
            // As the program: a new language or theme retranslates every document.
            QObject::connect(GuiConfig::getInstance(), &GuiConfig::retranslated, engine,
                             [engine](bool) { engine->retranslate(); });
        });
}

#include "test_workflows_session_qml.moc"
