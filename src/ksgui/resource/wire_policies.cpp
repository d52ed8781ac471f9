#include "commandwiring.h"

namespace KSGUI {

void wirePolicyCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
