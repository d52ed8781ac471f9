#pragma once
// A pool group with one member record, each created, read and changed, then the member
// and the group deleted.
#include <QMetaType>
#include <QObject>

class DynamicPoolGroupsTest : public QObject
{
    Q_OBJECT
public:
    explicit DynamicPoolGroupsTest(QObject* parent = nullptr) : QObject(parent) {}
    DynamicPoolGroupsTest(const DynamicPoolGroupsTest&) : QObject(nullptr) {}

private slots:
    void operateDynamicPoolGroups();
};

Q_DECLARE_METATYPE(DynamicPoolGroupsTest)
