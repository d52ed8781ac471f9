#include "commandwiring.h"

namespace KSGUI {

void wireClientCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
