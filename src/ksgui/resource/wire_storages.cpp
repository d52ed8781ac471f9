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
    bool ok = false;
    const auto kind = static_cast<uchar>(commandArgument(args, 0, command).toUInt(&ok));
    if (!ok || !isPoolOperationKind(kind))
        throw Critical(QStringLiteral("Command %1 [%2]: unknown pool operation kind %3")
                           .arg(command)
                           .arg(KSDbEnum::commandName(command))
                           .arg(commandArgument(args, 0, command).toString()));
    return kind;
}

// The four commands of one management class whose get, update and remove take a text id.
template <class Management> void wireManagement(CommandTable& table, int add, int get, int update, int remove)
{
    table[add] = [](QList<QVariant> args) -> QVariant { return Management().create(args); };
    table[get] = [get](QList<QVariant> args) -> QVariant {
        return Management().get(textIdArgument(args, 0, get));
    };
    table[update] = [update](QList<QVariant> args) -> QVariant {
        return Management().update(textIdArgument(args, 0, update),
                                   commandArgument(args, 1, update).toList());
    };
    table[remove] = [remove](QList<QVariant> args) -> QVariant {
        Management().remove(textIdArgument(args, 0, remove), commandArgument(args, 1, remove).toBool());
        return QVariant();
    };
}

} // namespace

void wireStorageCommands(CommandTable& table)
{
    wireManagement<DynamicPoolGroupsManagement>(
        table, KSDbEnum::AddDynamicPoolGroup, KSDbEnum::GetDynamicPoolGroup, KSDbEnum::UpdateDynamicPoolGroup,
        KSDbEnum::DeleteDynamicPoolGroup);
    wireManagement<PoolInDynamicGroupManagement>(
        table, KSDbEnum::AddPoolInDynamicGroup, KSDbEnum::GetPoolInDynamicGroup,
        KSDbEnum::UpdatePoolInDynamicGroup, KSDbEnum::DeletePoolInDynamicGroup);
    wireManagement<LCStoragesManagement>(table, KSDbEnum::AddLCStorage, KSDbEnum::GetLCStorage,
                                         KSDbEnum::UpdateLCStorage, KSDbEnum::DeleteLCStorage);
    wireManagement<CloudStoragesManagement>(table, KSDbEnum::AddCloudStorage, KSDbEnum::GetCloudStorage,
                                            KSDbEnum::UpdateCloudStorage, KSDbEnum::RemoveCloudStorage);
    wireManagement<ClientDefinedStoragesManagement>(
        table, KSDbEnum::AddClientDefinedStorage, KSDbEnum::GetClientDefinedStorage,
        KSDbEnum::UpdateClientDefinedStorage, KSDbEnum::RemoveClientDefinedStorage);

    table[KSDbEnum::AddPoolOperation] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::AddPoolOperation;
        return poolOperationManagement(poolOperationKind(args, command))
            .create(commandArgument(args, 1, command).toList());
    };
    table[KSDbEnum::GetPoolOperation] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::GetPoolOperation;
        return poolOperationManagement(poolOperationKind(args, command))
            .get(textIdArgument(args, 1, command));
    };
    table[KSDbEnum::UpdatePoolOperation] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::UpdatePoolOperation;
        return poolOperationManagement(poolOperationKind(args, command))
            .update(textIdArgument(args, 1, command), commandArgument(args, 2, command).toList());
    };
    table[KSDbEnum::DeletePoolOperation] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::DeletePoolOperation;
        const uchar kind = poolOperationKind(args, command);
        QVariantList ids;
        for (const QVariant& id : commandArgument(args, 1, command).toList())
            ids << idArgument(id, 1, command, std::numeric_limits<int>::max());
        return deletePoolOperation(kind, ids);
    };
}

} // namespace KSGUI
