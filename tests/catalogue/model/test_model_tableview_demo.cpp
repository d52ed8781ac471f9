// A clients table page over the demo data, with the real table model, offscreen: paged,
// filtered from a header, sorted from a header, exported; screenshots of what it shows.
#include "authorizer.h"
#include "builtinnames.h"
#include "catalogue_session.h"
#include "model.h"
#include "qml_test_setup.h"
#include "session.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using KSGUI::SessionState;

namespace {

// Polls until done; `ms` is only a hang guard.
bool waitFor(const std::function<bool()>& done, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The window as it is drawn, saved as a PNG.
// The view drawn once more, so that what the last change starts (rows laid out) is on screen.
void drawn(QQuickView& view)
{
    QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
    view.update();
    EXPECT_TRUE(swapped.wait(60000)) << "the view drew no frame";
}

bool shoot(QQuickView& view, const QString& path)
{
    QImage image = view.grabWindow();
    if (image.isNull()) {
        QSharedPointer<QQuickItemGrabResult> grab = view.rootObject()->grabToImage();
        bool ready = false;
        if (grab) {
            QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
            waitFor([&ready] { return ready; }, 5000);
            image = grab->image();
        }
    }
    return !image.isNull() && image.save(path);
}

TEST(TableViewDemo, ClientsArePagedFilteredSortedAndExported)
{
    ksmtest::initSettingsOnce();
    ASSERT_TRUE(ksmtest::openSessionOnFreshCatalogue());
    {
        QSqlQuery q(KSGUI::getDataBase());
        const QString demo = readAll(qEnvironmentVariable("KSM_SOURCE_DIR") + "/sim/catalogue/demo-data.sql");
        ASSERT_FALSE(demo.isEmpty());
        ASSERT_TRUE(q.exec(demo)) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec("RESET ROLE"));
    }

    // Last out, once the view has gone.
    const struct ImagesReleased
    {
        ~ImagesReleased() { ksmtest::releaseShownImages(); }
    } imagesReleased;
    Model model(nullptr);
    registerBuiltInNames();
    QQuickView view;
    QQmlEngine* engine = view.engine();
    engine->addImportPath(QStringLiteral("qrc:/common_gui/qml"));
    QQmlContext* ctx = engine->rootContext();
    ksmtest::installFakeGuiConfig(engine, QStringLiteral("qrc:/tvfakes/fakes/FakeGuiConfig.qml"))
        ->setProperty("perPage", 5);
    QObject* authorizer =
        ksmtest::createQmlObject(engine, QStringLiteral("qrc:/tvfakes/fakes/FakeAuthorizer.qml"));
    authorizer->setProperty("session", QVariant::fromValue<QObject*>(Authorizer::getInstance()));
    ctx->setContextProperty("Authorizer", authorizer);
    ksmtest::installFakeShell(engine, QStringLiteral("qrc:/tvfakes/fakes/FakeShell.qml"));
    ctx->setContextProperty("Utils", Utils::getInstance());
    ctx->setContextProperty("imageSource", ksmtest::makeFakeImageSources(engine));
    ctx->setContextProperty("Model", &model);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(KSM_TEST_SOURCE_DIR "/ClientsPage.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QObject* page = view.rootObject();
    QObject* table = page->property("table").value<QObject*>();

    auto cell = [page](int row, int column) {
        QVariant out;
        QMetaObject::invokeMethod(page, "cell", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, row),
                                  Q_ARG(QVariant, column));
        return out.toString();
    };
    auto call = [page](const char* f, QVariant a1, QVariant a2) {
        QVariant out;
        QMetaObject::invokeMethod(page, f, Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, a1),
                                  Q_ARG(QVariant, a2));
        return out;
    };
    auto rows = [&model] { return model.getModel()->rowCount(); };
    const QString shots = ksmtest::screenshotDir();

    // Seven clients, five a page: two pages, the first from client 1.
    ASSERT_TRUE(waitFor([&] { return table->property("modelIsLoaded").toBool() && rows() == 5; }));
    // The server orders by id; the view's initial client-side sort is column 0 descending.
    EXPECT_EQ(cell(0, 1), "db-main");
    EXPECT_EQ(cell(4, 1), "kestrova-server");
    ASSERT_TRUE(waitFor([&] { return table->property("pageCount").toInt() == 2; }));
    drawn(view);
    if (!shots.isEmpty()) {
        EXPECT_TRUE(shoot(view, shots + "/tableview.png"));
    }

    QMetaObject::invokeMethod(table, "nextPage");
    ASSERT_TRUE(waitFor([&] { return rows() == 2 && cell(0, 1) == "backup-ms2"; }));

    // Header filter on the host name: all pages of the catalogue, back to the first page.
    call("filterBy", 1, "WS-");
    ASSERT_TRUE(waitFor([&] { return rows() == 2 && cell(0, 1) == "ws-reception"; }));
    EXPECT_EQ(table->property("pageNum").toInt(), 0);
    ASSERT_TRUE(waitFor([&] { return table->property("pageCount").toInt() == 1; }));

    // Header sort, ascending, on the server and in the view.
    call("sortBy", 1, true);
    ASSERT_TRUE(waitFor([&] { return cell(0, 1) == "ws-accounting"; }));
    EXPECT_EQ(cell(1, 1), "ws-reception");
    drawn(view);
    if (!shots.isEmpty()) {
        EXPECT_TRUE(shoot(view, shots + "/tableview-filtered.png"));
    }

    const QString csv = qEnvironmentVariable("KSM_TEST_TMP", QDir::tempPath()) + "/clients";
    EXPECT_TRUE(call("exportTo", csv, QVariant()).toBool());
    const QStringList lines = readAll(csv + ".csv").split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "\"Id\",\"Host name\",\"Group\",\"IPv4\",\"OS\",\"Last online\"");
    EXPECT_TRUE(lines[1].startsWith("\"3\",\"ws-accounting\",\"Office\",\"10.0.1.21\",\"Debian 12\",\""))
        << lines[1].toStdString();

    // A refresh that changes one column: a cell that reads that column from another one follows.
    ASSERT_TRUE(waitFor([&] { return call("shownCell", 0, 5).toString().startsWith("Debian 12, "); }));
    {
        QSqlQuery q(KSGUI::getDataBase());
        ASSERT_TRUE(q.exec("UPDATE clients SET os = 'Debian 13' WHERE hostname = 'ws-accounting'"))
            << q.lastError().text().toStdString();
    }
    QMetaObject::invokeMethod(table, "updateModel");
    ASSERT_TRUE(waitFor([&] { return cell(0, 4) == "Debian 13"; }));
    EXPECT_EQ(cell(0, 1), "ws-accounting");
    EXPECT_TRUE(waitFor([&] { return call("shownCell", 0, 5).toString().startsWith("Debian 13, "); }))
        << call("shownCell", 0, 5).toString().toStdString();

    view.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SessionState::instance().closeConnections();
}

} // namespace
