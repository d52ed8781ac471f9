// The message handler: category masks by level, line formats, console and ".logs" output.
#include "logger.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Makes the folder if needed. The trailing slash matters, as the file name is appended directly.
QString logFolder()
{
    const QString folder = ksmtest::tempDir() + QStringLiteral("/logs/");
    QDir().mkpath(folder);
    return folder;
}

QByteArray logFileContent()
{
    QFile file(logFolder() + QStringLiteral(".logs"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Runs one message through the handler and returns what reached the console and the file.
struct Output
{
    QString signalText;
    std::string console;
    QByteArray file;
};

// Calls the handler directly instead of through Qt's macros. That allows an invented context, and
// a QtFatalMsg can be tried without Qt ending the process as qFatal() would.
Output handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Logger* logger = Logger::getInstance();
    QSignalSpy spy(logger, &Logger::hasLogMessage);
    // The log grows across tests, so only the bytes past this offset belong to the message.
    const int before = logFileContent().size();
    testing::internal::CaptureStdout();
    Logger::logger(type, context, message);
    Output out;
    out.console = testing::internal::GetCapturedStdout();
    out.file = logFileContent().mid(before);
    // The text stays empty unless exactly one signal came, so a duplicate signal also shows up as
    // a missing text.
    if (spy.count() == 1)
        out.signalText = spy.at(0).at(0).toString();
    return out;
}

struct Foo
{
    int bar()
    {
        // Holds the number of the line right below; nothing may be put between the two.
        const int line = __LINE__ + 1;
        qWarning("x");
        return line;
    }
};

} // namespace

// A free function: its signature has no two name parts before the parenthesis.
static int freeFunction()
{
    const int line = __LINE__ + 1;
    qInfo("free");
    return line;
}

class LoggerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Type 1 closes the log file, so init starts from a closed file whatever the previous test
        // left behind. Opening an already open file would add a line of its own to the log.
        Logger::getInstance()->setType(1);
        Logger::getInstance()->init(logFolder(), 3, 5);
    }
};

TEST_F(LoggerTest, LevelsAdmitCategories)
{
    struct Case
    {
        int level;
        QtMsgType type;
        bool admitted;
    };
    // Each level adds one category to those below it: 1 fatal, 2 critical, 3 warning, 4 debug, 5
    // info. At level 3 a warning passes but a debug message does not. The levels just outside, 0
    // and 6, refuse even a fatal message.
    const Case cases[] = {
        {1, QtFatalMsg, true},      {1, QtCriticalMsg, false}, {2, QtCriticalMsg, true},
        {2, QtWarningMsg, false},   {3, QtWarningMsg, true},   {3, QtDebugMsg, false},
        {4, QtDebugMsg, true},      {4, QtInfoMsg, false},     {5, QtInfoMsg, true},
        {5, QtFatalMsg, true},      {0, QtFatalMsg, false},    {6, QtFatalMsg, false},
        {-1, QtCriticalMsg, false},
    };
    const QMessageLogContext context("src/foo.cpp", 7, "void Foo::bar()", "default");
    for (const Case& c : cases) {
        Logger::getInstance()->setLevel(c.level);
        const Output out = handle(c.type, context, "m");
        // Signal, console and file must agree: a refused message reaches none of them.
        EXPECT_EQ(!out.signalText.isEmpty(), c.admitted) << "level " << c.level << " type " << c.type;
        EXPECT_EQ(!out.console.empty(), c.admitted) << "level " << c.level << " type " << c.type;
        EXPECT_EQ(!out.file.isEmpty(), c.admitted) << "level " << c.level << " type " << c.type;
    }
}

TEST_F(LoggerTest, LineFormats)
{
    struct Case
    {
        QtMsgType type;
        const char* function;
        const char* file;
        const char* expected;
    };
    // The place is the last two name parts before the parenthesis, so "bool ns::Outer::inner(int,
    // QString)" becomes "Outer::inner". With fewer than two parts, the file's name without its
    // folders and the whole signature stand in; with no function at all, the file name alone.
    const Case cases[] = {
        {QtDebugMsg, "void Foo::bar()", "src/foo.cpp", "Debug: [Foo::bar][line:12] x"},
        {QtWarningMsg, "void Foo::bar()", "src/foo.cpp", "Warning: [Foo::bar][line:12] x"},
        {QtCriticalMsg, "bool ns::Outer::inner(int, QString)", "a.cpp",
         "Critical: [Outer::inner][line:12] x"},
        {QtInfoMsg, "int main(int, char**)", "/work/src/main.cpp",
         "Info: [main.cpp::int main(int, char**)][line:12] x"},
        {QtFatalMsg, nullptr, "/work/src/x.cpp", "Fatal: [x.cpp][line:12] x"},
    };
    for (const Case& c : cases) {
        const QMessageLogContext context(c.file, 12, c.function, "default");
        const Output out = handle(c.type, context, "x");
        EXPECT_EQ(out.signalText, c.expected);
        EXPECT_EQ(out.console, std::string(c.expected) + "\n");
        // Only the file's line carries a time stamp. The expected text is escaped because its
        // brackets, parentheses and asterisks would otherwise act as pattern syntax.
        const QRegularExpression stamped(
            QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]  ") +
            QRegularExpression::escape(c.expected) + QStringLiteral("\n$"));
        EXPECT_TRUE(stamped.match(QString::fromUtf8(out.file)).hasMatch()) << out.file.toStdString();
    }
}

