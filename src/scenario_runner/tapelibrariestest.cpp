/*
 * Takes a tape library through one whole life per test of the slot: a pool, the library, reads of
 * its devices, a drive and a cartridge added and removed, then the removals. Later steps depend on
 * the keys answered earlier: the library's key selects its changer and drives, and the changer's
 * key selects a slot. The changer, first drive and slot are only read, while the added drive and
 * cartridge are also deleted. A failed check returns from the iteration at once, so the steps
 * after it, the removals included, do not run.
 */
#include "tapelibrariestest.h"

#include "scenariosteps.h"
#include "sqlbuilders.h"

namespace {

// The leading "!" and the isEmpty() tail make the text mirror the condition of the read checks,
// with `key` as the variable's name and not its value.
QString readText(const QString& name, const QString& key)
{
    return QLatin1Char('!') +
           scenario::execText(name, QStringLiteral("QVariantList{static_cast<int>(%1)}").arg(key),
                              QStringLiteral(".toList().isEmpty()"));
}

// A device row of the library: the first by key among those the statement's condition selects.
unsigned libraryRow(const QString& key, const QString& table, const QString& condition)
{
    // A failed query or one without a row gives an invalid value, which toUInt() turns into 0, so
    // callers take 0 as "no such row". The ORDER BY makes the choice repeatable when several rows
    // match.
    return scenario::lookUp(
               QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1").arg(key, table, condition))
        .toUInt();
}

void iteration(const QString& className, const TestSequence& test)
{
    using namespace scenario;
    MainTest* runner = MainTest::getInstance();
    QVariantList parList = runner->getParams(test, QStringLiteral("addPool"));
    // Must come before the command is run, as the host tag is only a placeholder in the test list.
    substituteHost(parList, 2);
    const unsigned poolId = keyOf(runCatalogue(QStringLiteral("addPool"), parList));
    SCENARIO_CHECK(poolId != 0, execText(QStringLiteral("addPool"), QStringLiteral("parList"),
                                         QStringLiteral(".toInt()")));
    stepPause();

    // The library's values come first; its media server may be the run's host.
    parList = runner->getParams(test, QStringLiteral("addTapeLibrary"));
    // The library's values are a list nested in the first parameter. toList() gives a copy, so the
    // changed list has to be written back into parList. An empty parameter list is passed on as it
    // is, since it has no element 0 to read.
    if (!parList.isEmpty()) {
        QVariantList library = parList.at(0).toList();
        substituteHost(library, 2);
        parList[0] = library;
    }
    const unsigned storageTLId = keyOf(runCatalogue(QStringLiteral("addTapeLibrary"), parList));
    SCENARIO_CHECK(storageTLId != 0, execText(QStringLiteral("addTapeLibrary"), QStringLiteral("parList"),
                                              QStringLiteral(".toInt()")));
    stepPause();
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getTapeLibrary"), {int(storageTLId)}).toList().isEmpty(),
                   readText(QStringLiteral("getTapeLibrary"), QStringLiteral("storageTLId")));
    stepPause();

    // The changer, a drive and a slot of this library, as the server's changer status made them.
    const QString library = QString::number(storageTLId);
    const unsigned changerId = libraryRow(QStringLiteral("changer_id"), QStringLiteral("medium_changers"),
                                          QStringLiteral("library=") + library);
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getRobot"), {int(changerId)}).toList().isEmpty(),
                   readText(QStringLiteral("getRobot"), QStringLiteral("storageId")));
    stepPause();
    const unsigned driveId = libraryRow(QStringLiteral("lt_id"), QStringLiteral("library_tape_drives"),
                                        QStringLiteral("library=") + library);
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getTapeDrive"), {int(driveId)}).toList().isEmpty(),
                   readText(QStringLiteral("getTapeDrive"), QStringLiteral("storageId")));
    stepPause();
    const unsigned slotId = libraryRow(QStringLiteral("sl_id"), QStringLiteral("library_slots"),
                                       QStringLiteral("medium_changer=%1").arg(changerId));
    // A library without slots is accepted: slotId is then 0 and only this read is skipped. The
    // changer and drive reads above have no such exception.
    if (slotId != 0) {
        SCENARIO_CHECK(!runCatalogue(QStringLiteral("getSlot"), {int(slotId)}).toList().isEmpty(),
                       readText(QStringLiteral("getSlot"), QStringLiteral("storageId")));
        stepPause();
    }

    // The command answers no key: the drive is found by the library and the device it was given.
    parList = runner->getParams(test, QStringLiteral("addTapeDrive"));
    QString device;
    // The loop variable is a reference, so each drive's values are replaced inside parList itself.
    // With several drives, `device` keeps the last one's, and only that drive is looked for, read
    // and deleted below.
    for (QVariant& drive : parList) {
        QVariantList values = drive.toList();
        // Index 6 must exist before it is assigned: a drive given with five values gets two null
        // ones, and the library's key then replaces the second of them.
        while (values.size() < 7)
            values << QVariant();
        values[6] = storageTLId;
        device = values.at(3).toString();
        drive = values;
    }
    runCatalogue(QStringLiteral("addTapeDrive"), parList);
    // The drive read earlier may have the same device, so its key is excluded: with library 5 and
    // driveId 12 the condition ends in "lt_id<>12". An empty parameter list gives 0 without a
    // query, so the check below fails. driveId needs an arg() of its own because the form with
    // several arguments takes only strings.
    const unsigned tapeDriveId =
        parList.isEmpty() ? 0
                          : libraryRow(QStringLiteral("lt_id"), QStringLiteral("library_tape_drives"),
                                       QStringLiteral("library=%1 AND device=%2 AND lt_id<>%3")
                                           .arg(library, KSGUI::sqlQuoted(device))
                                           .arg(driveId));
    SCENARIO_CHECK(tapeDriveId != 0,
                   QStringLiteral("the drive of \"addTapeDrive\" is in library storageTLId"));
    stepPause();
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getTapeDrive"), {int(tapeDriveId)}).toList().isEmpty(),
                   readText(QStringLiteral("getTapeDrive"), QStringLiteral("tapeDriveId")));
    stepPause();
    runCatalogue(QStringLiteral("deleteTapeDrive"), {int(tapeDriveId), true});
    stepPause();

    parList = runner->getParams(test, QStringLiteral("addCartrige"));
    const unsigned cartrigeId = keyOf(runCatalogue(QStringLiteral("addCartrige"), parList));
    SCENARIO_CHECK(cartrigeId != 0, execText(QStringLiteral("addCartrige"), QStringLiteral("parList"),
                                             QStringLiteral(".toInt()")));
    stepPause();
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getCartrige"), {int(cartrigeId)}).toList().isEmpty(),
                   readText(QStringLiteral("getCartrige"), QStringLiteral("cartrigeId")));
    stepPause();
    parList = runner->getParams(test, QStringLiteral("updateCartrige"));
    // The key in the test list gives way to the one just created, so the update reaches this run's
    // cartridge. The guard keeps the assignment off an empty list.
    if (!parList.isEmpty())
        parList[0] = cartrigeId;
    SCENARIO_CHECK(runCatalogue(QStringLiteral("updateCartrige"), parList).toBool(),
                   execText(QStringLiteral("updateCartrige"), QStringLiteral("parList"),
                            QStringLiteral(".toBool()"), true));
    stepPause();
    // The command takes a list of cartridges.
    runCatalogue(QStringLiteral("deleteCartrige"), {QVariantList{int(cartrigeId)}, true});
    stepPause();

    // The library is removed by a server request and not by a catalogue command, so the check
    // reads `accepted`, and a refusal's text reaches the failure message through refused().
    const ServerAnswer answer = runServer(QStringLiteral("deleteTapeLibrary"), {int(storageTLId)});
    SCENARIO_CHECK(answer.accepted,
                   refused(className,
                           QStringLiteral("KSRequestToServerEnum::getInstance()->exec("
                                          "MainTest::getInstance()->getCommand(\"deleteTapeLibrary\"), "
                                          "QVariantList{static_cast<int>(storageTLId)})"),
                           answer));
    stepPause();
    // The pool was created first and goes last, after the library.
    runCatalogue(QStringLiteral("deletePool"), {int(poolId), true});
    stepPause();
}

} // namespace

void TapeLibrariesTest::operateTapeLibraries()
{
    // The class name from the meta-object is passed on to select the tests. The lambda may hold it
    // by reference, because the iterations run inside this call.
    const QString className = QString::fromLatin1(metaObject()->className());
    scenario::runIterations(className, QStringLiteral("operateTapeLibraries"), 1,
                            [&className](const TestSequence& test) { iteration(className, test); });
}
