#pragma once
// Assertion policies for QML pages: a failed condition logs out, closes the page or only stops
// the calling QML function with a script error.
#include <QObject>

class QQmlEngine;

class QmlAsserts : public QObject
{
    Q_OBJECT
public:
    static QmlAsserts* getInstance(QQmlEngine* engine);

signals:
    void hasQmlAssert();

private:
    QmlAsserts() = default;
};
