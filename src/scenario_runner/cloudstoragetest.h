#pragma once
// A cloud pool and its cloud storage created and read, then deleted storage first.
#include <QMetaType>
#include <QObject>

class CloudStorageTest : public QObject
{
    Q_OBJECT
public:
    explicit CloudStorageTest(QObject* parent = nullptr) : QObject(parent) {}
    CloudStorageTest(const CloudStorageTest&) : QObject(nullptr) {}

private slots:
    void operateCloudStorage();
};

Q_DECLARE_METATYPE(CloudStorageTest)
