#include "commandwiring.h"

namespace KSGUI {

void wireTapeCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
