#include "qml_test_setup.h"

#include "builtinnames.h"
#include "guistyle.h"
#include "qml_error_guard.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QtQuickTest>

#include <cstdio>

namespace ksmtest {

namespace {

// Qt Quick Test calls the slot by name on the object it is given.
class QuickTestSetup : public QObject
{
    Q_OBJECT
public:
    explicit QuickTestSetup(const std::function<void(QQmlEngine*)>& setUp) : mSetUp(setUp) {}

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/common_gui/qml"));
        guardQmlErrors(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("QmlErrors"),
                                                  new QmlErrorExpectations(engine));
        mSetUp(engine);
    }

private:
    std::function<void(QQmlEngine*)> mSetUp;
};

class ScreenshotSaver : public QObject
{
    Q_OBJECT
public:
    ScreenshotSaver(const QString& dir, QObject* parent) : QObject(parent), mDir(dir) {}

    Q_INVOKABLE bool save(QQuickItem* item, const QString& name)
    {
        if (mDir.isEmpty())
            return true;
        QQuickWindow* window = item ? item->window() : nullptr;
        if (!window) {
            qWarning("screenshot %s: the item is not in a window", qPrintable(name));
            return false;
        }
        const QSizeF kept = item->size();
        const bool unsized = kept.isEmpty() && item->parentItem() && !item->parentItem()->size().isEmpty();
        if (unsized) {
            qWarning("screenshot %s: the item has no size, shot at its parent's", qPrintable(name));
            item->setSize(item->parentItem()->size());
        }
        // Drawn twice: what the first frame starts (layouts that follow the new size, scroll
        // bars that follow the content) settles before the second, which is saved.
        QImage image = grab(window->contentItem());
        if (!image.isNull())
            image = grab(window->contentItem());
        if (unsized)
            item->setSize(kept);
        if (image.isNull()) {
            qWarning("screenshot %s: the window could not be drawn", qPrintable(name));
            return false;
        }
        return image.save(mDir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private:
    // The item drawn into an image through the scene graph, which works offscreen with the
    // software backend too (grabWindow does not: the offscreen backing store gives no image).
    // A still window draws a frame only when asked, and a request can come to nothing: it is
    // asked again until a frame brings the image. No limit of its own: on a loaded machine a
    // frame may take longer than any short one, and the test's time limit bounds the wait.
    static QImage grab(QQuickItem* item)
    {
        const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
        if (!result)
            return QImage();
        QEventLoop loop;
        bool ready = false;
        QObject::connect(result.data(), &QQuickItemGrabResult::ready, &loop, [&] {
            ready = true;
            loop.quit();
        });
        QTimer ask;
        QObject::connect(&ask, &QTimer::timeout, item->window(), &QQuickWindow::update);
        ask.start(100);
        item->window()->update();
        if (!ready)
            loop.exec();
        return result->image();
    }

    QString mDir;
};

} // namespace

void releaseShownImages()
{
    QQuickWindow last;
    // A window of no size is never drawn, and the wait would last its whole limit.
    last.resize(1, 1);
    last.releaseResources();
    QEventLoop drawn;
    QObject::connect(&last, &QQuickWindow::frameSwapped, &drawn, &QEventLoop::quit);
    QTimer::singleShot(5000, &drawn, &QEventLoop::quit);
    last.show();
    drawn.exec();
}

int runQuickTests(int argc, char** argv, const char* name, const char* sourceDir,
                  const std::function<void(QQmlEngine*)>& setUp)
{
    // The cells' script reads the built-in names from the program (builtinnames.h).
    registerBuiltInNames();
    QuickTestSetup setup(setUp);
    // waitForRendering waits for the window's next frame, and a window with nothing new to draw
    // draws none: the wait would last its whole limit. A frame asked for ten times a second, as a
    // display refreshes, ends such a wait at once and costs next to nothing.
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [] {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isExposed())
                quick->update();
    });
    frames.start(100);
    const int rc = quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
    frames.stop();
    releaseShownImages();
    if (const int outside = qmlErrorsOutsideTests()) {
        std::fprintf(stderr, "FAIL: %d QML runtime error(s) outside the test functions\n", outside);
        return rc ? rc : 1;
    }
    return rc;
}

void installStagedGuiFiles(const QStringList& subfolders)
{
    const QString from = qEnvironmentVariable("KSM_BINARY_DIR") + QStringLiteral("/gui/rc/");
    const QString to = qEnvironmentVariable("KESTROVA_ROOT") + QStringLiteral("/gui/rc/");
    for (const QString& sub : subfolders) {
        const QString source = from + sub + QLatin1Char('/');
        const QString target = to + sub + QLatin1Char('/');
        QDir().mkpath(target);
        for (const QString& name : QDir(source).entryList(QDir::Files))
            QFile::copy(source + name, target + name);
    }
}

QObject* createQmlObject(QQmlEngine* engine, const QString& url)
{
    QQmlComponent c(engine, QUrl(url));
    QObject* o = c.create();
    if (!o)
        qFatal("%s", qPrintable(c.errorString()));
    o->setParent(engine);
    return o;
}

QObject* installFakeGuiConfig(QQmlEngine* engine, const QString& url)
{
    QObject* config = createQmlObject(engine, url);
    auto* style = new GuiStyle(config);
    style->applyDark();
    config->setProperty("style", QVariant::fromValue<QObject*>(style));
    engine->rootContext()->setContextProperty(QStringLiteral("GuiConfig"), config);
    return config;
}

