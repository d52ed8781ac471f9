// QmlAsserts in a real engine: the script error that stops the calling QML function, and what each
// policy does before (log-out assertion) or after it (page pop and error dialog, from the event loop).
#include "notifier.h"
#include "qmlasserts.h"
#include "qt_print.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

const char* const page = R"(
import QtQml 2.15
QtObject {
    property string stack
    property string caught: "none"
    property string errorName
    property bool after: false
    // Calls one policy the way pages do; a stack given as text replaces the fresh one.
    function run(kind, condition, msg, dev, givenStack) {
        caught = "none"; errorName = ""; after = false
        stack = (givenStack === undefined || givenStack === null) ? new Error().stack : givenStack
        try {
            if (kind === "logout") QmlAsserts.withLogOut(condition, msg, stack)
            else if (kind === "pop") QmlAsserts.withStackPop(condition, msg, stack)
            else if (kind === "popdev") QmlAsserts.withStackPop(condition, msg, stack, dev)
            else QmlAsserts.withInterrupt(condition, msg, stack)
            after = true
        } catch (e) {
            caught = e.message
            errorName = e.name
        }
    }
}
)";

class QmlAssertsTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        engine = new QQmlEngine;
        engine->rootContext()->setContextProperty(QStringLiteral("Notifier"), Notifier::getInstance());
        engine->rootContext()->setContextProperty(QStringLiteral("QmlAsserts"),
                                                  QmlAsserts::getInstance(engine));
    }
    static void TearDownTestSuite()
    {
        delete engine;
        engine = nullptr;
    }
    void SetUp() override
    {
        QQmlComponent component(engine);
        component.setData(page, QUrl(QStringLiteral("qrc:/pages/EditPage.qml")));
        object.reset(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
    }

    void run(const QString& kind, bool condition, const QString& msg, bool dev = false,
             const QVariant& stack = QVariant())
    {
        QMetaObject::invokeMethod(object.get(), "run", Q_ARG(QVariant, kind), Q_ARG(QVariant, condition),
                                  Q_ARG(QVariant, msg), Q_ARG(QVariant, dev), Q_ARG(QVariant, stack));
    }
    QString prop(const char* name) const { return object->property(name).toString(); }
    QString firstStackLine() const { return prop("stack").section(QLatin1Char('\n'), 0, 0); }

    static QQmlEngine* engine;
    std::unique_ptr<QObject> object;
};

QQmlEngine* QmlAssertsTest::engine = nullptr;

// Every signal the policies may produce, in the order they arrive, with the page's state at that moment.
struct Recorder
{
    QStringList events;
    QVariantList last;
    QObject context;
    Recorder(QQmlEngine* engine, QObject* page)
    {
        auto note = [this, page](const QString& what) {
            events << what + QStringLiteral(" caught=") + page->property("caught").toString();
        };
        QObject::connect(QmlAsserts::getInstance(engine), &QmlAsserts::hasQmlAssert, &context,
                         [note] { note(QStringLiteral("pop")); });
        QObject::connect(Notifier::getInstance(), &Notifier::hasError, &context,
                         [this, note](QString m, QString d, QVariantList c) {
                             note(QStringLiteral("error"));
                             last = {m, d, c};
                         });
        QObject::connect(Notifier::getInstance(), &Notifier::hasAssert, &context,
                         [this, note](QString m, QString d, QVariantList c) {
                             note(QStringLiteral("assert"));
                             last = {m, d, c};
                         });
        QObject::connect(Notifier::getInstance(), &Notifier::hasWarning, &context,
                         [note] { note(QStringLiteral("warning")); });
        QObject::connect(Notifier::getInstance(), &Notifier::hasInfo, &context,
                         [note] { note(QStringLiteral("info")); });
    }
};

// Lets the deferred part of a policy run, and what it posts: its 1 ms timer fires before one as
// short started after it.
void settle()
{
    bool after = false;
    QObject context;
    QTimer::singleShot(1, &context, [&after] { after = true; });
    ASSERT_TRUE(QTest::qWaitFor([&after] { return after; }, 60000));
    QCoreApplication::sendPostedEvents();
}

} // namespace

TEST_F(QmlAssertsTest, TrueConditionDoesNothing)
{
    Recorder recorder(engine, object.get());
    for (const char* kind : {"logout", "pop", "popdev", "interrupt"}) {
        SCOPED_TRACE(kind);
        run(QString::fromLatin1(kind), true, QStringLiteral("m"), true);
        EXPECT_TRUE(object->property("after").toBool());
        EXPECT_EQ(prop("caught"), QStringLiteral("none"));
    }
    settle();
    EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(QLatin1Char('|')).toStdString();
}

