#pragma once
// The log category "ksm.models" of the table and tree models: a logging rule such as "ksm.models.debug=false"
// switches this library's messages alone.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcModels)
