#include "commandwiring.h"

namespace KSGUI {

void wirePlanCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
