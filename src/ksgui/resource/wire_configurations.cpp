#include "commandwiring.h"
#include "globalconfiguration.h"
#include "loaders.h"
#include "logs.h"
#include "utils.h"

#include <cstdint>

namespace KSGUI {

namespace {

// The logging kind travels as an unsigned number used as a byte.
std::uint8_t loggingKind(const QVariant& value)
{
    return static_cast<std::uint8_t>(value.toUInt());
}

} // namespace

void wireConfigurationCommands(CommandTable& table)
{
    table[KSDbEnum::GetGCParamsNames] = [](QList<QVariant>) -> QVariant {
        return getGlobalConfigurationParamsNames();
    };
    table[KSDbEnum::GetGlobalConf] = [](QList<QVariant>) -> QVariant { return getGlobalConfiguration(); };
    table[KSDbEnum::UpdateGlobalConf] = [](QList<QVariant> args) -> QVariant {
        return updateGlobalConfiguration(args);
    };

    table[KSDbEnum::DeleteLogsOlderThan] = [](QList<QVariant> args) -> QVariant {
        return deleteLogsOlderThan(args);
    };
    table[KSDbEnum::GetLogLevelsList] = [](QList<QVariant>) -> QVariant { return getLogLevelsList(); };

    table[KSDbEnum::GetAvailableMSForLogSettings] = [](QList<QVariant>) -> QVariant {
        return getAvailableMSForLogSettings(1);
    };
    table[KSDbEnum::GetAvailableClientsForLogSettings] = [](QList<QVariant>) -> QVariant {
        return getAvailableClientsForLogSettings(Utils::LocalSettingsForC, 1);
    };
    table[KSDbEnum::AddLogSettings] = [](QList<QVariant> args) -> QVariant {
        const std::uint8_t kind = loggingKind(commandArgument(args, 0, KSDbEnum::AddLogSettings));
        return LogSettingsManagement(kind).create(args);
    };
    table[KSDbEnum::GetLogSettings] = [](QList<QVariant> args) -> QVariant {
        const std::uint8_t kind = loggingKind(commandArgument(args, 0, KSDbEnum::GetLogSettings));
        return LogSettingsManagement(kind).get(commandArgument(args, 1, KSDbEnum::GetLogSettings).toString());
    };
    // An optional third argument true applies general settings to every machine: the local
    // settings go in the same transaction.
    table[KSDbEnum::UpdateLogSettings] = [](QList<QVariant> args) -> QVariant {
        const QString key = commandArgument(args, 0, KSDbEnum::UpdateLogSettings).toString();
        const QVariantList values = commandArgument(args, 1, KSDbEnum::UpdateLogSettings).toList();
        LogSettingsManagement settings(loggingKind(values.value(0)));
        return args.value(2).toBool() ? settings.updateReplacingLocal(key, values)
                                      : settings.update(key, values);
    };
    table[KSDbEnum::DeleteLogSettings] = [](QList<QVariant> args) -> QVariant {
        return deleteLocalLogSettings(commandArgument(args, 0, KSDbEnum::DeleteLogSettings).toUInt(),
                                      commandArgument(args, 1, KSDbEnum::DeleteLogSettings).toList(),
                                      args.value(2).toList());
    };
}

} // namespace KSGUI
