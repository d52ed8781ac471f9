// The catalogue command frame: the enumeration against a separately kept list, the permission
// refusal, the catch chain with its one retry, the fixed lists, and the resource container's
// routing, ids and detached runs. Handlers are replaced by probes through swapHandler.
#include "exceptions.h"
#include "ksdbenum.h"
#include "ksresource.h"
#include "notifier.h"
#include "qt_print.h"
#include "resourcecontainer.h"
#include "session.h"
#include "test_paths.h"

#include <QFile>
#include <QJSEngine>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

// Every message of the process, so the log lines the frame writes can be read back.
struct LogLine
{
    // Kept beside the text because the tests check the level too: the same words logged at another
    // level do not count as a match.
    QtMsgType type;
    QString text;
};
// Qt calls the message handler on whichever thread logs, and detached commands run on worker
// threads, so every access to gLog takes this lock.
std::mutex gLogMutex;
// Grows until takeLog empties it. It and the mutex must stay above gInstalled: objects in one file
// are initialised in order, and the handler may be called as soon as it is installed.
QVector<LogLine> gLog;

// Takes the place of Qt's own output and does not pass messages on, so nothing logged through Qt
// reaches the console while it is installed.
void capture(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    gLog.push_back({type, text});
}

// Exists for its side effect: the comma expression installs the handler during static
// initialisation, so even lines from the first use of the command table are caught.
const bool gInstalled = (qInstallMessageHandler(capture), true);

// Reading also empties the log. Tests call it once to drop older lines, then again after the
// action, and keep the result if they need to search it twice.
QVector<LogLine> takeLog()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    QVector<LogLine> lines;
    // Takes the lines and clears the log in one step under the lock, so a line logged by another
    // thread is either in this result or in the next.
    lines.swap(gLog);
    return lines;
}

int countLines(const QVector<LogLine>& lines, const QString& text, QtMsgType type)
{
    int n = 0;
    for (const LogLine& l : lines)
        n += (l.type == type && l.text == text) ? 1 : 0;
    return n;
}

// Changes the session of the whole process and does not restore it afterwards; the fixture logs in
// again before each test. The login is marked as successful, so a refusal in a test comes from the
// roles and not from a missing login.
void login(uint8_t roles)
{
    AuthData a;
    a.username = QStringLiteral("tester");
    a.auth_ok = true;
    a.role_flags = roles;
    KSGUI::SessionState::instance().setAuth(a);
}

// A handler that counts its calls and answers from a script of outcomes.
struct Probe
{
    // Atomic, like the thread id below, because a detached command calls the handler from a worker
    // thread.
    std::atomic<int> calls{0};
    std::function<QVariant(int)> outcome; // call number (1, 2, ...) -> result, or throws
    // Not protected, so read it only after the call has ended; the detached test first lets the
    // container go, which waits for the worker.
    QVariantList lastArgs;
    std::atomic<Qt::HANDLE> thread{nullptr};

    // The handler keeps a pointer to this probe, so the probe must stay in place as long as the
    // handler is installed. Declaring it before its ProbeScope ensures that, since the scope is
    // then destroyed first.
    KSDbEnum::Handler handler()
    {
        return [this](QList<QVariant> args) -> QVariant {
            lastArgs = args;
            thread = QThread::currentThreadId();
            // The counter goes up before the script runs, so a call that throws is counted as well
            // and the first call sees the number 1.
            return outcome(++calls);
        };
    }
};

// Puts a probe behind a command for the length of one test.
class ProbeScope
{
public:
    // The swap acts on the table shared by the process, so the probe also answers for frames and
    // containers created later in the test.
    ProbeScope(int command, Probe& probe) : mCommand(command)
    {
        mPrevious = KSDbEnum::swapHandler(command, probe.handler());
    }
    // Puts the old handler back also when a failed ASSERT leaves the test early, so the next test
    // finds the real command.
    ~ProbeScope() { KSDbEnum::swapHandler(mCommand, mPrevious); }

private:
    int mCommand;
    KSDbEnum::Handler mPrevious;
};

