#pragma once
// Gathers the figures of the dashboard page.
#include <QObject>

class DashboardDataWatcher : public QObject
{
    Q_OBJECT
public:
    static DashboardDataWatcher* getInstance();

private:
    DashboardDataWatcher() = default;
};
