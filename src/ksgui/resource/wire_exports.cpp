#include "commandwiring.h"
#include "eisystem.h"
#include "eitasks.h"
#include "exportrules.h"
#include "importrules.h"
#include "reports.h"
#include "secretmethods.h"
#include "secretstorages.h"

namespace KSGUI {

namespace {

QVariantList list(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toList();
}

QString text(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toString();
}

// Add (whole list), get, update and remove by id of a management class.
template <class Management> void wireRows(CommandTable& table, int add, int get, int update, int remove)
{
    table[add] = [](QList<QVariant> args) -> QVariant { return Management().create(args); };
    table[get] = [get](QList<QVariant> args) -> QVariant {
        return Management().get(textIdArgument(args, 0, get));
    };
    table[update] = [update](QList<QVariant> args) -> QVariant {
        return Management().update(textIdArgument(args, 0, update), list(args, 1, update));
    };
    table[remove] = [remove](QList<QVariant> args) -> QVariant {
        Management().remove(textIdArgument(args, 0, remove), args.value(1).toBool());
        return QVariant();
    };
}

} // namespace

void wireExportCommands(CommandTable& table)
{
    wireRows<ReportsDataManagement>(table, KSDbEnum::AddReport, KSDbEnum::GetReport, KSDbEnum::UpdateReport,
                                    KSDbEnum::DeleteReport);

    wireRows<EISystemManagement>(table, KSDbEnum::AddEISystem, KSDbEnum::GetEISystem,
                                 KSDbEnum::UpdateEISystem, KSDbEnum::RemoveEISystem);
    wireRows<ExportRulesManagement>(table, KSDbEnum::AddExportRule, KSDbEnum::GetExportRule,
                                    KSDbEnum::UpdateExportRule, KSDbEnum::RemoveExportRule);
    wireRows<ImportRulesManagement>(table, KSDbEnum::AddImportRule, KSDbEnum::GetImportRule,
                                    KSDbEnum::UpdateImportRule, KSDbEnum::RemoveImportRule);
    table[KSDbEnum::GetExportFQDNNameList] = [](QList<QVariant>) -> QVariant {
        return getExportFQDNNameList();
    };
    table[KSDbEnum::GetImportFQDNNameList] = [](QList<QVariant>) -> QVariant {
        return getImportFQDNNameList();
    };
    table[KSDbEnum::GetExportSourceNameList] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::GetExportSourceNameList;
        return getExportSourceNameList(text(args, 0, c), list(args, 1, c));
    };
    table[KSDbEnum::GetNamesForImport] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::GetNamesForImport;
        return getNamesForImport(text(args, 0, c), args.value(1).toList());
    };
    table[KSDbEnum::GetExportRulesForAnyBackup] = [](QList<QVariant>) -> QVariant {
        return getExportRulesForAnyBackup();
    };

    table[KSDbEnum::CreateExportTask] = [](QList<QVariant> args) -> QVariant {
        return EITasksManagement().create(args);
    };
    table[KSDbEnum::DeleteEITasksByStatus] = [](QList<QVariant> args) -> QVariant {
        return deleteEITasksByStatusId(uintIdArgument(args, 0, KSDbEnum::DeleteEITasksByStatus));
    };
    table[KSDbEnum::DeleteSelectedEITasks] = [](QList<QVariant> args) -> QVariant {
        deleteSelectedEITasks(args);
        return QVariant();
    };

    wireRows<SecretStoragesManagement>(table, KSDbEnum::AddSecretStrorage, KSDbEnum::GetSecretStrorage,
                                       KSDbEnum::UpdateSecretStrorage, KSDbEnum::DeleteSecretStrorage);
    wireRows<SecretMethodsManagement>(table, KSDbEnum::AddSecretMethod, KSDbEnum::GetSecretMethod,
                                      KSDbEnum::UpdateSecretMethod, KSDbEnum::DeleteSecretMethod);
    table[KSDbEnum::AddUserMethodLink] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AddUserMethodLink;
        return addUserMethodLink(text(args, 0, c), text(args, 1, c), list(args, 2, c));
    };
    table[KSDbEnum::DeleteUserMethodLink] = [](QList<QVariant> args) -> QVariant {
        deleteUserMethodLink(list(args, 0, KSDbEnum::DeleteUserMethodLink));
        return QVariant();
    };
}

} // namespace KSGUI
