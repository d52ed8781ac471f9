#include "commandwiring.h"

namespace KSGUI {

void wirePreparedCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
