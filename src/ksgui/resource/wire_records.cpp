#include "commandwiring.h"

namespace KSGUI {

void wireRecordCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
