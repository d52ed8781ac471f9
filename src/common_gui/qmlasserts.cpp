#include "qmlasserts.h"

#include <QQmlEngine>

namespace {
QQmlEngine* storedEngine = nullptr;
} // namespace

QmlAsserts* QmlAsserts::getInstance(QQmlEngine* engine)
{
    if (engine != storedEngine)
        storedEngine = engine;
    if (!storedEngine)
        qFatal("ASSERT failure in QmlAsserts::getInstance: \"No qml engine provided!\"");
    static QmlAsserts asserts;
    return &asserts;
}
