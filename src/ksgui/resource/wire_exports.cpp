#include "commandwiring.h"

namespace KSGUI {

void wireExportCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
