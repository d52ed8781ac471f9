#pragma once
// The settings of an authorised client (clients): values in the order group (by name),
// description, pool of the local schedule (by name), lsf_flag, lrl_flag, client_side_backup,
// client_side_restore, storage_capacity. Clients come only from adding and authorising.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class ClientSettingsDataManagement : public DBDataManagementAbstract
{
public:
    ClientSettingsDataManagement();

    using DBDataManagementAbstract::remove;
    // Disabled: refuses and adds nothing.
    int create(const QVariantList& values) override;
    // Deletes the client, and with `withBackups` queues the deletion of its backups.
    void remove(const QString& key, bool withBackups) override;
    void validateValues(const QVariantList& values) override;
};

} // namespace KSGUI
