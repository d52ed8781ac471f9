#pragma once
// Comparing what a test produced with a reference file stored beside the test. A mismatch
// shows the lines that differ; KSM_WRITE_GOLDEN=1 writes the produced text into the file
// instead, for a change that is meant (the difference then shows in review).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace ksmtest {

::testing::AssertionResult matchesReference(const QString& path, const QByteArray& actual);
// Lines are stored one per line, with a final line break.
::testing::AssertionResult matchesReference(const QString& path, const QStringList& lines);

// The differing lines of two texts, "-" for the reference's, "+" for the actual ones, with
// their line numbers in the reference.
QString lineDifference(const QStringList& expected, const QStringList& actual);

} // namespace ksmtest
