// Qt Quick Test driver for the control library: fake shell objects in the root context.
#include "qml_test_setup.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>

namespace {

// The catalogue command singleton: the two list commands the schedule editor reads.
class FakeKSDb : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls MEMBER calls_)
public:
    enum Command { GetMonthsList = 120, GetDaysOfWeekList = 121, Count = 253 };
    // Lets QML name the values through the registered type: KSDb.GetMonthsList reads as 120.
    Q_ENUM(Command)
    Q_INVOKABLE QVariant exec(int command, const QVariantList& args)
    {
        // Noted before it is answered, as a pair of number and arguments: exec(120, []) adds [120,
        // []]. The outer QVariant keeps the pair one entry; append would join a bare list on
        // element by element.
        calls_.append(QVariant(QVariantList{command, QVariant(args)}));
        if (command == GetMonthsList)
            return QStringList{"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
        // Sunday comes first, so index 0 is Sunday and 6 is Saturday.
        if (command == GetDaysOfWeekList)
            return QStringList{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        // Any other command number is noted too, but gets plain true instead of a list.
        return true;
    }

private:
    // Grows with each exec call. QML can read and assign it as "calls", but the property has no
    // notify signal, so bindings don't follow it.
    QVariantList calls_;
};

} // namespace

int main(int argc, char** argv)
{
    // Charts need the widget application.
    QApplication app(argc, argv);
    return ksmtest::runQuickTests(argc, argv, "controls", QUICK_TEST_SOURCE_DIR, [](QQmlEngine* engine) {
        // The engine calls this factory when QML first uses KSDb, then owns and deletes the
        // object.
        qmlRegisterSingletonType<FakeKSDb>("KSDb", 1, 0, "KSDb",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new FakeKSDb; });
        QQmlContext* ctx = engine->rootContext();
        ksmtest::installFakeGuiConfig(engine, QStringLiteral("qrc:/fakes/fakes/FakeGuiConfig.qml"));
        ctx->setContextProperty(
            QStringLiteral("Utils"),
            ksmtest::createQmlObject(engine, QStringLiteral("qrc:/fakes/fakes/FakeUtils.qml")));
        ksmtest::installFakeShell(engine, QStringLiteral("qrc:/fakes/fakes/FakeShell.qml"));
        ctx->setContextProperty(QStringLiteral("imageSource"), ksmtest::makeFakeImageSources(engine));
        ksmtest::exposeScreenshotDir(ctx);
    });
}

#include "test_controls_qml.moc"
