/*
 * Runs whatever catalogue commands the test list names for this slot, with no create or delete
 * steps of its own. Each function name yields its parameters and a command number, and the number
 * must lie in the catalogue's range before the command is run. The first refused name, false
 * answer, failed reset or exception ends the slot, leaving later sequences unrun.
 */
#include "universaltest.h"

#include "authorizer.h"
#include "ksdbenum.h"
#include "maintest.h"
#include "scenariolog.h"
#include "scenariosteps.h"

#include <QDebug>
#include <QtTest/QtTest>

#include <exception>

#include <unistd.h>

void UniversalTest::operateUniversalTest()
{
    QVERIFY2(Authorizer::getInstance()->getAuth().auth_ok, "Authorizer::getInstance()->getAuth().auth_ok");
    MainTest* runner = MainTest::getInstance();
    const QList<TestSequence> tests = runner->getTests(QString::fromLatin1(metaObject()->className()),
                                                       QStringLiteral("operateUniversalTest"));
    runner->setSecs(3);
    // Resets fall between sequences: with three sequences and the clear option on, the base is
    // reset before the second and the third, and the first one starts on the base as it is.
    bool first = true;
    for (const TestSequence& test : tests) {
        try {
            const QStringList names = runner->getFunctionNames(test);
            // The reset asks nothing, so it runs only when the clear option was given.
            if (!first && runner->isClear()) {
                qCDebug(lcScenario) << "Base is cleared for new universal test sequence";
                QVERIFY2(runner->resetDB(), "MainTest::getInstance()->resetDB()");
                sleep(runner->pauseSeconds);
            }
            first = false;
            for (const QString& fName : names) {
                const QVariantList parList = runner->getParams(test, fName);
                qCDebug(lcScenario) << "Universal test for function: " << fName << " is performing...";
                const int command = MainTest::getCommand(fName);
                // Unknown names and server commands are refused: only catalogue commands run here.
                if (command < KSDbEnum::RemoveArchiveByRecordId || command >= KSDbEnum::Count)
                    QFAIL(
                        qPrintable(QStringLiteral("%1 is not a catalogue command of the test-function table")
                                       .arg(fName)));
                // toBool() accepts a key such as 17 but not 0, an invalid value, or an empty, "0"
                // or "false" text.
                QVERIFY2(scenario::execCatalogue(command, parList, true).toBool(),
                         "KSDbEnum::getInstance()->exec(MainTest::getInstance()->getCommand(fName), "
                         "parList).toBool()");
                sleep(runner->pauseSeconds);
            }
        } catch (const std::exception& e) {
            // qFail() only records the failure and does not leave the function, hence the return
            // after it.
            QTest::qFail(qPrintable(QStringLiteral("%1: %2").arg(QStringLiteral("operateUniversalTest"),
                                                                 QString::fromUtf8(e.what()))),
                         __FILE__, __LINE__);
            return;
        }
    }
}
