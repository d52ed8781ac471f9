#include "commandwiring.h"
#include "exceptions.h"
#include "ksrequesttoserverenum.h"
#include "preparedresources.h"
#include "remotereplics.h"

#include <QObject>

#include <limits>

namespace KSGUI {

namespace {

QStringList texts(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toStringList();
}

// 102 empties a shared table and 104 changes scripts that run on clients: the command check lets
// every session through, so the roles their pages ask for are checked here too.
void requirePreparedResourcesRole()
{
    if (!sessionMayPrepareResources())
        throw Critical(QObject::tr("Permission denied"));
}

// A failed request has already been shown by the server channel; the fill only needs to know.
std::optional<QStringList> askModuleList(ModuleListKind kind, const QString& hwid, const QString& module)
{
    const int command = kind == ModuleListKind::HeaderLabels
                            ? KSRequestToServerEnum::GET_MODULE_HEADER_LABELS
                            : KSRequestToServerEnum::GET_MODULE_RESOURCE_LIST;
    const QVariant reply =
        KSRequestToServerEnum::getInstance()->exec(command, QVariantList{hwid, module, 0}, QVariantList());
    if (!reply.isValid())
        return std::nullopt;
    return reply.toStringList();
}

// The server's client alive timeout, read as the session reads it at login (60 s when unknown).
quint32 clientAliveTimeout()
{
    const quint32 seconds = KSRequestToServerEnum::getInstance()
                                ->exec(KSRequestToServerEnum::MSG_GET_CLIENT_ALIVE_TIMEOUT, {}, {})
                                .toUInt();
    return seconds == 0 ? 60 : seconds;
}

} // namespace

void wirePreparedCommands(CommandTable& table)
{
    table[KSDbEnum::MakePreparedResourcesTable] = [](QList<QVariant>) -> QVariant {
        makeTableForPreparedResources();
        return QVariant();
    };
    table[KSDbEnum::FillPreparedResourcesTable] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::FillPreparedResourcesTable;
        fillTableForPreparedResources(texts(args, 0, command), texts(args, 1, command),
                                      texts(args, 2, command), texts(args, 3, command), askModuleList);
        return QVariant();
    };
    table[KSDbEnum::AutoFillPreparedResourcesTable] = [](QList<QVariant>) -> QVariant {
        autoFillTableForPreparedResources(clientAliveTimeout(), askModuleList);
        return QVariant();
    };
    table[KSDbEnum::DeletePreparedResources] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::DeletePreparedResources;
        requirePreparedResourcesRole();
        const bool all = commandArgument(args, 0, command).toBool();
        QVariantList ids;
        if (!all)
            for (const QVariant& id : listArgument(args, 1, command))
                ids << idArgument(id, 1, command, std::numeric_limits<int>::max());
        deletePreparedResources(all, ids);
        return QVariant();
    };
    table[KSDbEnum::AddPreparedResourcesToStrategy] = [](QList<QVariant> args) -> QVariant {
        addPreparedResourcesToStrategy(listArgument(args, 0, KSDbEnum::AddPreparedResourcesToStrategy));
        return QVariant();
    };
    table[KSDbEnum::MultiUpdatePolicyRule] = [](QList<QVariant> args) -> QVariant {
        requirePreparedResourcesRole();
        multiUpdateStrategyRules(listArgument(args, 0, KSDbEnum::MultiUpdatePolicyRule));
        return QVariant();
    };
    table[KSDbEnum::UpdatePreparedTableColumn] = [](QList<QVariant>) -> QVariant {
        updatePreparedResourcesProtection();
        return QVariant();
    };

    wireRowCommands<RemoteReplicsDataManagement>(
        table, {KSDbEnum::AddRemoteReplics, KSDbEnum::GetRemoteReplics, KSDbEnum::UpdateRemoteReplics,
                KSDbEnum::RemoveRemoteReplics});
}

} // namespace KSGUI
