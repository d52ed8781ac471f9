#pragma once
// A pool on the run's host created, read, changed and deleted.
#include <QMetaType>
#include <QObject>

class PoolsTest : public QObject
{
    Q_OBJECT
public:
    explicit PoolsTest(QObject* parent = nullptr) : QObject(parent) {}
    PoolsTest(const PoolsTest&) : QObject(nullptr) {}

private slots:
    void operatePoolsTest();
};

Q_DECLARE_METATYPE(PoolsTest)
