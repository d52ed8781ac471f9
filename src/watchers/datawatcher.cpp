#include "datawatcher.h"

DataWatcher* DataWatcher::getInstance()
{
    static DataWatcher watcher;
    return &watcher;
}
