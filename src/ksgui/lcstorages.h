#pragma once
// Local-catalogue storages: directories on media servers that file-system pools write to. The
// server creates them; the manager changes their description and removes empty ones.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class LCStoragesManagement : public DBDataManagementAbstract
{
public:
    LCStoragesManagement();

    using DBDataManagementAbstract::remove;
    using DBDataManagementAbstract::update;

    int create(const QVariantList& values) override;
    // Writes only the description: path and pool never change, and a changed one is refused.
    bool update(const QString& key, const QVariantList& values) override;
    // Refused while a backup of the pool, or block-device metadata, lies under the path.
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;
};

QString getLCStoragesTableName();
// The LIKE pattern (without quotes) of everything under a directory: the path with its
// separator, wildcards in it taken literally, so "/data" does not cover "/data2".
QString directoryContentPattern(const QString& path);

} // namespace KSGUI
