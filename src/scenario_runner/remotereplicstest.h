#pragma once
// A remote-replication rule created, read, changed, run by the server and deleted.
#include <QMetaType>
#include <QObject>

class RemoteReplicsTest : public QObject
{
    Q_OBJECT
public:
    explicit RemoteReplicsTest(QObject* parent = nullptr) : QObject(parent) {}
    RemoteReplicsTest(const RemoteReplicsTest&) : QObject(nullptr) {}

private slots:
    void operateRemoteReplics();
};

Q_DECLARE_METATYPE(RemoteReplicsTest)