// Records notifications from its construction on, so create it after the preparation and before
// the command under test.
struct Spies
{
    // Must stay the first member: the spies below are initialised in order of declaration and use
    // this pointer.
    Notifier* n = Notifier::getInstance();
    QSignalSpy error{n, &Notifier::hasError};
    QSignalSpy warning{n, &Notifier::hasWarning};
    QSignalSpy assertion{n, &Notifier::hasAssert};
    // Used next to a check of one spy to show that no other kind of notification was sent along
    // with it.
    int total() const { return error.count() + warning.count() + assertion.count(); }
};

class KSDbFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the instance is created before the log is emptied, so a line from
        // filling the table is not counted in a test, and the login replaces whatever role the
        // previous test left.
        KSDbEnum::getInstance();
        login(KSGUI::SuperUser);
        takeLog();
    }
};

// Checks every pair in both directions, number to name and name to number, so a renumbered or
// renamed command is noticed.
TEST_F(KSDbFrame, EnumerationMatchesTheSeparateList)
{
    QFile file(ksmtest::sourceDir() + QStringLiteral("/tests/unit/ksdb/data/commands.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    const QMetaEnum meta = QMetaEnum::fromType<KSDbEnum::Command>();
    int seen = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        // Splitting at each single blank keeps empty parts, so a doubled or missing blank in the
        // list stops the test here instead of giving a wrong name below.
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        const int number = parts[0].toInt();
        EXPECT_EQ(QString::fromLatin1(meta.valueToKey(number)), parts[1]) << number;
        bool ok = false;
        EXPECT_EQ(meta.keyToValue(parts[1].toLatin1().constData(), &ok), number);
        EXPECT_TRUE(ok) << parts[1].toStdString();
        ++seen;
    }
    // The two totals work together: the first shows that no entry was lost from the list, the
    // second that the enumeration has no key the list lacks. A new command changes both, the list
    // and Count.
    EXPECT_EQ(seen, 254);
    EXPECT_EQ(meta.keyCount(), 254);
    EXPECT_EQ(KSDbEnum::Count, 253);
    EXPECT_EQ(KSDbEnum::commandName(121), QStringLiteral("AddPool"));
    // 253 equals Count, the first number past the commands, so it has no name, just like a
    // negative number.
    EXPECT_EQ(KSDbEnum::commandName(253), QString());
    EXPECT_EQ(KSDbEnum::commandName(-1), QString());
}

TEST_F(KSDbFrame, RefusedCommandReachesNoHandler)
{
    Probe probe;
    probe.outcome = [](int) { return QVariant(1); };
    ProbeScope scope(KSDbEnum::AddPool, probe);
    login(KSGUI::User);
    KSDbEnum frame;
    QSignalSpy executed(&frame, &KSDbEnum::actionExecuted);
    Spies spies;

    const QVariant result = frame.exec(KSDbEnum::AddPool, {QStringLiteral("pool")});

    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(probe.calls, 0);
    // The signal reports success only; a refused command must not look executed to those who
    // listen for it.
    EXPECT_EQ(executed.count(), 0);
    ASSERT_EQ(spies.error.count(), 1);
    EXPECT_EQ(spies.error[0][0].toString(), QStringLiteral("Permission denied"));
    EXPECT_EQ(spies.error[0][1].toString(), QStringLiteral("Command: 121 [AddPool]"));
    EXPECT_TRUE(spies.error[0][2].toList().isEmpty());
    // The line is logged at debug level although its prefix says Critical; the prefix names the
    // kind of failure, not the log level.
    EXPECT_EQ(countLines(takeLog(), QStringLiteral("[Critical 121] Permission denied"), QtDebugMsg), 1);
}

TEST_F(KSDbFrame, ScriptErrorInterruptsTheCallingQml)
{
    Probe probe;
    probe.outcome = [](int) { return QVariant(1); };
    ProbeScope scope(KSDbEnum::AddPool, probe);
    login(KSGUI::User);
    QJSEngine engine;
    // The object has no parent, so the script engine takes ownership and deletes it.
    engine.globalObject().setProperty(QStringLiteral("ksdb"), engine.newQObject(new KSDbEnum()));

    // The text at the end would be the value of the script if it ran on after exec, so getting an
    // error object instead shows that the script stopped at the call.
    const QJSValue value = engine.evaluate(QStringLiteral("ksdb.exec(121, ['pool']); 'not interrupted'"));

    ASSERT_TRUE(value.isError()) << value.toString().toStdString();
    EXPECT_EQ(value.property(QStringLiteral("message")).toString(), QStringLiteral("Permission denied"));
    EXPECT_EQ(probe.calls, 0);
}

TEST_F(KSDbFrame, DBExceptionIsRetriedOnceAndLogged)
{
    struct Case
    {
        const char* name;
        bool repeat;
        // With 1, the first call throws and the second returns 42; with 5, every call the frame
        // makes here throws.
        int failures; // how many first calls throw
        int expectedCalls;
        bool succeeds;
    };
    const Case cases[] = {
        {"retry then success", true, 1, 2, true},
        {"retry then failure", true, 5, 2, false},
        {"no retry asked", false, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        probe.outcome = [&c](int call) -> QVariant {
            if (call <= c.failures)
                throw KSGUI::DBException(QStringLiteral("statement failed %1").arg(call));
            return QVariant(42);
        };
        ProbeScope scope(KSDbEnum::GetPool, probe);
        KSDbEnum frame;
        QSignalSpy executed(&frame, &KSDbEnum::actionExecuted);
        Spies spies;
        takeLog();

        const QVariant result = frame.exec(KSDbEnum::GetPool, {QStringLiteral("7")}, c.repeat);
        // Kept in a variable because two checks below search it, and a second takeLog would find
        // nothing.
        const QVector<LogLine> log = takeLog();

        EXPECT_EQ(probe.calls, c.expectedCalls);
        EXPECT_EQ(probe.lastArgs, QVariantList{QStringLiteral("7")});
        EXPECT_EQ(countLines(log, QStringLiteral("SQL query has failed. Trying repeat. Command: GetPool"),
                             QtWarningMsg),
                  c.repeat ? 1 : 0);
        if (c.succeeds) {
            EXPECT_EQ(result, QVariant(42));
            EXPECT_EQ(spies.total(), 0);
            ASSERT_EQ(executed.count(), 1);
            EXPECT_EQ(executed[0][0].toInt(), int(KSDbEnum::GetPool));
        } else {
            EXPECT_FALSE(result.isValid());
            EXPECT_EQ(executed.count(), 0);
            ASSERT_EQ(spies.error.count(), 1);
            EXPECT_EQ(spies.total(), 1);
            EXPECT_EQ(spies.error[0][1].toString(), QStringLiteral("Command: 122 [GetPool]"));
            // The user sees the message of the last attempt: with a retry that is "statement
            // failed 2", without one "statement failed 1".
            const QString last = QStringLiteral("statement failed %1").arg(c.expectedCalls);
            EXPECT_EQ(spies.error[0][0].toString(), last);
            EXPECT_EQ(countLines(log, QStringLiteral("[DBError 122] ") + last, QtDebugMsg), 1);
        }
    }
}

TEST_F(KSDbFrame, CatchChainPicksNotificationAndLogPrefix)
{
    struct Case
    {
        // A function rather than a stored exception object, so each case throws its own exact type
        // and the matching catch branch is reached.
        std::function<void()> raise;
        const char* prefix;
        // Used as an index into the array of spies below, so both must keep the same order.
        int kind; // 0 warning, 1 error, 2 assert
    };
    const Case cases[] = {
        {[] { throw KSGUI::Warning(QStringLiteral("careful ✓")); }, "[Warning 170] ", 0},
        {[] { throw KSGUI::Critical(QStringLiteral("careful ✓")); }, "[Critical 170] ", 1},
        {[] { throw KSGUI::Assert(QStringLiteral("careful ✓")); }, "[Assert 170] ", 2},
        {[] { throw std::runtime_error("careful \xE2\x9C\x93"); }, "[Exception 170] ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        Probe probe;
        probe.outcome = [&c](int) -> QVariant {
            c.raise();
            return QVariant();
        };
        ProbeScope scope(KSDbEnum::DeleteTaskByStatus, probe);
        KSDbEnum frame;
        QSignalSpy executed(&frame, &KSDbEnum::actionExecuted);
        Spies spies;
        takeLog();

        EXPECT_FALSE(frame.exec(KSDbEnum::DeleteTaskByStatus, {5}).isValid());

        EXPECT_EQ(probe.calls, 1);
        EXPECT_EQ(executed.count(), 0);
        QSignalSpy* expected[] = {&spies.warning, &spies.error, &spies.assertion};
        ASSERT_EQ(expected[c.kind]->count(), 1);
        EXPECT_EQ(spies.total(), 1);
        EXPECT_EQ(expected[c.kind]->at(0)[0].toString(), QStringLiteral("careful ✓"));
        EXPECT_EQ(expected[c.kind]->at(0)[1].toString(), QStringLiteral("Command: 170 [DeleteTaskByStatus]"));
        EXPECT_EQ(
            countLines(takeLog(), QString::fromUtf8(c.prefix) + QStringLiteral("careful ✓"), QtDebugMsg), 1);
    }
}

TEST_F(KSDbFrame, UnbuiltCommandIsAClearError)
{
    KSDbEnum frame;
    // Every number is wired in a full build: put the form an unwired number has back behind one.
    KSDbEnum::Handler wired =
        KSDbEnum::swapHandler(KSDbEnum::AddEISystem, KSDbEnum::unavailableHandler(KSDbEnum::AddEISystem));
    Spies spies;
    EXPECT_FALSE(frame.exec(KSDbEnum::AddEISystem, {}).isValid());
    // Put back before the first ASSERT, which could otherwise leave the test with the replacement
    // still installed.
    KSDbEnum::swapHandler(KSDbEnum::AddEISystem, wired);
    ASSERT_EQ(spies.error.count(), 1);
    EXPECT_EQ(spies.error[0][1].toString(), QStringLiteral("Command: 207 [AddEISystem]"));
    EXPECT_TRUE(spies.error[0][0].toString().contains(QStringLiteral("AddEISystem")));
    EXPECT_TRUE(spies.error[0][0].toString().contains(QStringLiteral("not available in this build")));
}

TEST_F(KSDbFrame, OutOfRangeNumberIsRefusedGently)
{
    KSDbEnum frame;
    Spies spies;
    EXPECT_FALSE(frame.exec(400, {}).isValid());
    EXPECT_EQ(spies.error.count(), 1);
}

TEST_F(KSDbFrame, TableIsFilledOncePerProcess)
{
    KSDbEnum second;
    KSDbEnum third;
    // The fixture created the instance and then emptied the log, so a line found here could only
    // come from the two objects above.
    EXPECT_EQ(countLines(takeLog(), QStringLiteral("init KSDbEnum"), QtDebugMsg), 0);
    EXPECT_EQ(KSDbEnum::commandHandler(KSDbEnum::GetMonthsList)({}).toStringList().size(), 12);
}

// Answers every lookup of one context with a marked text.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char* context) : mContext(context) {}
    // A QTranslator without a loaded catalogue counts as empty; this one makes its texts in code
    // and has to say that it has some.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so Qt goes on to other translators or to the
        // source text.
        if (qstrcmp(context, mContext) != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }

private:
    // Only the pointer is kept, so pass a literal or a text that outlives the translator.
    const char* mContext;
};

TEST_F(KSDbFrame, FixedListsAndTranslationFlag)
{
    KSDbEnum frame;
    const QStringList plainPeriods = {QStringLiteral("Days"), QStringLiteral("Weeks"),
                                      QStringLiteral("Months"), QStringLiteral("Years")};
    MarkingTranslator translator("QObject");
    QCoreApplication::installTranslator(&translator);

    const QStringList months = frame.exec(KSDbEnum::GetMonthsList, {1, 2, 3}).toStringList();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), QStringLiteral("<January>"));
    EXPECT_EQ(months.last(), QStringLiteral("<December>"));
    const QStringList days = frame.exec(KSDbEnum::GetDaysOfWeekList, {true}).toStringList();
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days.first(), QStringLiteral("<Sunday>"));
    EXPECT_EQ(frame.exec(KSDbEnum::GetSizeUnitsList, {}).toStringList(),
              (QStringList{QStringLiteral("<Bytes>"), QStringLiteral("<Kb>"), QStringLiteral("<Mb>"),
                           QStringLiteral("<Gb>")}));

    // Each of these leaves the list untranslated: no argument, false, the text "false", a list,
    // and an invalid value. Only the true passed further down turns translation on.
    const QVariantList unflagged[] = {
        {}, {false}, {QStringLiteral("false")}, {QVariant(QVariantList{1})}, {QVariant()}};
    for (const QVariantList& args : unflagged)
        EXPECT_EQ(frame.exec(KSDbEnum::GetPeriodList, args).toStringList(), plainPeriods);
    const QStringList translated = frame.exec(KSDbEnum::GetPeriodList, {true}).toStringList();
    ASSERT_EQ(translated.size(), 4);
    EXPECT_EQ(translated.first(), QStringLiteral("<Days>"));
    // Removed before the second translator is installed, so that the checks below can get marked
    // texts from the KSDbEnum context only.
    QCoreApplication::removeTranslator(&translator);

    MarkingTranslator own("KSDbEnum");
    QCoreApplication::installTranslator(&own);
    const QStringList types = {QStringLiteral("Full"), QStringLiteral("Incremental")};
    EXPECT_EQ(KSGUI::translatedCopy(types, false), types);
    EXPECT_EQ(KSGUI::translatedCopy(types, true),
              (QStringList{QStringLiteral("<Full>"), QStringLiteral("<Incremental>")}));
    QCoreApplication::removeTranslator(&own);
}

