#include "commandwiring.h"

namespace KSGUI {

void wireConfigurationCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
