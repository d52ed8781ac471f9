#include "backupdetails.h"
#include "commandwiring.h"
#include "ksbackup.h"
#include "repositorydatamanagement.h"

namespace KSGUI {

void wireRecordCommands(CommandTable& table)
{
    table[KSDbEnum::RestoreBackup] = [](QList<QVariant> args) -> QVariant {
        return restoreBackup(commandArgument(args, 0, KSDbEnum::RestoreBackup).toList());
    };
    table[KSDbEnum::BuildRestoreChain] = [](QList<QVariant> args) -> QVariant {
        return buildRestoreChain(uintIdArgument(args, 0, KSDbEnum::BuildRestoreChain));
    };
    table[KSDbEnum::GetAvailableDestinationPools] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::GetAvailableDestinationPools;
        return getAvailableDestinationPools(uintIdArgument(args, 0, command),
                                            commandArgument(args, 1, command).toUInt());
    };
    table[KSDbEnum::GetAvailableMetaDataPools] = [](QList<QVariant> args) -> QVariant {
        return getAvailableMetaDataPools(uintIdArgument(args, 0, KSDbEnum::GetAvailableMetaDataPools));
    };
    table[KSDbEnum::VerifyBackup] = [](QList<QVariant> args) -> QVariant {
        return verifyBackup(uintIdArgument(args, 0, KSDbEnum::VerifyBackup));
    };
    table[KSDbEnum::CopyBackup] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::CopyBackup;
        return copyBackup(uintIdArgument(args, 0, command), commandArgument(args, 1, command).toString());
    };
    table[KSDbEnum::GetBackedUpResourceTypes] = [](QList<QVariant>) -> QVariant {
        return getBackedUpResourceTypes();
    };
    table[KSDbEnum::GetDetailsParams] = [](QList<QVariant> args) -> QVariant {
        return QVariant::fromValue(
            getDetailsParams(commandArgument(args, 0, KSDbEnum::GetDetailsParams).toString()));
    };
    wireRowCommands<RepositoryDataManagement>(table, {noCommand, KSDbEnum::GetRecordProperties});
    table[KSDbEnum::GetRecordRepositoryProperties] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::GetRecordRepositoryProperties;
        return getRecordRepositoryProperties(textIdArgument(args, 0, command),
                                             commandArgument(args, 1, command).toString());
    };
    table[KSDbEnum::DeleteAuditLogRecordsById] = [](QList<QVariant> args) -> QVariant {
        // The audit log's keys are bigint.
        deleteAuditLogRecordsById(idListArgument(args, 0, KSDbEnum::DeleteAuditLogRecordsById,
                                                 std::numeric_limits<qlonglong>::max()));
        return QVariant();
    };
}

} // namespace KSGUI
