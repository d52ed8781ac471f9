/*
 * Takes a replication rule through the catalogue commands and has the server execute it before it
 * is deleted. Catalogue steps go through runCatalogue and are judged by the returned value; the
 * execution goes through runServer, whose answer also carries a refusal text. The class name
 * travels into iteration because refused files its note under it.
 */
#include "remotereplicstest.h"

#include "scenariosteps.h"

namespace {

void iteration(const QString& className, const TestSequence& test)
{
    using namespace scenario;
    MainTest* runner = MainTest::getInstance();
    // The remote client is the one the test list names, not the newest client of the catalogue.
    QVariantList parList = runner->getParams(test, QStringLiteral("addRemoteReplics"));
    const unsigned ruleId = keyOf(runCatalogue(QStringLiteral("addRemoteReplics"), parList));
    SCENARIO_CHECK(ruleId != 0, execText(QStringLiteral("addRemoteReplics"), QStringLiteral("parList"),
                                         QStringLiteral(".toInt()")));
    stepPause();
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getRemoteReplics"), {int(ruleId)}).toList().isEmpty(),
                   QLatin1Char('!') + execText(QStringLiteral("getRemoteReplics"),
                                               QStringLiteral("QVariantList{static_cast<int>(ruleId)}"),
                                               QStringLiteral(".toList().isEmpty()")));
    stepPause();
    parList = runner->getParams(test, QStringLiteral("updateRemoteReplics"));
    // Only the second configured value is used, and it must be a list; the id replaces the first.
    // With ruleId 7, [0, [a, b]] is sent as [7, [a, b]], and a missing second value becomes an
    // empty list.
    SCENARIO_CHECK(
        runCatalogue(QStringLiteral("updateRemoteReplics"), {uint(ruleId), parList.value(1).toList()})
            .toBool(),
        QStringLiteral(
            "KSDbEnum::getInstance()->exec(MainTest::getInstance()->getCommand(\"updateRemoteReplics\"), "
            "{parList[0], tmpList}).toBool()"));
    stepPause();

    const ServerAnswer answer = runServer(QStringLiteral("executeRemoteReplics"), {int(ruleId)});
    // Acceptance alone is not enough: a reply in which number() finds no task number counts as a
    // failure too.
    SCENARIO_CHECK(answer.accepted && answer.number() != 0,
                   refused(className,
                           QStringLiteral("KSRequestToServerEnum::getInstance()->exec( "
                                          "MainTest::getInstance()->getCommand(\"executeRemoteReplics\"), "
                                          "QVariantList{static_cast<int>(ruleId)}).toInt()"),
                           answer));
    stepPause();

    // The execution above happens in fill mode as well; only the delete depends on the option.
    if (!runner->isFill()) {
        runCatalogue(QStringLiteral("deleteRemoteReplics"), {int(ruleId), true});
        stepPause();
    }
}

} // namespace

void RemoteReplicsTest::operateRemoteReplics()
{
    const QString className = QString::fromLatin1(metaObject()->className());
    // Capturing className by reference works because runIterations calls the lambda before it
    // returns.
    scenario::runIterations(className, QStringLiteral("operateRemoteReplics"), 1,
                            [&className](const TestSequence& test) { iteration(className, test); });
}