TEST_F(QmlAssertsTest, InterruptRaisesComposedScriptErrorAndShowsNothing)
{
    Recorder recorder(engine, object.get());
    run(QStringLiteral("interrupt"), false, QStringLiteral("No clients"));
    EXPECT_FALSE(object->property("after").toBool());
    ASSERT_FALSE(firstStackLine().isEmpty());
    // The stack's first line names the calling function and its document.
    EXPECT_TRUE(firstStackLine().contains(QStringLiteral("run"))) << firstStackLine().toStdString();
    EXPECT_EQ(prop("caught"),
              QStringLiteral("ASSERT failure in ") + firstStackLine() + QStringLiteral(": No clients"));
    EXPECT_EQ(prop("errorName"), QStringLiteral("Error"));
    settle();
    EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(QLatin1Char('|')).toStdString();
}

TEST_F(QmlAssertsTest, AssertTextFromGivenStacks)
{
    struct Case
    {
        QString stack;
        QString msg;
        QString expected;
    };
    const Case cases[] = {
        {QString(""), QStringLiteral("m"), QStringLiteral("ASSERT failure in : m")},
        {QStringLiteral("onClicked@qrc:/qml/a.qml:5"), QStringLiteral("m"),
         QStringLiteral("ASSERT failure in onClicked@qrc:/qml/a.qml:5: m")},
        {QStringLiteral("f@x.qml:1\ng@y.qml:2\n"), QStringLiteral("m"),
         QStringLiteral("ASSERT failure in f@x.qml:1: m")},
        {QStringLiteral("\nsecond"), QStringLiteral("m"), QStringLiteral("ASSERT failure in : m")},
        // Replaced in one pass: markers inside the replacements stay as they are.
        {QStringLiteral("f%2@x.qml:1"), QStringLiteral("value %1"),
         QStringLiteral("ASSERT failure in f%2@x.qml:1: value %1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack.toStdString());
        run(QStringLiteral("interrupt"), false, c.msg, false, c.stack);
        EXPECT_EQ(prop("caught"), c.expected);
    }
}

TEST_F(QmlAssertsTest, LogOutShowsAssertionBeforeScriptErrorReachesPage)
{
    Recorder recorder(engine, object.get());
    run(QStringLiteral("logout"), false, QStringLiteral("Record missing"));
    const QString text =
        QStringLiteral("ASSERT failure in ") + firstStackLine() + QStringLiteral(": Record missing");
    EXPECT_EQ(prop("caught"), text);
    // The assertion was delivered while the page had not yet received the error.
    ASSERT_EQ(recorder.events, QStringList{QStringLiteral("assert caught=none")});
    EXPECT_EQ(recorder.last, (QVariantList{text, QString(""), QVariantList()}));
    EXPECT_FALSE(recorder.last.at(1).toString().isNull());
    settle();
    EXPECT_EQ(recorder.events.size(), 1);
}

TEST_F(QmlAssertsTest, StackPopStopsFirstThenPopsAndShowsErrorFromEventLoop)
{
    struct Case
    {
        const char* kind;
        bool dev;
        QVariantList shown;
    };
    const Case cases[] = {
        {"pop", false, {QStringLiteral("Pools list is empty"), QString(""), QVariantList()}},
        {"popdev", false, {QStringLiteral("Pools list is empty"), QString(""), QVariantList()}},
        {"popdev",
         true,
         {QStringLiteral("Internal KSM error"), QStringLiteral("Pools list is empty"), QVariantList()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.dev ? " dev" : ""));
        Recorder recorder(engine, object.get());
        QSignalSpy popped(QmlAsserts::getInstance(engine), &QmlAsserts::hasQmlAssert);
        run(QString::fromLatin1(c.kind), false, QStringLiteral("Pools list is empty"), c.dev);

        // The calling function has stopped; nothing is shown yet.
        EXPECT_FALSE(object->property("after").toBool());
        const QString text =
            QStringLiteral("ASSERT failure in ") + firstStackLine() + QStringLiteral(": Pools list is empty");
        EXPECT_EQ(prop("caught"), text);
        EXPECT_TRUE(recorder.events.isEmpty());

        ASSERT_TRUE(popped.wait(60000));
        settle();
        const QString seen = QStringLiteral(" caught=") + text;
        EXPECT_EQ(recorder.events,
                  (QStringList{QStringLiteral("pop") + seen, QStringLiteral("error") + seen}));
        // The dialog shows the page's own message, not the composed text.
        EXPECT_EQ(recorder.last, c.shown);
    }
}

TEST(QmlAssertsEngine, MissingEngineIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(QmlAsserts::getInstance(nullptr), "No qml engine provided!");
}
