#include "clientgroupsmanagement.h"
#include "clients.h"
#include "clientsettingsdatamanagement.h"
#include "commandwiring.h"
#include "mediaservers.h"

namespace KSGUI {

void wireClientCommands(CommandTable& table)
{
    table[KSDbEnum::GetAvailableModulesByClientId] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::GetAvailableModulesByClientId;
        return getAvailableModulesByClientId(
            {idArgument(commandArgument(args, 0, c), 0, c, 1, keyMax), args.value(1)});
    };
    table[KSDbEnum::AddClient] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AddClient;
        return addClient(textArgument(args, 0, c), textArgument(args, 1, c), textArgument(args, 2, c),
                         textArgument(args, 3, c), textArgument(args, 4, c));
    };
    wireRowCommands<ClientSettingsDataManagement>(
        table,
        {noCommand, KSDbEnum::GetClientSettings, KSDbEnum::UpdateClientSettings, KSDbEnum::DeleteClient});
    table[KSDbEnum::AuthoriseClient] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AuthoriseClient;
        authoriseClient(idListArgument(args, 0, c, keyMax), listArgument(args, 1, c));
        return QVariant();
    };
    table[KSDbEnum::ResetClientPassword] = [](QList<QVariant> args) -> QVariant {
        resetClientPassword(uintIdArgument(args, 0, KSDbEnum::ResetClientPassword));
        return QVariant();
    };
    table[KSDbEnum::DeleteUnauthorisedClient] = [](QList<QVariant> args) -> QVariant {
        deleteUnauthorisedClient(uintIdArgument(args, 0, KSDbEnum::DeleteUnauthorisedClient));
        return QVariant();
    };
    table[KSDbEnum::IsWinClient] = [](QList<QVariant> args) -> QVariant {
        return isWinClient(intIdArgument(args, 0, KSDbEnum::IsWinClient));
    };

    wireRowCommands<ClientGroupsManagement>(table,
                                            {KSDbEnum::AddClientGroups, KSDbEnum::GetClientGroups,
                                             KSDbEnum::UpdateClientGroups, KSDbEnum::DeleteClientGroups});

    table[KSDbEnum::AddMediaServer] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AddMediaServer;
        return addMediaServer(textArgument(args, 0, c), textArgument(args, 1, c), textArgument(args, 2, c));
    };
    table[KSDbEnum::AuthoriseMediaServer] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AuthoriseMediaServer;
        return authoriseMediaServer(idListArgument(args, 0, c, keyMax), listArgument(args, 1, c));
    };
    table[KSDbEnum::GetMediaServer] = [](QList<QVariant> args) -> QVariant {
        return getMediaServerData(textArgument(args, 0, KSDbEnum::GetMediaServer));
    };
    table[KSDbEnum::UpdateMediaServer] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::UpdateMediaServer;
        return updateMediaServerData(textArgument(args, 0, c), listArgument(args, 1, c));
    };
    table[KSDbEnum::DeleteMediaServer] = [](QList<QVariant> args) -> QVariant {
        deleteMediaServer(textArgument(args, 0, KSDbEnum::DeleteMediaServer));
        return QVariant();
    };
    table[KSDbEnum::DeleteUnauthorisedMediaServer] = [](QList<QVariant> args) -> QVariant {
        deleteUnauthorisedMediaServer(textArgument(args, 0, KSDbEnum::DeleteUnauthorisedMediaServer));
        return QVariant();
    };
}

} // namespace KSGUI
