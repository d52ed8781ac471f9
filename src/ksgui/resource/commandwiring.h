#pragma once
// Each area of the catalogue layer puts its command handlers into the command table here, once,
// when the table is first filled. One function per area keeps each area's wiring in its own file.
#include "ksdbenum.h"

#include <vector>

namespace KSGUI {

using CommandTable = std::vector<KSDbEnum::Handler>;

void wireModuleCommands(CommandTable& table);        // 10, 17-31, 227-230
void wireConfigurationCommands(CommandTable& table); // 106-108, 199-206
void wirePoolCommands(CommandTable& table);          // 0-5, 121-124, 138-140
void wireClientCommands(CommandTable& table);        // 32, 46-63
void wireUserCommands(CommandTable& table);          // 33-45, 64-76, 189-197
void wireRecordCommands(CommandTable& table);        // 6-9, 11-16, 198
void wireStorageCommands(CommandTable& table);       // 126-137, 141-144, 158-161, 231-234
void wireTapeCommands(CommandTable& table);          // 145-157
void wireRuleAndTaskCommands(CommandTable& table);   // 80-86, 162-172, 245-252
void wirePolicyCommands(CommandTable& table);        // 87-98
void wirePreparedCommands(CommandTable& table);      // 99-105, 109-112
void wirePlanCommands(CommandTable& table);          // 113-120, 177-188
void wireExportCommands(CommandTable& table);        // 173-176, 207-226, 235-244

} // namespace KSGUI
