#include "clientgroupsmanagement.h"
#include "clients.h"
#include "clientsettingsdatamanagement.h"
#include "commandwiring.h"
#include "mediaservers.h"

namespace KSGUI {

namespace {

QString text(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toString();
}

QVariantList list(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toList();
}

} // namespace

void wireClientCommands(CommandTable& table)
{
    table[KSDbEnum::GetAvailableModulesByClientId] = [](QList<QVariant> args) -> QVariant {
        return getAvailableModulesByClientId(args);
    };
    table[KSDbEnum::AddClient] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AddClient;
        return addClient(text(args, 0, c), text(args, 1, c), text(args, 2, c), text(args, 3, c),
                         text(args, 4, c));
    };
    table[KSDbEnum::GetClientSettings] = [](QList<QVariant> args) -> QVariant {
        return ClientSettingsDataManagement().get(textIdArgument(args, 0, KSDbEnum::GetClientSettings));
    };
    table[KSDbEnum::UpdateClientSettings] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::UpdateClientSettings;
        return ClientSettingsDataManagement().update(textIdArgument(args, 0, c), list(args, 1, c));
    };
    table[KSDbEnum::AuthoriseClient] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AuthoriseClient;
        authoriseClient(list(args, 0, c), list(args, 1, c));
        return QVariant();
    };
    table[KSDbEnum::ResetClientPassword] = [](QList<QVariant> args) -> QVariant {
        resetClientPassword(uintIdArgument(args, 0, KSDbEnum::ResetClientPassword));
        return QVariant();
    };
    table[KSDbEnum::DeleteClient] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::DeleteClient;
        ClientSettingsDataManagement().remove(textIdArgument(args, 0, c),
                                              commandArgument(args, 1, c).toBool());
        return QVariant();
    };
    table[KSDbEnum::DeleteUnauthorisedClient] = [](QList<QVariant> args) -> QVariant {
        deleteUnauthorisedClient(uintIdArgument(args, 0, KSDbEnum::DeleteUnauthorisedClient));
        return QVariant();
    };
    table[KSDbEnum::IsWinClient] = [](QList<QVariant> args) -> QVariant {
        return isWinClient(intIdArgument(args, 0, KSDbEnum::IsWinClient));
    };

    table[KSDbEnum::AddClientGroups] = [](QList<QVariant> args) -> QVariant {
        return ClientGroupsManagement().create(args);
    };
    table[KSDbEnum::GetClientGroups] = [](QList<QVariant> args) -> QVariant {
        return ClientGroupsManagement().get(textIdArgument(args, 0, KSDbEnum::GetClientGroups));
    };
    table[KSDbEnum::UpdateClientGroups] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::UpdateClientGroups;
        return ClientGroupsManagement().update(textIdArgument(args, 0, c), list(args, 1, c));
    };
    table[KSDbEnum::DeleteClientGroups] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::DeleteClientGroups;
        ClientGroupsManagement().remove(textIdArgument(args, 0, c), args.value(1).toBool());
        return QVariant();
    };

    table[KSDbEnum::AddMediaServer] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AddMediaServer;
        return addMediaServer(text(args, 0, c), text(args, 1, c), text(args, 2, c));
    };
    table[KSDbEnum::AuthoriseMediaServer] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AuthoriseMediaServer;
        return authoriseMediaServer(list(args, 0, c), list(args, 1, c));
    };
    table[KSDbEnum::GetMediaServer] = [](QList<QVariant> args) -> QVariant {
        return getMediaServerData(text(args, 0, KSDbEnum::GetMediaServer));
    };
    table[KSDbEnum::UpdateMediaServer] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::UpdateMediaServer;
        return updateMediaServerData(text(args, 0, c), list(args, 1, c));
    };
    table[KSDbEnum::DeleteMediaServer] = [](QList<QVariant> args) -> QVariant {
        deleteMediaServer(text(args, 0, KSDbEnum::DeleteMediaServer));
        return QVariant();
    };
    table[KSDbEnum::DeleteUnauthorisedMediaServer] = [](QList<QVariant> args) -> QVariant {
        deleteUnauthorisedMediaServer(text(args, 0, KSDbEnum::DeleteUnauthorisedMediaServer));
        return QVariant();
    };
}

} // namespace KSGUI
