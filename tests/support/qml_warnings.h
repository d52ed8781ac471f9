#pragma once
// Which Qt log messages fail a test: QML runtime errors, and every warning that comes from one of
// our own documents (the program's qrc:/ documents and the tests' files in the source tree), but
// for the few of Qt's own that say nothing about the document.
#include <QString>
#include <QtGlobal>

namespace ksmtest {

// A TypeError, ReferenceError, missing argument, undefined name, binding loop, misnamed
// Connections handler, a property assigned undefined or missing, a page that did not load, an item
// made under a parent that is no item.
bool isQmlRuntimeError(const QString& message);

// A warning or critical message whose text names one of our documents, as the QML engine's
// warnings name the document and line they are about.
bool isOwnDocumentWarning(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Either of the two: what a test fails on unless it expects it.
bool failsTheTest(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace ksmtest
