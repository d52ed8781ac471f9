#pragma once
// A pool and a tape library built from the changer status the server reports; the library's
// changer, drives and slots read, a drive and a cartridge added and removed, then the library
// (through the server) and the pool removed, whatever the fill option says.
#include <QMetaType>
#include <QObject>

class TapeLibrariesTest : public QObject
{
    Q_OBJECT
public:
    explicit TapeLibrariesTest(QObject* parent = nullptr) : QObject(parent) {}
    TapeLibrariesTest(const TapeLibrariesTest&) : QObject(nullptr) {}

private slots:
    void operateTapeLibraries();
};

Q_DECLARE_METATYPE(TapeLibrariesTest)
