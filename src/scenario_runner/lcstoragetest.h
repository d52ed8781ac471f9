#pragma once
// A local-catalogue storage created, read, changed and deleted.
#include <QMetaType>
#include <QObject>

class LCStorageTest : public QObject
{
    Q_OBJECT
public:
    explicit LCStorageTest(QObject* parent = nullptr) : QObject(parent) {}
    LCStorageTest(const LCStorageTest&) : QObject(nullptr) {}

private slots:
    void operateLCStorage();
};

Q_DECLARE_METATYPE(LCStorageTest)
