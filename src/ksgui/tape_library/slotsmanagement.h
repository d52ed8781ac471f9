#pragma once
// The storage and import/export slots of a library's changer and the cartridge each one holds.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class SlotsManagement : public DBDataManagementAbstract
{
public:
    SlotsManagement();

    using DBDataManagementAbstract::get;
    using DBDataManagementAbstract::update;

    // values: changer id, slot number, slot type, cartridge id (0 for an empty slot).
    int create(const QVariantList& values) override;
    // Slots change only by the library addition and the server.
    bool update(const QString& key, const QVariantList& values) override;
    // key: a library id; removes the slots of all its changers.
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;
};

QString getSlotsTableName();

} // namespace KSGUI
