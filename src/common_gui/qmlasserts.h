#pragma once
// Assertion policies for QML pages: a failed condition logs out, closes the page or only stops
// the calling QML function with a script error.
#include <QObject>
#include <QString>

#include <functional>

class QQmlEngine;

class QmlAsserts : public QObject
{
    Q_OBJECT
public:
    static QmlAsserts* getInstance(QQmlEngine* engine);

signals:
    // Every page stack pops its top page on it.
    void hasQmlAssert();

public slots:
    void withLogOut(bool expression, QString msg, QString callStack);
    void withStackPop(bool expression, QString msg, QString callStack, bool devMessage);
    void withStackPop(bool expression, QString msg, QString callStack);
    void withInterrupt(bool expression, QString msg, QString callStack);

private:
    QmlAsserts() = default;

    void qmlAssertCommon(bool expression, const QString& msg, const QString& callStack,
                         const std::function<void()>& action);
};
