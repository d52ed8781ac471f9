#pragma once
// The log category "ksm.session" of the session (login, logout, role flags, session blocking): a logging rule
// such as "ksm.session.debug=false" switches this library's messages alone.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSession)
