#include "commandwiring.h"
#include "globalconfiguration.h"
#include "loaders.h"
#include "logs.h"
#include "utils.h"

#include <cstdint>

namespace KSGUI {

namespace {

// The logging kind travels as a number that fits a byte.
std::uint8_t loggingKind(const QVariantList& args, int position, int command)
{
    return std::uint8_t(idArgument(commandArgument(args, position, command), position, command, 255));
}

// Add and get name the kind, and so the table, at argument 0.
LogSettingsManagement logSettingsOfKind(const QVariantList& args, int command)
{
    return LogSettingsManagement(loggingKind(args, 0, command));
}

// The key of get follows the kind.
QString keyAfterKind(const QVariantList& args, int position, int command)
{
    return textIdArgument(args, position + 1, command);
}

} // namespace

void wireConfigurationCommands(CommandTable& table)
{
    using C = KSDbEnum;
    table[C::GetGCParamsNames] = [](QList<QVariant>) -> QVariant {
        return getGlobalConfigurationParamsNames();
    };
    table[C::GetGlobalConf] = [](QList<QVariant>) -> QVariant { return getGlobalConfiguration(); };
    table[C::UpdateGlobalConf] = [](QList<QVariant> args) -> QVariant {
        return updateGlobalConfiguration(args);
    };

    table[C::DeleteLogsOlderThan] = [](QList<QVariant> args) -> QVariant {
        return deleteLogsOlderThan(args);
    };
    table[C::GetLogLevelsList] = [](QList<QVariant>) -> QVariant { return getLogLevelsList(); };

    table[C::GetAvailableMSForLogSettings] = [](QList<QVariant>) -> QVariant {
        return getAvailableMSForLogSettings(1);
    };
    table[C::GetAvailableClientsForLogSettings] = [](QList<QVariant>) -> QVariant {
        return getAvailableClientsForLogSettings(Utils::LocalSettingsForC, 1);
    };
    wireRowCommands<LogSettingsManagement>(table, {C::AddLogSettings, C::GetLogSettings}, keyAfterKind,
                                           logSettingsOfKind);
    // Update takes its kind from the head of its values. An optional third argument true
    // applies general settings to every machine: the local settings go in the same transaction.
    table[C::UpdateLogSettings] = [](QList<QVariant> args) -> QVariant {
        const int c = C::UpdateLogSettings;
        const QString key = textIdArgument(args, 0, c);
        const QVariantList values = listArgument(args, 1, c);
        LogSettingsManagement settings(loggingKindValue(values.value(0)));
        return args.value(2).toBool() ? settings.updateReplacingLocal(key, values)
                                      : settings.update(key, values);
    };
    table[C::DeleteLogSettings] = [](QList<QVariant> args) -> QVariant {
        const int c = C::DeleteLogSettings;
        return deleteLocalLogSettings(loggingKind(args, 0, c), idListArgument(args, 1, c, keyMax),
                                      listArgument(args, 2, c));
    };
}

} // namespace KSGUI
