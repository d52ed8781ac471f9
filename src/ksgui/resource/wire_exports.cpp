#include "commandwiring.h"
#include "eisystem.h"
#include "eitasks.h"
#include "exportrules.h"
#include "importrules.h"
#include "reports.h"
#include "secretmethods.h"
#include "secretstorages.h"

namespace KSGUI {

void wireExportCommands(CommandTable& table)
{
    wireRowCommands<ReportsDataManagement>(
        table, {KSDbEnum::AddReport, KSDbEnum::GetReport, KSDbEnum::UpdateReport, KSDbEnum::DeleteReport});

    wireRowCommands<EISystemManagement>(table, {KSDbEnum::AddEISystem, KSDbEnum::GetEISystem,
                                                KSDbEnum::UpdateEISystem, KSDbEnum::RemoveEISystem});
    wireRowCommands<ExportRulesManagement>(table, {KSDbEnum::AddExportRule, KSDbEnum::GetExportRule,
                                                   KSDbEnum::UpdateExportRule, KSDbEnum::RemoveExportRule});
    wireRowCommands<ImportRulesManagement>(table, {KSDbEnum::AddImportRule, KSDbEnum::GetImportRule,
                                                   KSDbEnum::UpdateImportRule, KSDbEnum::RemoveImportRule});
    table[KSDbEnum::GetExportFQDNNameList] = [](QList<QVariant>) -> QVariant {
        return getExportFQDNNameList();
    };
    table[KSDbEnum::GetImportFQDNNameList] = [](QList<QVariant>) -> QVariant {
        return getImportFQDNNameList();
    };
    table[KSDbEnum::GetExportSourceNameList] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::GetExportSourceNameList;
        return getExportSourceNameList(textArgument(args, 0, c), listArgument(args, 1, c));
    };
    table[KSDbEnum::GetNamesForImport] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::GetNamesForImport;
        return getNamesForImport(textArgument(args, 0, c), args.value(1).toList());
    };
    table[KSDbEnum::GetExportRulesForAnyBackup] = [](QList<QVariant>) -> QVariant {
        return getExportRulesForAnyBackup();
    };

    wireRowCommands<EITasksManagement>(table, {KSDbEnum::CreateExportTask});
    table[KSDbEnum::DeleteEITasksByStatus] = [](QList<QVariant> args) -> QVariant {
        return deleteEITasksByStatusId(uintIdArgument(args, 0, KSDbEnum::DeleteEITasksByStatus));
    };
    table[KSDbEnum::DeleteSelectedEITasks] = [](QList<QVariant> args) -> QVariant {
        // Each argument is a task id.
        QVariantList ids;
        for (int i = 0; i < args.size(); ++i)
            ids << idArgument(args.at(i), i, KSDbEnum::DeleteSelectedEITasks, 1, keyMax);
        deleteSelectedEITasks(ids);
        return QVariant();
    };

    wireRowCommands<SecretStoragesManagement>(
        table, {KSDbEnum::AddSecretStrorage, KSDbEnum::GetSecretStrorage, KSDbEnum::UpdateSecretStrorage,
                KSDbEnum::DeleteSecretStrorage});
    wireRowCommands<SecretMethodsManagement>(table,
                                             {KSDbEnum::AddSecretMethod, KSDbEnum::GetSecretMethod,
                                              KSDbEnum::UpdateSecretMethod, KSDbEnum::DeleteSecretMethod});
    table[KSDbEnum::AddUserMethodLink] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AddUserMethodLink;
        return addUserMethodLink(textArgument(args, 0, c), textArgument(args, 1, c),
                                 listArgument(args, 2, c));
    };
    table[KSDbEnum::DeleteUserMethodLink] = [](QList<QVariant> args) -> QVariant {
        deleteUserMethodLink(listArgument(args, 0, KSDbEnum::DeleteUserMethodLink));
        return QVariant();
    };
}

} // namespace KSGUI