TEST_F(KSDbFrame, MissingArgumentNamesCommandAndPosition)
{
    try {
        // Positions count from 0: the list holds one value, so position 1 is the first one
        // missing.
        KSGUI::commandArgument({1}, 1, KSDbEnum::UpdatePool);
        FAIL() << "nothing thrown";
    } catch (const KSGUI::Critical& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QStringLiteral("UpdatePool"))) << e.what();
        EXPECT_TRUE(text.contains(QStringLiteral("position 1"))) << e.what();
    }
}

// Gives the container tests a suite name of their own while they keep the login and the emptied
// log of the base fixture.
class Container : public KSDbFrame
{
};

TEST_F(Container, RoutesByRangeAndRefusesUnknownNumbers)
{
    ResourceContainer container;
    QSignalSpy started(&container, &ResourceContainer::started);
    QSignalSpy finished(&container, &ResourceContainer::finished);

    EXPECT_EQ(container.exec(KSDbEnum::GetMonthsList, {}).toStringList().size(), 12);
    for (int command : {253, 341, -1}) {
        takeLog();
        EXPECT_FALSE(container.exec(command, {QStringLiteral("a")}).isValid());
        bool logged = false;
        for (const LogLine& l : takeLog())
            logged =
                logged || (l.type == QtInfoMsg && l.text.startsWith(QStringLiteral("Unknown command: ")));
        EXPECT_TRUE(logged) << command;
    }
    // One known command and three refused ones: both signals are sent for refused numbers too, so
    // a listener that pairs them stays balanced.
    EXPECT_EQ(started.count(), 4);
    EXPECT_EQ(finished.count(), 4);
}

