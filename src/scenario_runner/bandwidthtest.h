#pragma once
// A client bandwidth window created, read, changed and deleted.
#include <QMetaType>
#include <QObject>

class BandwidthTest : public QObject
{
    Q_OBJECT
public:
    explicit BandwidthTest(QObject* parent = nullptr) : QObject(parent) {}
    BandwidthTest(const BandwidthTest&) : QObject(nullptr) {}

private slots:
    void operateBandwidth();
};

Q_DECLARE_METATYPE(BandwidthTest)
