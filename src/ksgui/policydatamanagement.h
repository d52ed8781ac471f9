#pragma once
// A backup policy: one row of backup_strategies with its three schedule blocks (full,
// incremental, differential), validity, verification and notification settings, exchanged with
// the pages as 57 values in a fixed order.
#include "dbdatamanagementabstract.h"

#include <QString>
#include <QStringList>

namespace KSGUI {

class PolicyDataManagement : public DBDataManagementAbstract
{
public:
    PolicyDataManagement();

    using DBDataManagementAbstract::remove;

    // Refuses a second policy of the same name.
    int create(const QVariantList& values) override;
    // Refused while the policy has a live backup task; afterwards its backups get deletion tasks
    // (removeBackups) or are left without an owner.
    void remove(const QString& key, bool removeBackups) override;
    void validateValues(const QVariantList& values) override;

    static constexpr int valueCount = 57;
};

// The 57 column names in the order of every value list.
const QStringList& policyParamsNames();
QString getPolicyTableName();

} // namespace KSGUI
