#pragma once
// A backup policy with one policy rule, created, read and changed, then rule and policy
// deleted.
#include <QMetaType>
#include <QObject>

class PoliciesTest : public QObject
{
    Q_OBJECT
public:
    explicit PoliciesTest(QObject* parent = nullptr) : QObject(parent) {}
    PoliciesTest(const PoliciesTest&) : QObject(nullptr) {}

private slots:
    void operatePolicies();
};

Q_DECLARE_METATYPE(PoliciesTest)
