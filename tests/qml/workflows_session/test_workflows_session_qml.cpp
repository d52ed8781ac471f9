// Qt Quick Test of whole sessions: the root document with the context the program gives it (the
// session's models, the dashboard watchers, retranslation on a language or theme change), a
// substitute server and catalogue of the test's own, and a side connection to compare catalogue
// rows before and after what the documents press and type.
#include "dashboarddatawatcher.h"
#include "page_test_driver.h"
#include "session_context.h"
#include "test_paths.h"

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
    Session() : PageTestDriver(Server::Private, 0, Login::ByDocument) {}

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
    return session.exec(argc, argv, "workflows_session", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                        ksmtest::publishSessionObjects);
}

#include "test_workflows_session_qml.moc"
