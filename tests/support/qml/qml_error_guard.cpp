#include "qml_error_guard.h"

#include "qml_warnings.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegExp>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <vector>

namespace ksmtest {

namespace {

// The handler the guard passes messages on to: the test log's while a test runs; the handler
// that was there before the test log, used by the log itself outside the tests.
QtMessageHandler gLogHandler = nullptr;
QtMessageHandler gOuterHandler = nullptr;
QAtomicInt gOutside = 0;
// Set while the guard hands a message on, so the outer guard does not count it twice.
thread_local bool gForwarding = false;

QMutex gExpectedLock;
// An expected error holds for the rest of the test function that named it, however often it comes.
struct Expected
{
    QByteArray function;
    QRegularExpression pattern;
};
std::vector<Expected> gExpected;

QByteArray currentFunction()
{
    const char* name = QTest::currentTestFunction();
    return name ? QByteArray(name) : QByteArray();
}

bool takeExpected(const QString& message)
{
    QMutexLocker lock(&gExpectedLock);
    const QByteArray function = currentFunction();
    for (const Expected& e : gExpected)
        if (e.function == function && e.pattern.match(message).hasMatch())
            return true;
    return false;
}

bool unexpectedError(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    return failsTheTest(type, context, message) && !takeExpected(message);
}

void guardInTest(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fail = unexpectedError(type, context, message);
    gForwarding = true;
    gLogHandler(type, context, message);
    gForwarding = false;
    if (!fail)
        return;
    // The test log is the GUI thread's: an error of another thread fails the run as a whole.
    const bool guiThread = QCoreApplication::instance() && QThread::currentThread() == qApp->thread();
    if (guiThread && QTest::currentTestFunction())
        QTest::qFail(qPrintable(QStringLiteral("QML warning: ") + message), context.file ? context.file : "",
                     context.line);
    else
        ++gOutside;
}

void guardOutsideTests(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!gForwarding && unexpectedError(type, context, message))
        ++gOutside;
    if (gOuterHandler)
        gOuterHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void guardQmlErrors(QQmlEngine* engine)
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    gOuterHandler = qInstallMessageHandler(guardOutsideTests);
    // The documents' first test case would start the log, installing its handler in front of
    // ours; started here, the log's handler comes first and the guard goes in front of it.
    QQmlComponent logStarter(engine);
    logStarter.setData("import QtTest 1.2\nTestResult {}", QUrl());
    QObject* result = logStarter.create();
    if (result)
        QMetaObject::invokeMethod(result, "startLogging");
    delete result;
    gLogHandler = qInstallMessageHandler(guardInTest);
}

int qmlErrorsOutsideTests()
{
    return gOutside.loadRelaxed();
}

void QmlErrorExpectations::expect(const QVariant& text)
{
    QRegularExpression pattern;
    if (text.userType() == QMetaType::QRegularExpression)
        pattern = text.toRegularExpression();
    else if (text.userType() == QMetaType::QRegExp)
        pattern = QRegularExpression(text.toRegExp().pattern());
    else
        pattern = QRegularExpression(QRegularExpression::escape(text.toString()));
    QMutexLocker lock(&gExpectedLock);
    gExpected.push_back({currentFunction(), pattern});
}

} // namespace ksmtest
