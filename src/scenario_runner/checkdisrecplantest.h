#pragma once
// A client's disaster-recovery autocheck settings created, read, changed and deleted.
#include <QMetaType>
#include <QObject>

class CheckDisRecPlanTest : public QObject
{
    Q_OBJECT
public:
    explicit CheckDisRecPlanTest(QObject* parent = nullptr) : QObject(parent) {}
    CheckDisRecPlanTest(const CheckDisRecPlanTest&) : QObject(nullptr) {}

private slots:
    void operateCheckDisRecPlan();
};

Q_DECLARE_METATYPE(CheckDisRecPlanTest)
