// The prepared-resources fill against the substitute server, logged in through it: the module's
// header labels asked once, resource lines (a hostile one among them) stored as sent, a client
// answering an error named and skipped, and the progress of the fill. The server's catalogue is
// shared by the whole run, so every client here is named with the process id.
#include "authorizer.h"
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "guiconfig.h"
#include "notifier.h"
#include "qt_print.h"
#include "sim_server_fixture.h"
#include "sqlbuilders.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace KSGUI;
using namespace ksmtest;

namespace {

const QString SEP = QStringLiteral(":PWD_SEPARATE:");
const QString password = QStringLiteral("Prepared-pass1");
const QString labelsWire = QStringLiteral("GET MODULE HEADER LABELS:");
const QString resourcesWire = QStringLiteral("GET MODULE RESOURCE LIST:");

QString pid()
{
    return QString::number(QCoreApplication::applicationPid());
}

// The catalogue user of this process, whose login the server points at its own catalogue.
QString processUser()
{
    return serverCatalogueUser(QStringLiteral("prepared"), password);
}

QJsonObject textList(const QStringList& texts)
{
    return {{"type", "text_list"}, {"value", QJsonArray::fromStringList(texts)}};
}

QString requestPrefix(const QString& wire, const QString& hwid, const QString& module)
{
    return wire + processUser() + SEP + password + SEP + hwid + SEP + module;
}

class PreparedOnServer : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initSettingsOnce(); }

    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(useSimServer() && catalogueAvailable(), "sim_server",
                            "the substitute server or the catalogue is not running");
        Authorizer::getInstance()->auth({QStringLiteral("127.0.0.1"), processUser(), password});
        ASSERT_TRUE(Authorizer::getInstance()->getAuth().auth_ok);
    }

    void TearDown() override
    {
        Authorizer::getInstance()->logOut();
        // The alive timeout of the login is fetched on a thread of its own: the next login waits for its end.
        ASSERT_TRUE(
            QTest::qWaitFor([] { return Authorizer::getInstance()->serverDataThread() == nullptr; }, 120000));
    }
};

TEST_F(PreparedOnServer, FillStoresEachClientsLinesAndNamesTheClientThatFails)
{
    const QString tag = QStringLiteral("prep-") + pid();
    const QString hwA = tag + QStringLiteral("-a"), hwB = tag + QStringLiteral("-b"),
                  hwC = tag + QStringLiteral("-c");
    const QString openstack = QStringLiteral("OPENSTACK"), postgres = QStringLiteral("PostgreSQL universal");
    const QString hostile = QStringLiteral("x'); DROP TABLE clients; -- $$ $q$ \\'");
    addScriptedReply(requestPrefix(labelsWire, hwA, openstack), QStringLiteral("LOOK MODULE HEADER LABELS"),
                     textList({"VmID", "Status", "VmName", "ProjectID", "ProjectName"}));
    addScriptedReply(requestPrefix(resourcesWire, hwA, openstack),
                     QStringLiteral("LOOK MODULE RESOURCE LIST"), textList({"4f-1|ACTIVE|web|p-1|prod"}));
    addScriptedReply(requestPrefix(resourcesWire, hwB, openstack),
                     QStringLiteral("LOOK MODULE RESOURCE LIST"),
                     textList({"4f-2|ACTIVE|" + hostile + "|p-2|prod"}));
    addScriptedReply(requestPrefix(resourcesWire, hwC, postgres),
                     QStringLiteral("WRONG RESOURCE TYPE OR THERE IS NO ALIAS"));
    addScriptedReply(requestPrefix(resourcesWire, hwA, postgres), QStringLiteral("LOOK MODULE RESOURCE LIST"),
                     textList({hostile}));

    KSDbEnum* db = KSDbEnum::getInstance();
    db->exec(KSDbEnum::MakePreparedResourcesTable, {}, false);
    QSignalSpy progress(GuiConfig::getInstance(), &GuiConfig::busyIndicatorPercentChanged);
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    db->exec(KSDbEnum::FillPreparedResourcesTable,
             {QStringList{"900001", "900002", "900003", "900001"},
              QStringList{tag + "-a", tag + "-b", tag + "-c", tag + "-a"}, QStringList{hwA, hwB, hwC, hwA},
              QStringList{openstack, openstack, postgres, postgres}},
             false);

    EXPECT_EQ(
        rows(QStringLiteral("SELECT client_hostname, resource_type, resource FROM prepared_resources_tmp "
                            "WHERE client_hostname LIKE '%1-%%' ORDER BY id")
                 .arg(tag)),
        (QStringList{
            tag + R"(-a|OPENSTACK|{"ProjectID":"p-1","ProjectName":"prod","VmID":"4f-1","VmName":"web"})",
            tag + R"(-b|OPENSTACK|{"ProjectID":"p-2","ProjectName":"prod","VmID":"4f-2","VmName":")" +
                QString(hostile).replace(QLatin1Char('\\'), QStringLiteral("\\\\")) + R"("})",
            tag + "-a|PostgreSQL universal|" + hostile}));
    EXPECT_TRUE(tableExists(QStringLiteral("clients")));
    QList<int> percents;
    for (const QList<QVariant>& signal : progress)
        percents << signal.at(0).toInt();
    EXPECT_EQ(percents, (QList<int>{0, 25, 50, 75}));
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_EQ(warnings.last().at(0).toString(),
              QStringLiteral(
                  "These clients did not give their resources and were skipped:\n%1-c (PostgreSQL universal)")
                  .arg(tag));

    // Labels once per module, of its first client.
    QStringList labelRequests;
    for (const QString& line : requestLogLines())
        if (line.startsWith(labelsWire + processUser()) && line.contains(tag))
            labelRequests << line.section(SEP, 2, 3);
    EXPECT_EQ(labelRequests, (QStringList{hwA + SEP + openstack, hwC + SEP + postgres}));
    exec(QStringLiteral("DELETE FROM prepared_resources_tmp WHERE client_hostname LIKE '%1-%%'").arg(tag));
}

} // namespace
