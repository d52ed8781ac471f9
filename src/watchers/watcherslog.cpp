#include "watcherslog.h"

Q_LOGGING_CATEGORY(lcWatchers, "ksm.watchers")
