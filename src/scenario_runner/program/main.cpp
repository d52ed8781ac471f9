// The manager's test mode (ksm -kstest ...): ksm starts this program in its place, so that the
// manager's own start loads neither the test library nor what only the runner needs.
#include "coredumps.h"
#include "guiconfig.h"
#include "maintest.h"

#include <QDebug>
#include <QStringList>

int main(int argc, char** argv)
{
    // The runner logs in too; the limit ksm set survives the exec, but this program may be run alone.
    ksm::turnOffCoreDumps();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    GuiConfig::init(GuiConfig::ksm);
    MainTest* tests = MainTest::getInstance();
    tests->analyseParameters(arguments);
    // The status carries the result, so scripts can tell a failed run from a passed one.
    const bool passed = tests->runAllTests();
    // The report is the mode's output: in the default category, printed without a category name.
    qDebug("%s", tests->testsReport().c_str());
    return passed ? 0 : 1;
}
