/*
 * Holds the single definition behind the category declared in the header.
 */
#include "scenariolog.h"

Q_LOGGING_CATEGORY(lcScenario, "ksm.scenario")