TEST_F(Container, IdsAreNeverReusedAndRemovedIdsAreSafe)
{
    ResourceContainer container;
    QObject* first = container.createKSResource();
    QObject* second = container.createKSResource(QVariantList{KSDbEnum::GetSizeUnitsList});
    EXPECT_EQ(qobject_cast<AbstractResource*>(first)->id(), 0);
    EXPECT_EQ(qobject_cast<AbstractResource*>(second)->id(), 1);
    EXPECT_EQ(container.resource(1), second);

    QPointer<QObject> watched(first);
    container.remove(0);
    // No event loop runs in this test, so deferred deletions have to be delivered by hand before
    // the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(container.resource(0), nullptr);
    EXPECT_FALSE(container.get(0, QStringLiteral("x")).isValid());
    EXPECT_FALSE(container.update(0));
    container.remove(0);
    container.print(0);
    // The next id is 2 although 0 is free again; an old id held by a caller therefore cannot come
    // to mean a different resource.
    EXPECT_EQ(qobject_cast<AbstractResource*>(container.createKSResource())->id(), 2);
    EXPECT_EQ(container.resource(7), nullptr);

    container.releaseAll();
    EXPECT_EQ(container.resource(1), nullptr);
    EXPECT_EQ(qobject_cast<AbstractResource*>(container.createKSResource())->id(), 3);
}

