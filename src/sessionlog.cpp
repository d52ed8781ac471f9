/*
 * Defines the session's log category once; other sources include the header.
 */
#include "sessionlog.h"

Q_LOGGING_CATEGORY(lcSession, "ksm.session")
