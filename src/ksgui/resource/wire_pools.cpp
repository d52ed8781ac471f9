#include "archiveremover.h"
#include "blockdevicestorages.h"
#include "commandwiring.h"
#include "exceptions.h"
#include "loaders.h"
#include "poolsdatamanagement.h"
#include "valuechecks.h"

#include <limits>

namespace KSGUI {

namespace {

// A list of ids whose every element must be a number.
QStringList idList(const QVariantList& args, int position, int command)
{
    const QStringList values = commandArgument(args, position, command).toStringList();
    QStringList ids;
    for (const QString& value : values)
        ids << QString::number(idArgument(value, position, command, keyMax));
    return ids;
}

} // namespace

void wirePoolCommands(CommandTable& table)
{
    table[KSDbEnum::RemoveArchiveByRecordId] = [](QList<QVariant> args) -> QVariant {
        removeArchiveByRecordId(intIdArgument(args, 0, KSDbEnum::RemoveArchiveByRecordId));
        return QVariant();
    };
    table[KSDbEnum::RemoveArchivesByGlobalRuleId] = [](QList<QVariant> args) -> QVariant {
        removeArchivesByGlobalRuleId(intIdArgument(args, 0, KSDbEnum::RemoveArchivesByGlobalRuleId));
        return QVariant();
    };
    table[KSDbEnum::RemoveArchivesByPolicyId] = [](QList<QVariant> args) -> QVariant {
        removeArchivesByPolicyId(intIdArgument(args, 0, KSDbEnum::RemoveArchivesByPolicyId));
        return QVariant();
    };
    table[KSDbEnum::RemoveArchivesByClientId] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::RemoveArchivesByClientId;
        removeArchivesByClientId(commandArgument(args, 0, command).toString(),
                                 commandArgument(args, 1, command).toString());
        return QVariant();
    };
    table[KSDbEnum::CheckArchivesBeforeRemoving] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::CheckArchivesBeforeRemoving;
        const auto type = static_cast<ArchiveType>(
            idArgument(commandArgument(args, 0, command), 0, command, ClientArchive));
        // Owners of kinds 0 to 2 are ids; clients are named by their hardware ids.
        const QStringList values = type == ClientArchive ? commandArgument(args, 1, command).toStringList()
                                                         : idList(args, 1, command);
        return checkArchivesBeforeRemoving(type, values);
    };
    table[KSDbEnum::BuildArchiveDependencyChain] = [](QList<QVariant> args) -> QVariant {
        QVariantList result;
        for (int id : buildArchiveDependencyChain(idList(args, 0, KSDbEnum::BuildArchiveDependencyChain)))
            result << id;
        return result;
    };

    wireRowCommands<PoolsDataManagement>(
        table, {KSDbEnum::AddPool, KSDbEnum::GetPool, KSDbEnum::UpdatePool, KSDbEnum::RemovePool});
    table[KSDbEnum::GetBlockDeviceStorage] = [](QList<QVariant> args) -> QVariant {
        return getBlockDeviceStorage(uintIdArgument(args, 0, KSDbEnum::GetBlockDeviceStorage));
    };
    table[KSDbEnum::UpdateBlockDeviceStorage] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::UpdateBlockDeviceStorage;
        const uint id = uintIdArgument(args, 0, command);
        const QString description = commandArgument(args, 1, command).toString();
        // Checked before any statement: -1, "abc" or 2.5 would reach the catalogue converted.
        const qlonglong workers =
            checkWholeNumber(QStringLiteral("parallel_workers"), commandArgument(args, 2, command), 0,
                             std::numeric_limits<int>::max());
        return updateBlockDeviceStorage(id, description, uint(workers));
    };
    table[KSDbEnum::GetBlockSizesList] = [](QList<QVariant>) -> QVariant { return getBlockSizesList(); };
}

} // namespace KSGUI
