#include "commandwiring.h"
#include "ksfdhelper.h"
#include "modulehelper.h"
#include "moduleparametersmanagement.h"

namespace KSGUI {

void wireModuleCommands(CommandTable& table)
{
    using E = KSDbEnum;
    // The module argument of most commands: position 0 as text.
    static const auto module = [](const QVariantList& args, int command) {
        return commandArgument(args, 0, command).toString();
    };

    table[E::ResourceTypeHasCustomRestore] = [](QList<QVariant> args) -> QVariant {
        return resourceTypeHasCustomRestore(module(args, E::ResourceTypeHasCustomRestore));
    };
    table[E::GetModuleParams] = [](QList<QVariant> args) -> QVariant {
        return getModuleParams(module(args, E::GetModuleParams));
    };
    table[E::GetModuleParamsDefaultValue] = [](QList<QVariant> args) -> QVariant {
        return getModuleParamsDefaultValue(module(args, E::GetModuleParamsDefaultValue));
    };
    table[E::GetModuleParamType] = [](QList<QVariant> args) -> QVariant {
        return getModuleParamType(module(args, E::GetModuleParamType),
                                  commandArgument(args, 1, E::GetModuleParamType).toInt());
    };
    table[E::GetModuleBackupTypes] = [](QList<QVariant> args) -> QVariant {
        return translatedCopy(getModuleBackupTypes(module(args, E::GetModuleBackupTypes)),
                              translationFlag(args, 1));
    };
    table[E::GetIsBrowsable] = [](QList<QVariant> args) -> QVariant {
        return getIsBrowsable(module(args, E::GetIsBrowsable));
    };
    table[E::GetModuleNameById] = [](QList<QVariant> args) -> QVariant {
        return getModuleNameById(intIdArgument(args, 0, E::GetModuleNameById));
    };
    table[E::GetModuleIdByName] = [](QList<QVariant> args) -> QVariant {
        return getModuleIdByName(module(args, E::GetModuleIdByName));
    };
    table[E::GetSystemModuleName] = [](QList<QVariant> args) -> QVariant {
        return getSystemModuleName(module(args, E::GetSystemModuleName));
    };
    table[E::GetBackupTypeById] = [](QList<QVariant> args) -> QVariant {
        return getBackupTypeById(intIdArgument(args, 0, E::GetBackupTypeById));
    };
    table[E::GetIdByBackupType] = [](QList<QVariant> args) -> QVariant {
        return QVariant::fromValue(
            getIdByBackupType(commandArgument(args, 0, E::GetIdByBackupType).toString()));
    };
    table[E::GetModuleDefaultPath] = [](QList<QVariant> args) -> QVariant {
        return getModuleDefaultPath(module(args, E::GetModuleDefaultPath));
    };
    table[E::GetAvailableModules] = [](QList<QVariant>) -> QVariant { return getAvailableModules(); };
    table[E::GetAvailableModulesMap] = [](QList<QVariant>) -> QVariant { return getAvailableModulesMap(); };
    table[E::CheckBrokenModules] = [](QList<QVariant>) -> QVariant {
        checkBrokenModules();
        return QVariant();
    };
    table[E::GetAllBackupTypes] = [](QList<QVariant> args) -> QVariant {
        return translatedCopy(getAllBackupTypes(), translationFlag(args, 0));
    };

    table[E::GetKsfdParameters] = [](QList<QVariant> args) -> QVariant {
        return getKsfdParameters(intIdArgument(args, 0, E::GetKsfdParameters));
    };
    table[E::GetKsfdParametersDefaultValues] = [](QList<QVariant> args) -> QVariant {
        return getKsfdParametersDefaultValues(intIdArgument(args, 0, E::GetKsfdParametersDefaultValues));
    };
    table[E::GetKsfdParametersTypes] = [](QList<QVariant> args) -> QVariant {
        return getKsfdParametersTypes(intIdArgument(args, 0, E::GetKsfdParametersTypes));
    };
    table[E::GetKsfdTargetName] = [](QList<QVariant> args) -> QVariant {
        return getKsfdTargetName(intIdArgument(args, 0, E::GetKsfdTargetName));
    };
}

} // namespace KSGUI