QObject* installFakeShell(QQmlEngine* engine, const QString& url)
{
    QObject* shell = createQmlObject(engine, url);
    QQmlContext* ctx = engine->rootContext();
    ctx->setContextProperty(QStringLiteral("Notifier"), shell->property("notifier").value<QObject*>());
    ctx->setContextProperty(QStringLiteral("QmlAsserts"), shell->property("asserts").value<QObject*>());
    return shell;
}

QQmlPropertyMap* makeFakeImageSources(QObject* parent)
{
    static const char* const images[][2] = {
        {"addButtonSource", "tableIcons/Add.svg"},
        {"addResourceSource", "Add.svg"},
        {"adminSource", ""},
        {"applyButtonSource", "Apply.svg"},
        {"arrowLeftSource", "arrow_left.svg"},
        {"arrowUpSource", "Level up.svg"},
        {"auditLogsSource", ""},
        {"authLogsSource", ""},
        {"backButtonSource", "Back.svg"},
        {"bandwidthButtonSource", ""},
        {"calendarSource", "Calendar.svg"},
        {"clockSource", "Clock.svg"},
        {"cancelAllSource", "tableIcons/Reset all.svg"},
        {"changePoolButtonSource", ""},
        {"clientsLogsSettingsSource", ""},
        {"clientsLogsSource", ""},
        {"cloneButtonSource", "tableIcons/Clone.svg"},
        {"closeSource", "Close.svg"},
        {"columnSettingsButtonSource", "tableIcons/Columnsettings.svg"},
        {"comboBoxIndicatorSource", "comboBoxIndicator.svg"},
        {"copyToPoolButtonSource", ""},
        {"criticalNotifierSource", "Icon Critical.svg"},
        {"deleteButtonSource", "tableIcons/Delete.svg"},
        {"downloadSource", "tableIcons/download.svg"},
        {"drpSettingsSource", ""},
        {"editButtonSource", "tableIcons/Edit.svg"},
        {"executeButtonSource", "tableIcons/Execute.svg"},
        {"exportSource", ""},
        {"extraActionsButtonSource", ""},
        {"eyeCloseSource", "eye close.svg"},
        {"eyeOpenSource", "eye open.svg"},
        {"folderIconSource", ""},
        {"freezeButtonSource", ""},
        {"globalScheduleLogsSource", ""},
        {"groupButtonIndicatorSource", "comboBoxIndicator.svg"},
        {"headerUsersSource", ""},
        {"infoNotifierSource", "Icon Information.svg"},
        {"killButtonSource", ""},
        {"logoutButtonSource", ""},
        {"logoutNotifierSource", "Icon Logout.svg"},
        {"logsSettingsSource", ""},
        {"logsSource", ""},
        {"mailMessageSource", ""},
        {"mediaServersLogsSettingsSource", ""},
        {"mediaServersLogsSource", ""},
        {"moveButtonSource", ""},
        {"moveMetaButtonSource", ""},
        {"nextButtonSource", "next.svg"},
        {"noFilterSource", ""},
        {"noFiltersSource", ""},
        {"openSource", "Open.svg"},
        {"purgeLogsSource", ""},
        {"reportServersSource", ""},
        {"reportTargetSource", ""},
        {"repositoryLogsSource", ""},
        {"repositoryManagementSource", ""},
        {"repositoryOperationsSource", ""},
        {"resetPasswordSource", ""},
        {"restartButtonSource", ""},
        {"restoreButtonSource", ""},
        {"restoreVMButtonSource", ""},
        {"selectAllSource", "tableIcons/Select all.svg"},
        {"serviceAuthorizedClientSource", ""},
        {"serviceAuthorizedMediaserverSource", ""},
        {"serviceUnauthorizedClientSource", ""},
        {"serviceUnauthorizedMediaserverSource", ""},
        {"settingsBigQuestionSource", ""},
        {"settingsQuestionSource", ""},
        {"settingsSource", ""},
        {"smallInfoSource", "Info.svg"},
        {"smallWarningSource", "SmallWarning.svg"},
        {"sortDownSource", ""},
        {"sortUpSource", ""},
        {"statusCartridgesSource", ""},
        {"storeUntilButtonSource", ""},
        {"suspendButtonSource", ""},
        {"tablesButtonSource", ""},
        {"tapeDrivesCleanSource", ""},
        {"tapeLibsSlotsSource", ""},
        {"tapeLibsSyncSource", ""},
        {"taskQueueLogsSource", ""},
        {"tasksPrioritiesBackupSource", ""},
        {"triangleDownSource", "triangle down 8x8.svg"},
        {"unfreezeButtonSource", ""},
        {"unsuspendButtonSource", ""},
        {"updateSource", "Update.svg"},
        {"urgentBackupHeaderSource", ""},
        {"urgentBackupSource", ""},
        {"userButtonSource", ""},
        {"userLinkButtonSource", ""},
        {"userSource", ""},
        {"verifyButtonSource", ""},
        {"viewSecretMethodsButtonSource", ""},
        {"warningNotifierSource", "Icon Warning.svg"},
    };
    auto* map = new QQmlPropertyMap(parent);
    for (const auto& i : images)
        map->insert(QString::fromLatin1(i[0]),
                    *i[1] ? QStringLiteral("qrc:/common_gui/rc/images/") + QString::fromLatin1(i[1])
                          : QString());
    return map;
}

QString screenshotDir()
{
    const QString shots = qEnvironmentVariable("KSM_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QDir().mkpath(shots);
    return shots;
}

void exposeScreenshotDir(QQmlContext* ctx)
{
    const QString dir = screenshotDir();
    ctx->setContextProperty(QStringLiteral("screenshotDir"), dir);
    ctx->setContextProperty(QStringLiteral("Screenshots"), new ScreenshotSaver(dir, ctx->engine()));
}

} // namespace ksmtest

#include "qml_test_setup.moc"
