/*
 * Defines the logging category that the models' debug and error messages use.
 */
#include "modelslog.h"

Q_LOGGING_CATEGORY(lcModels, "ksm.models")
