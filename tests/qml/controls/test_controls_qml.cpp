// Qt Quick Test driver for the control library: fake shell objects in the root context.
#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QtQuickTest>

namespace {

// Icons the controls name, by their ImageSources property and path under the image folder.
const char* const kImages[][2] = {
    {"closeSource", "Close.svg"},
    {"openSource", "Open.svg"},
    {"eyeCloseSource", "eye close.svg"},
    {"eyeOpenSource", "eye open.svg"},
    {"smallInfoSource", "Info.svg"},
    {"smallWarningSource", "SmallWarning.svg"},
    {"calendarSource", "Calendar.svg"},
    {"comboBoxIndicatorSource", "comboBoxIndicator.svg"},
    {"groupButtonIndicatorSource", "comboBoxIndicator.svg"},
    {"triangleDownSource", "triangle down 8x8.svg"},
    {"arrowLeftSource", "arrow_left.svg"},
    {"arrowUpSource", "Level up.svg"},
    {"applyButtonSource", "Apply.svg"},
    {"nextButtonSource", "next.svg"},
    {"backButtonSource", "Back.svg"},
    {"addResourceSource", "Add.svg"},
    {"updateSource", "Update.svg"},
    {"infoNotifierSource", "Icon Information.svg"},
    {"warningNotifierSource", "Icon Warning.svg"},
    {"criticalNotifierSource", "Icon Critical.svg"},
    {"logoutNotifierSource", "Icon Logout.svg"},
    {"addButtonSource", "tableIcons/Add.svg"},
    {"deleteButtonSource", "tableIcons/Delete.svg"},
    {"editButtonSource", "tableIcons/Edit.svg"},
    {"cloneButtonSource", "tableIcons/Clone.svg"},
    {"columnSettingsButtonSource", "tableIcons/Columnsettings.svg"},
    {"cancelAllSource", "tableIcons/Reset all.svg"},
    {"selectAllSource", "tableIcons/Select all.svg"},
    {"downloadSource", "tableIcons/download.svg"},
    {"executeButtonSource", "tableIcons/Execute.svg"},
};

// The catalogue command singleton: the two list commands the schedule editor reads.
class FakeKSDb : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls MEMBER calls_)
public:
    enum Command { GetMonthsList = 120, GetDaysOfWeekList = 121, Count = 253 };
    Q_ENUM(Command)
    Q_INVOKABLE QVariant exec(int command, const QVariantList& args)
    {
        calls_.append(QVariant(QVariantList{command, QVariant(args)}));
        if (command == GetMonthsList)
            return QStringList{"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
        if (command == GetDaysOfWeekList)
            return QStringList{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        return true;
    }

private:
    QVariantList calls_;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qmlRegisterSingletonType<FakeKSDb>("KSDb", 1, 0, "KSDb",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new FakeKSDb; });
        engine->addImportPath(QStringLiteral("qrc:/common_gui/qml"));
        QQmlContext* ctx = engine->rootContext();
        auto make = [engine](const char* url) {
            QQmlComponent c(engine, QUrl(QString::fromLatin1(url)));
            QObject* o = c.create();
            if (!o)
                qFatal("%s", qPrintable(c.errorString()));
            o->setParent(engine);
            return o;
        };
        ctx->setContextProperty(QStringLiteral("GuiConfig"), make("qrc:/fakes/fakes/FakeGuiConfig.qml"));
        ctx->setContextProperty(QStringLiteral("Utils"), make("qrc:/fakes/fakes/FakeUtils.qml"));
        QObject* shell = make("qrc:/fakes/fakes/FakeShell.qml");
        ctx->setContextProperty(QStringLiteral("Notifier"), shell->property("notifier").value<QObject*>());
        ctx->setContextProperty(QStringLiteral("QmlAsserts"), shell->property("asserts").value<QObject*>());
        auto* images = new QQmlPropertyMap(engine);
        for (const auto& img : kImages)
            images->insert(QString::fromLatin1(img[0]),
                           QStringLiteral("qrc:/common_gui/rc/images/") + QString::fromLatin1(img[1]));
        ctx->setContextProperty(QStringLiteral("imageSource"), images);
        const QString shots = qEnvironmentVariable("KSM_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QDir().mkpath(shots);
        ctx->setContextProperty(QStringLiteral("screenshotDir"), shots);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Charts need the widget application.
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "controls", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "test_controls_qml.moc"