TEST_F(LoggerTest, MessagesOfTheProgramCarryTheirPlace)
{
    // Here the messages go through Qt, which fills in file, line and function. Qt does so by
    // default only in debug builds; others need QT_MESSAGELOGCONTEXT defined.
    const QtMessageHandler previous = qInstallMessageHandler(Logger::logger);
    QSignalSpy spy(Logger::getInstance(), &Logger::hasLogMessage);
    testing::internal::CaptureStdout();
    const int line = Foo().bar();
    const int freeLine = freeFunction();
    testing::internal::GetCapturedStdout();
    // Put back before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the handler installed.
    qInstallMessageHandler(previous);

    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Warning: [Foo::bar][line:%1] x").arg(line));
    EXPECT_EQ(spy.at(1).at(0).toString(),
              QStringLiteral("Info: [test_logger.cpp::int freeFunction()][line:%1] free").arg(freeLine));
}

TEST_F(LoggerTest, LevelZeroWritesNothingButStillSignals)
{
    Logger::getInstance()->setLevel(0);
    const QMessageLogContext context("a.cpp", 1, "void A::b()", "default");
    const Output out = handle(QtCriticalMsg, context, "x");
    EXPECT_TRUE(out.console.empty());
    EXPECT_TRUE(out.file.isEmpty());
    EXPECT_TRUE(out.signalText.isEmpty());
}

TEST_F(LoggerTest, OutputTypes)
{
    const QMessageLogContext context("a.cpp", 1, "void A::b()", "default");

    Logger::getInstance()->setType(1);
    Output out = handle(QtWarningMsg, context, "console only");
    EXPECT_FALSE(out.console.empty());
    EXPECT_TRUE(out.file.isEmpty()) << "console type closes the file";

    Logger::getInstance()->setType(2);
    out = handle(QtWarningMsg, context, "file only");
    EXPECT_TRUE(out.console.empty());
    EXPECT_TRUE(out.file.contains("file only"));

    // A type the logger does not know: the complaint goes to stderr, nothing goes to the console,
    // and the signal is still sent. The output type thus governs where lines are written, not
    // whether listeners hear of them.
    Logger::getInstance()->setType(7);
    testing::internal::CaptureStderr();
    out = handle(QtWarningMsg, context, "nowhere");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Critical: [Logger::logger] Wrong log type!");
    EXPECT_TRUE(out.console.empty());
    EXPECT_EQ(out.signalText, "Warning: [A::b][line:1] nowhere");
}

TEST_F(LoggerTest, OpeningTheFileTwiceIsNoted)
{
    const int before = logFileContent().size();
    // SetUp has already opened the file, so this is the second opening. The comparison covers
    // everything added, which shows that the note has no time stamp and goes to the file itself.
    Logger::getInstance()->initLoggerToFile();
    EXPECT_EQ(logFileContent().mid(before),
              "Warning: [Logger::initLoggerToFile] try to initialize logger twice\n");
}

// The log may hold what a user would not show others: only its owner reads it, whether the
// logger makes it or finds it made, readable by all, by an earlier version.
TEST_F(LoggerTest, OnlyTheOwnerReadsTheLogFile)
{
    const QString path = logFolder() + QStringLiteral(".logs");
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions everyone = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "found" : "made");
        // Closes the file before it is removed; otherwise the logger would keep its handle on the
        // deleted file. Setting type 3 below opens it again.
        Logger::getInstance()->setType(1);
        QFile::remove(path);
        if (existed) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("older line\n");
            old.close();
            // Set explicitly, since the process's umask may have withheld these bits when the file
            // was created.
            ASSERT_TRUE(old.setPermissions(everyone));
        }
        Logger::getInstance()->setType(3);
        // QFile::permissions() also reports the current user's rights as separate flags. The mask
        // drops those and keeps read and write for owner, group and others.
        EXPECT_EQ(QFile::permissions(path) & (everyone | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  ownerOnly);
        const QMessageLogContext context("a.cpp", 1, "void A::b()", "default");
        EXPECT_TRUE(handle(QtWarningMsg, context, "after").file.contains("after"));
        // A file that was found is appended to: its old line must still come first.
        EXPECT_EQ(logFileContent().startsWith("older line\n"), existed);
    }
}
