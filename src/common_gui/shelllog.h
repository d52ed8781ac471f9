#pragma once
// The log category "ksm.shell" of the shell (start-up, settings, themes, utilities): a logging rule such as
// "ksm.shell.debug=false" switches this library's messages alone.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShell)
