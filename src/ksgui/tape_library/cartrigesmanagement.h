#pragma once
// Tape cartridges known to the backup system: their rows, the tape type a volume tag names, and
// the guarded deletion that keeps cartridges in use.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class CartrigesManagement : public DBDataManagementAbstract
{
public:
    CartrigesManagement();

    using DBDataManagementAbstract::update;

    // values: type name, pool name, volume tag, description. Writes the audit row too.
    int create(const QVariantList& values) override;
    // Only the volume tag and the description change; a changed type or pool is refused.
    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;

    void updatePool(const QString& key, uint pool);
};

QString getCartrigesTableName();
// 0 when no cartridge has the tag.
uint getCartrigeIdByVolumeTag(const QString& volumeTag);
// "LTO-5" to "LTO-9" and "CLEAN" for tags such as A00001L7; "Unknown" for any other tag.
QString getTapeTypeByVolumeTag(const QString& volumeTag);
// Refuses all when one cartridge sits in a slot or a drive; cartridges with live tape tasks are
// left out with a warning, the others go with their finished tasks.
void deleteCartrige(const QVariantList& ids);

} // namespace KSGUI
