#include "commandwiring.h"

namespace KSGUI {

void wireRuleAndTaskCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
