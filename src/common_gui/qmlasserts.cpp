#include "qmlasserts.h"

#include "notifier.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QVariantList>

namespace {
QQmlEngine* storedEngine = nullptr;
QString lastAssertText;

void requireEngine(const char* where)
{
    if (!storedEngine)
        qFatal("ASSERT failure in %s: \"No qml engine provided!\"", where);
}
} // namespace

QmlAsserts* QmlAsserts::getInstance(QQmlEngine* engine)
{
    if (engine != storedEngine)
        storedEngine = engine;
    requireEngine("QmlAsserts::getInstance");
    static QmlAsserts asserts;
    return &asserts;
}

void QmlAsserts::qmlAssertCommon(bool expression, const QString& msg, const QString& callStack,
                                 const std::function<void()>& action)
{
    if (expression)
        return;
    // The first line of a script stack names the calling function and its place.
    static const QRegularExpression firstLine(QStringLiteral("^(?<qmlfunc>.*)\n?"));
    const QString qmlFunc = firstLine.match(callStack).captured(QStringLiteral("qmlfunc"));
    lastAssertText = QStringLiteral("ASSERT failure in %1: %2").arg(qmlFunc, msg);
    action();
    requireEngine("QmlAsserts::qmlAssertCommon");
    storedEngine->throwError(QJSValue::GenericError, lastAssertText);
}

void QmlAsserts::withLogOut(bool expression, QString msg, QString callStack)
{
    qmlAssertCommon(expression, msg, callStack,
                    [] { Notifier::getInstance()->showAssert(lastAssertText, QString(""), QVariantList()); });
}

void QmlAsserts::withStackPop(bool expression, QString msg, QString callStack, bool devMessage)
{
    // The page is popped from the event loop, after the script error has ended the calling function.
    qmlAssertCommon(expression, msg, callStack, [this, msg, devMessage] {
        QTimer::singleShot(1, this, [this, msg, devMessage] {
            emit hasQmlAssert();
            if (devMessage)
                Notifier::getInstance()->showError(tr("Internal KSM error"), msg, QVariantList());
            else
                Notifier::getInstance()->showError(msg, QString(""), QVariantList());
        });
    });
}

void QmlAsserts::withStackPop(bool expression, QString msg, QString callStack)
{
    withStackPop(expression, msg, callStack, false);
}

void QmlAsserts::withInterrupt(bool expression, QString msg, QString callStack)
{
    qmlAssertCommon(expression, msg, callStack, [] {});
}
