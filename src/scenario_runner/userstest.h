#pragma once
// A manager user created, read, changed and deleted by name.
#include <QMetaType>
#include <QObject>

class UsersTest : public QObject
{
    Q_OBJECT
public:
    explicit UsersTest(QObject* parent = nullptr) : QObject(parent) {}
    UsersTest(const UsersTest&) : QObject(nullptr) {}

private slots:
    void operateUsers();
};

Q_DECLARE_METATYPE(UsersTest)
