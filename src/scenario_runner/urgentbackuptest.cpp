/*
 * Asks the server for an urgent backup and follows its record through verifying, copying and
 * moving. The task number in the server's reply leads to the repository record, whose key the
 * later steps use. The copy and the move both go to a pool created for this iteration, and what
 * they leave there is removed after each of them. The requests are followed by fixed waits, not by
 * polling, so a result has to be there when its wait ends.
 */
#include "urgentbackuptest.h"

#include "poolsdatamanagement.h"
#include "resource/sqlqueryresource.h"
#include "scenariosteps.h"

#include <unistd.h>

namespace {

// A record that the copy or the move left in the scenario's own pool besides the backup's.
void removeCopy(unsigned recordId, unsigned poolId)
{
    // The backup's own record is excluded, as it may be in this pool too. With records 20 and 23
    // in the pool and 20 as the backup, 23 is removed. One call removes at most one record, the
    // newest; with none found it does nothing.
    const unsigned copy =
        scenario::lookUp(QStringLiteral("SELECT record_id FROM repository WHERE pool=%1 AND "
                                        "record_id<>%2 ORDER BY record_id DESC LIMIT 1")
                             .arg(poolId)
                             .arg(recordId))
            .toUInt();
    if (copy != 0) {
        scenario::runCatalogue(QStringLiteral("removeArchiveByRecordId"), {int(copy)});
        scenario::stepPause();
    }
}

void iteration(const QString& className, const TestSequence& test)
{
    using namespace scenario;
    MainTest* runner = MainTest::getInstance();
    QVariantList parList = runner->getParams(test, QStringLiteral("createUrgentBackup"));
    {
        // value(0) gives an invalid value on an empty list, so the query then asks for client 0.
        // The block ends the query object's life before the server is asked.
        SqlQueryResource client(
            QStringLiteral("SELECT client_id FROM clients WHERE client_id=%1").arg(parList.value(0).toInt()));
        // An empty list gets one element so that the assignment to parList[0] has a place to go.
        if (parList.isEmpty())
            parList << QVariant();
        parList[0] = client.get(QStringLiteral("client_id")).toInt();
    }
    const ServerAnswer answer = runServer(QStringLiteral("createUrgentBackup"), parList);
    // An accepted reply without a number fails as well, since the record is found only by its task
    // number: "Task 17 was added to a queue" leads to task_id=17.
    SCENARIO_CHECK(answer.accepted && answer.number() != 0,
                   refused(className,
                           QStringLiteral("KSRequestToServerEnum::getInstance()->exec( "
                                          "MainTest::getInstance()->getCommand(\"createUrgentBackup\"), "
                                          "parList).toInt()"),
                           answer));
    // Ten seconds whatever the runner's pause is: the record is looked up once, with no retry.
    sleep(10);

    // The record of the task the server named.
    const unsigned recordId = lookUp(QStringLiteral("SELECT record_id FROM repository WHERE task_id=%1 ORDER "
                                                    "BY record_id DESC LIMIT 1")
                                         .arg(answer.number()))
                                  .toUInt();
    SCENARIO_CHECK(recordId != 0, QStringLiteral("a repository record of task %1").arg(answer.number()));
    runCatalogue(QStringLiteral("verifyBackup"), {int(recordId)});
    stepPause();

    parList = runner->getParams(test, QStringLiteral("addPool"));
    substituteHost(parList, 2);
    const unsigned poolId = keyOf(runCatalogue(QStringLiteral("addPool"), parList));
    SCENARIO_CHECK(poolId != 0, execText(QStringLiteral("addPool"), QStringLiteral("parList"),
                                         QStringLiteral(".toInt()")));
    stepPause();
    const QString poolName = KSGUI::getPoolNameById(poolId);

    // The copy names its pool by name, unlike the move below, which sends the id.
    SCENARIO_CHECK(runCatalogue(QStringLiteral("copyBackup"), {int(recordId), poolName}).toInt() != 0,
                   execText(QStringLiteral("copyBackup"),
                            QStringLiteral("QVariantList{static_cast<int>(recordId), poolName}"),
                            QStringLiteral(".toInt()")));
    stepPause(2);
    // Clears the copy before the move, so that the second call can find what the move left.
    removeCopy(recordId, poolId);

    // The pool goes by its id, as the repository page sends it.
    const ServerAnswer moved = runServer(QStringLiteral("moveBackup"), {int(recordId), poolId, false});
    SCENARIO_CHECK(
        moved.accepted,
        refused(className,
                QStringLiteral("KSRequestToServerEnum::getInstance()->exec(MainTest::getInstance()->"
                               "getCommand(\"moveBackup\"), QVariantList{static_cast<int>(recordId), "
                               "poolId, false})"),
                moved));
    stepPause(2);
    removeCopy(recordId, poolId);

    runCatalogue(QStringLiteral("deletePool"), {int(poolId), true});
    stepPause();
    // With the fill option on, the backup's record is kept as data; the pool is deleted in either
    // case.
    if (!runner->isFill()) {
        runCatalogue(QStringLiteral("removeArchiveByRecordId"), {int(recordId)});
        stepPause();
    }
}

} // namespace

void UrgentBackupTest::operateFileSystemBackup()
{
    const QString className = QString::fromLatin1(metaObject()->className());
    // An exception is reported under "createUrgentBackup", the given prefix, whichever step threw
    // it.
    scenario::runIterations(
        className, QStringLiteral("operateFileSystemBackup"), 2,
        [&className](const TestSequence& test) { iteration(className, test); },
        QStringLiteral("createUrgentBackup"));
}
