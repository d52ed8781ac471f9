#pragma once
// The server's global configuration: the fixed list of parameters the manager knows, the login
// check of the catalogue's table against it, the session idle timeout, and reading and updating
// the values in exchange order.
#include <QStringList>
#include <QVariant>
#include <QVariantList>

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

// The values of globalConfigurationParams() in its order, as texts; KSGUI::DBException when a
// parameter has no row.
QVariantList getGlobalConfiguration();

// Writes the values (exchange order) under service mode: switches it on for the transaction when
// it is off and restores it 2 seconds after the commit, from a timer while an event loop runs,
// else by waiting. The value at the key-hash position is the key password in clear; empty keeps
// the stored hash.
bool updateGlobalConfiguration(QVariantList values);
// Runs a restore of service mode that still waits for its pause now (before a logout or the end
// of the program); nothing when none waits. A failure is shown as a warning.
void restorePendingServiceMode();

// The three statements of the update, on the main connection inside its transaction.
QVariant selectGlobalConfigurationValueForUpdate(const QString& param);
bool isServiceModeLibrarySync();
void setServiceModeValue(const QString& value);

// The MD5-crypt setting every installation hashes the key password with; the server checks it.
extern const char* const ksKeyHashSetting;

} // namespace KSGUI
