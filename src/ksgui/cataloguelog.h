#pragma once
// The log category "ksm.catalogue" of the catalogue layer (commands, SQL helpers, resources): a logging rule
// such as "ksm.catalogue.debug=false" switches this library's messages alone.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
