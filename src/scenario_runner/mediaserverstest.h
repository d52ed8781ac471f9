#pragma once
// A media server created, read, changed and deleted by host name; then an unauthorised one
// deleted, and another authorised and deleted.
#include <QMetaType>
#include <QObject>

class MediaServersTest : public QObject
{
    Q_OBJECT
public:
    explicit MediaServersTest(QObject* parent = nullptr) : QObject(parent) {}
    MediaServersTest(const MediaServersTest&) : QObject(nullptr) {}

private slots:
    void operateMediaServers();
};

Q_DECLARE_METATYPE(MediaServersTest)
