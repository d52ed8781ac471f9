#pragma once
// A user group created, read, changed and deleted.
#include <QMetaType>
#include <QObject>

class UsersGroupsTest : public QObject
{
    Q_OBJECT
public:
    explicit UsersGroupsTest(QObject* parent = nullptr) : QObject(parent) {}
    UsersGroupsTest(const UsersGroupsTest&) : QObject(nullptr) {}

private slots:
    void operateUsersGroups();
};

Q_DECLARE_METATYPE(UsersGroupsTest)
