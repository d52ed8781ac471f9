#pragma once
// The storage and import/export slots of a library's changer and the cartridge each one holds.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class SlotsManagement : public DBDataManagementAbstract
{
public:
    SlotsManagement();

    // create: changer id, slot number, slot type, cartridge id (0 for an empty slot).
    // update: slots change only by the library addition and the server.
    // remove: key is a library id; removes the slots of all its changers.
    KSGUI_TABLE_WRITES;
};

QString getSlotsTableName();

} // namespace KSGUI
