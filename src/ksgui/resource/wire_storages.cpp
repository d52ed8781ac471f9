#include "clientdefinedstorages.h"
#include "cloudstorages.h"
#include "commandwiring.h"
#include "dynamicpoolgroups.h"
#include "exceptions.h"
#include "lcstorages.h"
#include "poolindynamicgroup.h"
#include "pooloperationmanagement.h"

#include <limits>

namespace KSGUI {

static_assert(CloudStoragesManagement::updateCommand == KSDbEnum::UpdateCloudStorage,
              "the cloud storage masks its secrets by the permission of its update command");

namespace {

// The operation kind travels as eight bits; a kind that names no table is refused before any SQL.
uchar poolOperationKind(const QVariantList& args, int command)
{
    const auto kind = static_cast<uchar>(idArgument(commandArgument(args, 0, command), 0, command, 255));
    if (!isPoolOperationKind(kind))
        throw Critical(QStringLiteral("Command %1 [%2]: unknown pool operation kind %3")
                           .arg(command)
                           .arg(KSDbEnum::commandName(command))
                           .arg(commandArgument(args, 0, command).toString()));
    return kind;
}

} // namespace

void wireStorageCommands(CommandTable& table)
{
    wireRowCommands<DynamicPoolGroupsManagement>(
        table, {KSDbEnum::AddDynamicPoolGroup, KSDbEnum::GetDynamicPoolGroup,
                KSDbEnum::UpdateDynamicPoolGroup, KSDbEnum::DeleteDynamicPoolGroup});
    wireRowCommands<PoolInDynamicGroupManagement>(
        table, {KSDbEnum::AddPoolInDynamicGroup, KSDbEnum::GetPoolInDynamicGroup,
                KSDbEnum::UpdatePoolInDynamicGroup, KSDbEnum::DeletePoolInDynamicGroup});
    wireRowCommands<LCStoragesManagement>(table, {KSDbEnum::AddLCStorage, KSDbEnum::GetLCStorage,
                                                  KSDbEnum::UpdateLCStorage, KSDbEnum::DeleteLCStorage});
    wireRowCommands<CloudStoragesManagement>(table,
                                             {KSDbEnum::AddCloudStorage, KSDbEnum::GetCloudStorage,
                                              KSDbEnum::UpdateCloudStorage, KSDbEnum::RemoveCloudStorage});
    wireRowCommands<ClientDefinedStoragesManagement>(
        table, {KSDbEnum::AddClientDefinedStorage, KSDbEnum::GetClientDefinedStorage,
                KSDbEnum::UpdateClientDefinedStorage, KSDbEnum::RemoveClientDefinedStorage});

    table[KSDbEnum::AddPoolOperation] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::AddPoolOperation;
        return poolOperationManagement(poolOperationKind(args, command))
            .create(listArgument(args, 1, command));
    };
    table[KSDbEnum::GetPoolOperation] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::GetPoolOperation;
        return poolOperationManagement(poolOperationKind(args, command))
            .get(textIdArgument(args, 1, command));
    };
    table[KSDbEnum::UpdatePoolOperation] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::UpdatePoolOperation;
        return poolOperationManagement(poolOperationKind(args, command))
            .update(textIdArgument(args, 1, command), listArgument(args, 2, command));
    };
    table[KSDbEnum::DeletePoolOperation] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::DeletePoolOperation;
        const uchar kind = poolOperationKind(args, command);
        return deletePoolOperation(kind, idListArgument(args, 1, command, keyMax));
    };
}

} // namespace KSGUI
