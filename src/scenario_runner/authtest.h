#pragma once
// The scenario that opens the session every later scenario runs in: a probe of a missing server,
// then the logins of the test list, each followed by the catalogue reset when it was asked for.
#include <QMetaType>
#include <QObject>

class AuthTest : public QObject
{
    Q_OBJECT
public:
    explicit AuthTest(QObject* parent = nullptr) : QObject(parent) {}
    AuthTest(const AuthTest&) : QObject(nullptr) {}

private slots:
    void AuthTest1();
    void AuthTest2();
};

Q_DECLARE_METATYPE(AuthTest)
