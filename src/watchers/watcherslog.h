#pragma once
// The log category "ksm.watchers" of the background watchers: a logging rule such as
// "ksm.watchers.debug=false" switches this library's messages alone.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWatchers)
