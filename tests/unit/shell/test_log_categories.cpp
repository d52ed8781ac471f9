// The libraries' log categories: their lines keep the handler's format, and a logging rule for one
// library silences that library alone.
#include "cataloguelog.h"
#include "ks_server_reply.h"
#include "ks_transport_log.h"
#include "ksresource.h"
#include "logger.h"
#include "modelslog.h"
#include "scenariolog.h"
#include "sessionlog.h"
#include "shelllog.h"
#include "test_paths.h"
#include "watcherslog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

using CategoryFunction = const QLoggingCategory& (*)();

// Pairs a category function with the name it must report. The name does double duty: it is checked
// against the category and also builds the filter rule "<name>.debug=false".
struct Library
{
    // Kept as a function because the qCDebug and qCWarning macros call their argument to get the
    // category.
    CategoryFunction category;
    const char* name;
};

const Library libraries[] = {
    {lcShell, "ksm.shell"},         {lcSession, "ksm.session"}, {lcTransport, "ksm.transport"},
    {lcCatalogue, "ksm.catalogue"}, {lcModels, "ksm.models"},   {lcWatchers, "ksm.watchers"},
    {lcScenario, "ksm.scenario"},
};

QString logFile()
{
    return ksmtest::tempDir() + QStringLiteral("/logs/.logs");
}

// A fresh QFileInfo on each call avoids a cached size. A file that does not exist yet counts as 0,
// so the first message is read from the start.
qint64 logSize()
{
    return QFileInfo(logFile()).size();
}

// Reads through its own handle, so the handler's line must have left its write buffer by then. A
// file that can't be opened gives the same empty text as no new output.
QString logSince(qint64 offset)
{
    QFile file(logFile());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    return QString::fromUtf8(file.readAll());
}

// What one message wrote: the console and the log file.
struct Written
{
    std::string console;
    QString file;
};

// Notes the log's size, runs the message with stdout captured, then reads what the file gained.
// Earlier lines in the shared log therefore never show up in the result.
template <class Message> Written capture(Message message)
{
    const qint64 before = logSize();
    testing::internal::CaptureStdout();
    message();
    Written written;
    written.console = testing::internal::GetCapturedStdout();
    written.file = logSince(before);
    return written;
}

struct Probe
{
    int debugIn(CategoryFunction category)
    {
        // The logging statement must stay directly below this line, or the returned number no
        // longer matches the one in the log.
        const int line = __LINE__ + 1;
        qCDebug(category) << "probe";
        return line;
    }
};

class LogCategoriesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folder has to exist before init is given its path, and the handler goes in last,
        // once the logger is set up.
        QDir().mkpath(ksmtest::tempDir() + QStringLiteral("/logs/"));
        Logger::getInstance()->init(ksmtest::tempDir() + QStringLiteral("/logs/"), 3, 5);
        previous = qInstallMessageHandler(Logger::logger);
    }
    void TearDown() override
    {
        // The message handler and the filter rules are both process-wide, so both are put back for
        // the tests that follow.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }

    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(LogCategoriesTest, EachLibraryWritesTheHandlersLineFormat)
{
    // Date, time with milliseconds, closing bracket and two blanks. The anchor limits the later
    // removal to the start of the text.
    const QRegularExpression stamp(
        QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]  "));
    for (const Library& library : libraries) {
        EXPECT_STREQ(library.category().categoryName(), library.name);
        int line = 0;
        const Written written = capture([&] { line = Probe().debugIn(library.category); });
        const QString expected = QStringLiteral("Debug: [Probe::debugIn][line:%1] probe").arg(line);
        EXPECT_EQ(written.console, expected.toStdString() + "\n") << library.name;
        // A copy, because remove() edits the string in place; the stamp's presence is checked
        // before it is cut off.
        QString file = written.file;
        EXPECT_TRUE(file.contains(stamp)) << library.name << " " << file.toStdString();
        EXPECT_EQ(file.remove(stamp), expected + QLatin1Char('\n')) << library.name;
    }
}

TEST_F(LogCategoriesTest, ARuleForOneLibrarySilencesThatLibraryAlone)
{
    for (const Library& silenced : libraries) {
        // Each call replaces the former rules, so exactly one library is silenced in each round,
        // and all seven are tried against it.
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=false").arg(QLatin1String(silenced.name)));
        for (const Library& library : libraries) {
            const Written written = capture([&] { Probe().debugIn(library.category); });
            // Comparing addresses works because both loops hold references into the same array;
            // copies would never be equal.
            const bool quiet = &library == &silenced;
            EXPECT_EQ(written.console.empty(), quiet) << silenced.name << " rule, " << library.name;
            EXPECT_EQ(written.file.isEmpty(), quiet) << silenced.name << " rule, " << library.name;
        }
        // The rule names one message type: the library's warnings still come through.
        const Written warning = capture([&] { qCWarning(silenced.category) << "still"; });
        // Only the end of the place and the text are matched, since how a lambda's signature is
        // spelled depends on the compiler.
        EXPECT_NE(warning.console.find("] still"), std::string::npos) << silenced.name;
    }
}

TEST_F(LogCategoriesTest, LibraryCodeLogsThroughItsOwnCategory)
{
    // Messages that library code itself writes: a catalogue resource and the reply interpreter.
    struct Case
    {
        const char* rule;
        std::function<void()> message;
        const char* line;
    };
    const Case cases[] = {
        {"ksm.catalogue.warning=false", [] { KSResource(QVariant()).update(); },
         "^Warning: \\[KSResource::update\\]\\[line:\\d+\\] KSResource::update is not supported\n$"},
        {"ksm.transport.debug=false",
         [] { KSGUI::interpretReply(true, "SOMETHING", "REQUEST", "host", ks_payload::payload_members()); },
         "^Debug: \\[KSGUI::interpretReply\\]\\[line:\\d+\\] From server:  \"SOMETHING\"\n$"},
    };
    for (const Case& c : cases) {
        // The unfiltered run comes first: it proves that the message is written at all, so the
        // silence afterwards is the rule's doing.
        const Written open = capture(c.message);
        EXPECT_TRUE(QString::fromStdString(open.console).contains(QRegularExpression(QLatin1String(c.line))))
            << open.console;
        QLoggingCategory::setFilterRules(QLatin1String(c.rule));
        const Written closed = capture(c.message);
        EXPECT_TRUE(closed.console.empty()) << c.rule << ": " << closed.console;
        EXPECT_TRUE(closed.file.isEmpty()) << c.rule;
        QLoggingCategory::setFilterRules(QString());
    }
}
