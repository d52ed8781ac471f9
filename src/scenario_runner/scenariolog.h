#pragma once
// The log category "ksm.scenario" of the scenario test runner: a logging rule such as
// "ksm.scenario.debug=false" switches this library's messages alone.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScenario)
