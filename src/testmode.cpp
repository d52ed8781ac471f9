// The test-mode module: the scenario runner behind one entry that the program looks up by name.
#include "testmode.h"

#include "guiconfig.h"
#include "maintest.h"

#include <QDebug>

extern "C" __attribute__((visibility("default"))) int ksmRunTestMode(const QStringList& arguments)
{
    GuiConfig::init(GuiConfig::ksm);
    MainTest* tests = MainTest::getInstance();
    QStringList parameters = arguments;
    tests->analyseParameters(parameters);
    // The status carries the result, so scripts can tell a failed run from a passed one.
    const bool passed = tests->runAllTests();
    // The report is the mode's output: in the default category, printed without a category name.
    qDebug("%s", tests->testsReport().c_str());
    return passed ? 0 : 1;
}
