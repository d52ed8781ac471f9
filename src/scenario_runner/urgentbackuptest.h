#pragma once
// An urgent backup asked of the server; its record verified, copied and moved to a fresh pool;
// the copies and the pool removed, and the record unless the fill option is on.
#include <QMetaType>
#include <QObject>

class UrgentBackupTest : public QObject
{
    Q_OBJECT
public:
    explicit UrgentBackupTest(QObject* parent = nullptr) : QObject(parent) {}
    UrgentBackupTest(const UrgentBackupTest&) : QObject(nullptr) {}

private slots:
    void operateFileSystemBackup();
};

Q_DECLARE_METATYPE(UrgentBackupTest)
