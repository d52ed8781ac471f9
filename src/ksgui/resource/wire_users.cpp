#include "commandwiring.h"

namespace KSGUI {

void wireUserCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
