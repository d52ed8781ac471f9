#include "commandwiring.h"

namespace KSGUI {

void wireStorageCommands(CommandTable& table)
{
    (void)table;
}

} // namespace KSGUI
