#include "commandwiring.h"

namespace KSGUI {

void wirePoolCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
