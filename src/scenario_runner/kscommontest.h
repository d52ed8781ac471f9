#pragma once
// The shared insert of the catalogue layer: one task-log row written and read back. Not
// registered with the runner, so a test list naming it gets a failed entry.
#include <QMetaType>
#include <QObject>

class KSCommonTest : public QObject
{
    Q_OBJECT
public:
    explicit KSCommonTest(QObject* parent = nullptr) : QObject(parent) {}

private slots:
    void simpleInsertTest();
};
