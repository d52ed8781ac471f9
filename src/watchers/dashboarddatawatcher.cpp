#include "dashboarddatawatcher.h"

DashboardDataWatcher* DashboardDataWatcher::getInstance()
{
    static DashboardDataWatcher watcher;
    return &watcher;
}
