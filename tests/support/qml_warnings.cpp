#include "qml_warnings.h"

#include "test_paths.h"

#include <QRegularExpression>

namespace ksmtest {

bool isQmlRuntimeError(const QString& message)
{
    static const QRegularExpression errors(
        QStringLiteral("\\b(TypeError|ReferenceError|RangeError|SyntaxError|URIError|EvalError): "
                       "|Error: Insufficient arguments|is not defined|Cannot read property"
                       "|Binding loop detected|Detected function \".*\" in Connections element"
                       "|Unable to assign \\[undefined\\]|Cannot assign to non-existent property"
                       "|QML \\w+: Cannot open: "
                       // A script error a document's handler let escape, and a page that did not load.
                       "|qrc:/\\S*\\.qml:\\d+(:\\d+)?: Error: |QML StackView: push: "
                       "|module \".*\" is not installed|Type \\w+ unavailable"
                       // An item made with a parent that is no item: it shows nowhere, or at 0,0.
                       "|Created graphical object was not placed in the graphics scene"));
    return errors.match(message).hasMatch();
}

bool isOwnDocumentWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return false;
    // The engine names the document and line it warns about; a document's own console.warn
    // lines, which name none, are the program's log, also where they quote a C++ source's path
    // (an assertion's text names its file).
    static const QString sources = sourceDir();
    static const QRegularExpression testDocument(
        sources.isEmpty() ? QStringLiteral("(?!)")
                          : QRegularExpression::escape(sources) + QStringLiteral("/\\S*\\.(qml|js)\\b"));
    if (!message.contains(QLatin1String("qrc:/")) && !testDocument.match(message).hasMatch())
        return false;
    // Qt's own words about the platform, not about a document.
    static const QRegularExpression harmless(QStringLiteral("^$"));
    return !harmless.match(message).hasMatch();
}

bool failsTheTest(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    return (type == QtWarningMsg || type == QtCriticalMsg) &&
           (isQmlRuntimeError(message) || isOwnDocumentWarning(type, context, message));
}

} // namespace ksmtest
