#pragma once
// The background watcher of the catalogue counters that the status panel and header show.
#include <QObject>

class DataWatcher : public QObject
{
    Q_OBJECT
public:
    static DataWatcher* getInstance();

private:
    DataWatcher() = default;
};
