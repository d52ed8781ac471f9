#pragma once
// The tape drives that a library's changer serves, with the cartridge each one holds.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class TapeDrivesManagement : public DBDataManagementAbstract
{
public:
    TapeDrivesManagement();

    using DBDataManagementAbstract::update;

    // Refused when the same drive is already in the library.
    int create(const QVariantList& values) override;
    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;

    void removeByTL(const QString& keyTL, bool flag);
    // Records the loaded cartridge and its source slot on the library's drives that meet
    // `condition`, an SQL fragment such as " AND sys_transfer_element=0".
    void updateSlotAndCartrigeData(const QString& condition, uint cartrige, uint slot, uint library);
};

QString getTapeDrivesTableName();
// All drives in one insert, without checks; an empty text is stored as NULL.
void addTapeDrives(const QVariantList& values);

} // namespace KSGUI
