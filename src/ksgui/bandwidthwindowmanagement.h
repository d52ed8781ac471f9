#pragma once
// A bandwidth window: backup and restore bandwidth between two times of day, owned by a client
// or by a rule. The owner of a window never changes.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class BandwidthWindowManagement : public DBDataManagementAbstract
{
public:
    using DBDataManagementAbstract::update;

    // Rewrites everything but the owner column; a changed owner is refused.
    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;

protected:
    // ownerColumn: "client" or "rule", the first of the five columns.
    BandwidthWindowManagement(const QString& table, const QString& ownerColumn);
};

} // namespace KSGUI
