#include "commandwiring.h"

namespace KSGUI {

void wireModuleCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
