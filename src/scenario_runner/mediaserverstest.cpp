/*
 * Drives the media server commands with a host name as key in place of the created number. The
 * slot only fills a CrudSteps description; scenario::runCrud performs the add, get, update and
 * delete from it. At the end of an iteration that passed its checks, the same engine calls
 * unauthorisedSteps back with the current test sequence.
 */
#include "mediaserverstest.h"

#include "mediaserverlookups.h"
#include "mediaservers.h"
#include "scenariosteps.h"

namespace {

// The unauthorised media servers: one deleted whatever the fill option says, one authorised and,
// without it, deleted as a media server.
void unauthorisedSteps(const TestSequence& test)
{
    MainTest* runner = MainTest::getInstance();
    const QString fixture = QStringLiteral("KSGUI::addUnauthorisedMediaServerTest(parList[0].toString())");
    QVariantList parList = runner->getParams(test, QStringLiteral("addUnauthorisedMediaServer"));
    // value(0) turns an empty parameter list into an empty string, where operator[] would be out
    // of range.
    const int first = KSGUI::addUnauthorisedMediaServerTest(parList.value(0).toString());
    SCENARIO_CHECK(first != 0, fixture);
    scenario::stepPause();
    // Looked up before the delete, because that command takes a host name while the add returned
    // only a number.
    const QString unauthorisedName =
        KSGUI::getMediaServerHostnameById(first, KSGUI::getUnauthorisedMSTableName());
    scenario::runCatalogue(QStringLiteral("deleteUnauthorisedMediaServer"), {unauthorisedName});
    scenario::stepPause();

    parList = runner->getParams(test, QStringLiteral("addUnauthorisedMediaServer"));
    const int second = KSGUI::addUnauthorisedMediaServerTest(parList.value(0).toString());
    SCENARIO_CHECK(second != 0, fixture);
    scenario::stepPause();
    // Both arguments are lists, and the QVariant wrapper keeps parList as one element: for second
    // = 8 and parList [a, b] the command receives [[8], [[a, b]]].
    SCENARIO_CHECK(
        scenario::runCatalogue(QStringLiteral("authoriseMediaServer"),
                               {QVariantList{uint(second)}, QVariantList{QVariant(parList)}})
                .toInt() != 0,
        scenario::execText(QStringLiteral("authoriseMediaServer"),
                           QStringLiteral("QVariantList{QVariantList{static_cast<uint>(secondId)}, "
                                          "QVariantList{parList}}"),
                           QStringLiteral(".toInt()")));
    scenario::stepPause();
    if (!runner->isFill()) {
        scenario::runCatalogue(QStringLiteral("deleteMediaServer"), {unauthorisedName});
        scenario::stepPause();
    }
}

} // namespace

void MediaServersTest::operateMediaServers()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateMediaServers");
    steps.add = QStringLiteral("addMediaServer");
    steps.get = QStringLiteral("getMediaServer");
    steps.update = QStringLiteral("updateMediaServer");
    steps.remove = QStringLiteral("deleteMediaServer");
    steps.keyName = QStringLiteral("msName");
    steps.blankAfterExec = false;
    // The delete then receives the host name alone, without a trailing true.
    steps.deleteFlag = false;
    steps.keyValue = [](unsigned created) {
        return QVariant(KSGUI::getMediaServerHostnameById(int(created), KSGUI::getMSTableName()));
    };
    // Runs in fill mode too, since the engine's fill test covers only its own delete.
    steps.afterIteration = unauthorisedSteps;
    scenario::runCrud(steps);
}
