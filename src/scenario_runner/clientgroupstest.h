#pragma once
// A client group created, read, changed and deleted.
#include <QMetaType>
#include <QObject>

class ClientGroupsTest : public QObject
{
    Q_OBJECT
public:
    explicit ClientGroupsTest(QObject* parent = nullptr) : QObject(parent) {}
    ClientGroupsTest(const ClientGroupsTest&) : QObject(nullptr) {}

private slots:
    void operateClientGroups();
};

Q_DECLARE_METATYPE(ClientGroupsTest)