// Same role and command as in RefusedCommandReachesNoHandler, but through a resource the handler
// is reached and nobody is notified.
TEST_F(Container, KSResourceRunsWithoutPermissionCheck)
{
    Probe probe;
    probe.outcome = [](int) { return QVariant(5); };
    ProbeScope scope(KSDbEnum::AddPool, probe);
    login(KSGUI::User);
    ResourceContainer container;
    Spies spies;

    // The first item of the list is the command, the rest are its arguments, and the command runs
    // during creation.
    QObject* r = container.createKSResource(QVariantList{KSDbEnum::AddPool, QStringLiteral("p")});

    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.lastArgs, QVariantList{QStringLiteral("p")});
    EXPECT_EQ(spies.total(), 0);
    auto* resource = qobject_cast<AbstractResource*>(r);
    EXPECT_EQ(resource->get(QVariant()), QVariant(5));
    EXPECT_TRUE(resource->isReady());
    // Asking clears the state: the first call reports the new result, the second finds nothing
    // new.
    EXPECT_FALSE(resource->isReady());
    EXPECT_FALSE(resource->update());

    // Takes effect without another swap, because the installed handler looks up the script at each
    // call. The exception ends as an invalid result without a notification.
    probe.outcome = [](int) -> QVariant { throw KSGUI::Critical(QStringLiteral("x")); };
    EXPECT_FALSE(resource->post(QVariantList{KSDbEnum::AddPool}).isValid());
    EXPECT_EQ(spies.total(), 0);
}

TEST_F(Container, DetachRunsOnAWorkerThread)
{
    Probe probe;
    probe.outcome = [](int) { return QVariant(1); };
    ProbeScope scope(KSDbEnum::GetPool, probe);
    {
        // The inner block ends the container's life before the probe is read; its destructor waits
        // for the worker, so the checks after it see a finished call.
        ResourceContainer container;
        QSignalSpy started(&container, &ResourceContainer::started);
        container.detach(KSDbEnum::GetPool, {QStringLiteral("3")});
        // The container waits for its detached work before it goes.
        EXPECT_EQ(started.count(), 0);
    }
    EXPECT_EQ(probe.calls, 1);
    EXPECT_NE(probe.thread.load(), QThread::currentThreadId());
    EXPECT_EQ(probe.lastArgs, QVariantList{QStringLiteral("3")});
}

} // namespace
