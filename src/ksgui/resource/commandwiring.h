#pragma once
// Each area of the catalogue layer puts its command handlers into the command table here, once,
// when the table is first filled. One function per area keeps each area's wiring in its own file;
// the row commands of the management classes are wired by one template, so that every area
// reads their arguments alike.
#include "dbdatamanagementabstract.h"
#include "ksdbenum.h"
#include "valuechecks.h"

#include <type_traits>
#include <vector>

namespace KSGUI {

using CommandTable = std::vector<KSDbEnum::Handler>;

// The numbers of one management class's row commands; noCommand for one the class lacks.
constexpr int noCommand = -1;
struct RowCommands
{
    int add = noCommand;
    int get = noCommand;
    int update = noCommand;
    int remove = noCommand;
};

// How a row command reads its key.
using KeyArgument = QString (*)(const QVariantList& args, int position, int command);

// How a row command builds its management object: most classes serve one table and need no
// argument for it.
template <class Management> Management plainManagement(const QVariantList&, int)
{
    return Management();
}

// Add hands on the whole list; get, update and remove read the key at argument 0, update its
// values at 1 and remove its flag at 1. The key is a number unless the class is keyed by a
// name, so that ids never reach SQL as unchecked text; a missing argument is refused. A class
// that serves several tables reads which one from the arguments in `make`, before the key.
template <class Management>
void wireRowCommands(CommandTable& table, const RowCommands& commands, KeyArgument key = textIdArgument,
                     Management (*make)(const QVariantList&, int) = plainManagement<Management>)
{
    if (commands.add != noCommand)
        table[commands.add] = [command = commands.add, make](QList<QVariant> args) -> QVariant {
            refuseNulCharacters(args, command);
            return make(args, command).create(args);
        };
    if (commands.get != noCommand)
        table[commands.get] = [command = commands.get, key, make](QList<QVariant> args) -> QVariant {
            return make(args, command).get(key(args, 0, command));
        };
    if (commands.update != noCommand)
        table[commands.update] = [command = commands.update, key, make](QList<QVariant> args) -> QVariant {
            const QString id = key(args, 0, command); // read in order: a refusal names the first fault
            const QVariantList values = listArgument(args, 1, command);
            refuseNulCharacters(args, command);
            Management management = make(args, command);
            if constexpr (std::is_base_of_v<DBDataManagementAbstract, Management>)
                management.refuseNullsTheReadRefuses(values);
            return management.update(id, values);
        };
    if (commands.remove != noCommand)
        table[commands.remove] = [command = commands.remove, key, make](QList<QVariant> args) -> QVariant {
            const QString id = key(args, 0, command);
            make(args, command).remove(id, commandArgument(args, 1, command).toBool());
            return QVariant();
        };
}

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
