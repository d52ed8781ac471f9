#pragma once
// The server's global configuration as the login reads it: the fixed list of parameters the
// manager knows, the check of the catalogue's table against it, and the session idle timeout.
#include <QStringList>

namespace KSGUI {

// The parameters in exchange order (the positions of the global-configuration commands).
const QStringList& globalConfigurationParams();
// Parameters that may still stand in the table and are ignored.
const QStringList& deprecatedGlobalConfigurationParams();
QStringList getGlobalConfigurationParamsNames();

// Compares global_configuration with the known parameters: KSGUI::Assert when required ones are
// missing, KSGUI::Critical when it holds unknown ones; applies the previous-login setting.
void checkDBGLobalConfiguration();

// Reads "session_idle_timeout" into GuiConfig's idle timeout and session blocking;
// KSGUI::DBException when it cannot be read.
void loadSessionIdleTimeout();

} // namespace KSGUI
