#pragma once
// The global configuration read and written with the test list's values; what it replaced is
// written back, also when a step fails.
#include <QMetaType>
#include <QObject>

class GlobConfTest : public QObject
{
    Q_OBJECT
public:
    explicit GlobConfTest(QObject* parent = nullptr) : QObject(parent) {}
    GlobConfTest(const GlobConfTest&) : QObject(nullptr) {}

private slots:
    void operateGlobConf();
};

Q_DECLARE_METATYPE(GlobConfTest)
