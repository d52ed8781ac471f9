#pragma once
// A global rule created, read, changed, run by the server and deleted.
#include <QMetaType>
#include <QObject>

class RulesTest : public QObject
{
    Q_OBJECT
public:
    explicit RulesTest(QObject* parent = nullptr) : QObject(parent) {}
    RulesTest(const RulesTest&) : QObject(nullptr) {}

private slots:
    void operateRules();
};

Q_DECLARE_METATYPE(RulesTest)
