#pragma once
// A scheduled report created, read, changed and deleted.
#include <QMetaType>
#include <QObject>

class ReportsTest : public QObject
{
    Q_OBJECT
public:
    explicit ReportsTest(QObject* parent = nullptr) : QObject(parent) {}
    ReportsTest(const ReportsTest&) : QObject(nullptr) {}

private slots:
    void operateReports();
};

Q_DECLARE_METATYPE(ReportsTest)
