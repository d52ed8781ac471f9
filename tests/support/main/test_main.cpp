// GoogleTest entry point with a Qt application object, so tests may use timers, signals and QML.
// A QML runtime error, or any warning from one of our documents, fails the running test as it
// fails a Qt Quick test (qml_warnings.h); a test that provokes one on purpose captures the log.
#include "qml_warnings.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QtMessageHandler gPrevious = nullptr;

void failOnDocumentWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (gPrevious)
        gPrevious(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (ksmtest::failsTheTest(type, context, message))
        ADD_FAILURE() << "QML warning: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    gPrevious = qInstallMessageHandler(failOnDocumentWarnings);
    return RUN_ALL_TESTS();
}
