#pragma once
// A disaster-recovery plan created, read, changed, checked by the server and deleted.
#include <QMetaType>
#include <QObject>

class DisasterRecoveryPlanTest : public QObject
{
    Q_OBJECT
public:
    explicit DisasterRecoveryPlanTest(QObject* parent = nullptr) : QObject(parent) {}
    DisasterRecoveryPlanTest(const DisasterRecoveryPlanTest&) : QObject(nullptr) {}

private slots:
    void operateDisRecPlan();
};

Q_DECLARE_METATYPE(DisasterRecoveryPlanTest)
