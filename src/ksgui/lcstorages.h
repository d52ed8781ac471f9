#pragma once
// Local-catalogue storages: directories on media servers that file-system pools write to. The
// server creates them; the manager changes their description and removes empty ones.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class LCStoragesManagement : public DBDataManagementAbstract
{
public:
    LCStoragesManagement();

    // update: writes only the description: path and pool never change, and a changed one is
    // refused.
    // remove: refused while a backup of the pool, or block-device metadata, lies under the path.
    KSGUI_TABLE_WRITES;
};

QString getLCStoragesTableName();
// The LIKE pattern (without quotes) of everything under a directory: the path with its
// separator, wildcards in it taken literally, so "/data" does not cover "/data2".
QString directoryContentPattern(const QString& path);

} // namespace KSGUI
