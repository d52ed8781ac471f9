#pragma once
// Fails the running Qt Quick test on a QML runtime error (a TypeError, ReferenceError, missing
// argument, undefined name, binding loop, misnamed Connections handler, or a property assigned
// undefined or missing) and on any other warning from one of our documents (qml_warnings.h): such
// an error leaves a page half made while the test goes on, so it is never noise. A test that
// provokes one on purpose names that message beforehand with QmlErrors.expect(text or /pattern/).
#include "qml_warnings.h"

#include <QObject>
#include <QString>
#include <QVariant>

class QQmlEngine;

namespace ksmtest {

// Puts the guard in front of the test log; once per run, from the first engine's set-up. It
// starts the test log itself, so that the log's own handler is in place behind the guard.
void guardQmlErrors(QQmlEngine* engine);

// Errors the guard saw outside any test function (while a document was torn down after its
// tests): they fail the run as a whole.
int qmlErrorsOutsideTests();

// The documents' "QmlErrors": the errors a test expects.
class QmlErrorExpectations : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The next error of the running test function containing `text` (a string) or matching it
    // (a regular expression) is expected: it is logged but fails nothing.
    Q_INVOKABLE void expect(const QVariant& text);
};

} // namespace ksmtest
