#pragma once
// The scenario that runs catalogue commands by name, one sequence of the test list after another,
// checking that each answers with a key, a true value or a text.
#include <QMetaType>
#include <QObject>

class UniversalTest : public QObject
{
    Q_OBJECT
public:
    explicit UniversalTest(QObject* parent = nullptr) : QObject(parent) {}
    UniversalTest(const UniversalTest&) : QObject(nullptr) {}

private slots:
    void operateUniversalTest();
};

Q_DECLARE_METATYPE(UniversalTest)
