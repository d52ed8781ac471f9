#pragma once
// The test mode lives in a module of its own, loaded only when the command line asks for it:
// the scenario runner and Qt Test stay out of every window start.
#include <QStringList>

// The module's entry: runs the scenario runner with the arguments, prints its report and returns
// the exit status.
extern "C" int ksmRunTestMode(const QStringList& arguments);
using KsmRunTestMode = int (*)(const QStringList&);
#define KSM_TEST_MODE_ENTRY "ksmRunTestMode"
