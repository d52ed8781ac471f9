// Media servers against a real catalogue, through their command handlers: adding, authorising
// together with their client rows in one transaction, reading, changing and deleting, with the
// audit rows of each.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "mediaservers.h"
#include "sqlbuilders.h"

#include <gtest/gtest.h>

using namespace ksmtest;
using KSGUI::DBException;

namespace {

// Gives one string for each audit row, the columns joined by "|", in record_id order, so that the
// expectations below check both the wording and the order in which a command logged its rows.
QStringList msLog()
{
    return rows(QStringLiteral("SELECT hostname, message FROM media_servers_log ORDER BY record_id"));
}

QStringList clientsLog()
{
    return rows(QStringLiteral("SELECT hostname, message FROM clients_log ORDER BY record_id"));
}

// Each test starts from the base fixture's session and has to end with no transaction left open,
// also when the command it ran has thrown.
class MediaServersTest : public CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        // Audit messages end with the database user, so the name is asked of the server; this
        // needs the connection that the base SetUp makes.
        user = scalar(QStringLiteral("SELECT user")).toString();
    }
    void TearDown() override
    {
        // Checked before the base TearDown, while the session under test is still the one the
        // command used.
        EXPECT_TRUE(transactionReleased());
        CatalogueSessionTest::TearDown();
    }

    // A waiting media server: [id, row of host, mac, ipv4, ipv6].
    QVariantList waitingServer(const QString& host, const QString& ipv4 = QStringLiteral("10.0.0.9"))
    {
        // Only the host name goes into the waiting row here; the addresses that later appear in
        // media_servers come from the row returned below.
        const int id = KSGUI::addUnauthorisedMediaServerTest(host);
        return {id, QVariantList{host, QStringLiteral("08:00:27:f5:ae:4a"), ipv4, QString()}};
    }
    // The ASSERT inside returns from this helper only, so a failed insert marks the test as failed
    // but does not stop it.
    void waitingClient(const QString& host, const QString& hwid, int osType = 1)
    {
        // Host and hwid are quoted because the tests pass names that contain quotes and whole SQL
        // fragments.
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO unauthorised_clients (hostname, hwid, os_type_id) VALUES (%1, "
                                "%2, %3)")
                     .arg(KSGUI::sqlQuoted(host), KSGUI::sqlQuoted(hwid))
                     .arg(osType)));
    }

    // The database user as the audit messages show it.
    QString user;
};

TEST_F(MediaServersTest, AddGetUpdate)
{
    const int id = run(KSDbEnum::AddMediaServer, {"ms-a", "first", "3"}).toInt();
    // Id 1 belongs to the media server the catalogue starts with, so a new one must lie above it.
    ASSERT_GT(id, 1);
    EXPECT_EQ(msLog(), QStringList{"ms-a|[KSM2] Add to media_servers by user: " + user});

    const QVariantList data = run(KSDbEnum::GetMediaServer, {"ms-a"}).toList();
    ASSERT_EQ(data.size(), 8);
    EXPECT_FALSE(data.at(3).toDateTime().isValid()); // never online yet
    EXPECT_TRUE(data.at(4).toDateTime().isValid());
    EXPECT_EQ(data.at(5).toString(), "first");
    EXPECT_EQ(data.at(7).toString(), "3");

    // The key comes first and the new values follow as one list, description and then weight; the
    // apostrophe shows that the text is quoted on its way in.
    EXPECT_TRUE(run(KSDbEnum::UpdateMediaServer, {"ms-a", QVariantList{"it's second", "7"}}).toBool());
    EXPECT_EQ(
        rows(QStringLiteral("SELECT description, net_load_weight FROM media_servers WHERE id = %1").arg(id)),
        QStringList{"it's second|7"});
    EXPECT_EQ(msLog().size(), 1); // the update is not audited

    // An unknown host is an error that names the statement's table, not an empty list.
    EXPECT_TRUE(thrownText<DBException>([] {
                    run(KSDbEnum::GetMediaServer, {"unknown"});
                }).startsWith("SELECT FROM media_servers"));
}

// Waiting clients are matched to the authorised servers by host name. ms-one has a waiting client,
// ms-two has none, and the client of "other" has no server, so just one client row may move.
TEST_F(MediaServersTest, AuthorisingPullsTheClientRowsIn)
{
    const QVariantList one = waitingServer(QStringLiteral("ms-one"), QString());
    const QVariantList two = waitingServer(QStringLiteral("ms-two"));
    waitingClient(QStringLiteral("ms-one"), QStringLiteral("HW1"));
    waitingClient(QStringLiteral("other"), QStringLiteral("HW9"));

    // The command takes two parallel lists: the ids of the waiting rows, and the values to store
    // for each at the same index.
    EXPECT_TRUE(
        run(KSDbEnum::AuthoriseMediaServer, {QVariantList{one[0], two[0]}, QVariantList{one[1], two[1]}})
            .toBool());
    // An empty address is stored as NULL.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT hostname, mac, ipv4, ipv6 FROM media_servers WHERE id > 1 ORDER BY id")),
        QStringList({"ms-one|08:00:27:f5:ae:4a|NULL|NULL", "ms-two|08:00:27:f5:ae:4a|10.0.0.9|NULL"}));
    // The catalogue starts with two clients, so an id above 2 means a row this command made.
    EXPECT_EQ(rows(QStringLiteral("SELECT hostname, hwid FROM clients WHERE client_id > 2")),
              QStringList{"ms-one|HW1"});
    EXPECT_EQ(rows(QStringLiteral("SELECT hostname FROM unauthorised_clients")), QStringList{"other"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM unauthorised_media_servers")).toInt(), 0);
    const QString message = "[KSM2] Authorised by user: " + user;
    // The client log has one row, for the pulled-in client with its hwid, while the media server
    // log has one for each server, in the order they were given.
    EXPECT_EQ(clientsLog(), QStringList{" ms-one { HW1 } |" + message});
    EXPECT_EQ(msLog(), QStringList({"ms-one|" + message, "ms-two|" + message}));
}

// Two failures in turn, first in the client half and then in the media server half. After either
// one the rows of both halves must be as they were before the command.
TEST_F(MediaServersTest, AuthorisationRollsBackAsOne)
{
    const QVariantList one = waitingServer(QStringLiteral("ms-one"));
    waitingClient(QStringLiteral("ms-one"), QStringLiteral("HW1"), 99); // an OS type the catalogue lacks
    EXPECT_FALSE(thrownText<DBException>([&] {
                     run(KSDbEnum::AuthoriseMediaServer, {QVariantList{one[0]}, QVariantList{one[1]}});
                 }).isEmpty());
    // One media server and two clients are what the catalogue started with, so these counts mean
    // that nothing was added; both waiting rows must still be there as well.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM media_servers")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM unauthorised_clients")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM unauthorised_media_servers")).toInt(), 1);
    EXPECT_TRUE(clientsLog().isEmpty());
    EXPECT_TRUE(msLog().isEmpty());

    // The same host name already a media server: the media-server half fails, and the client
    // rows it had pulled in go back too.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE unauthorised_clients SET os_type_id = 1")));
    // Inserted directly, past the command, so that the command meets the name as a duplicate while
    // the client rows are now valid.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO media_servers (hostname) VALUES ('ms-one')")));
    EXPECT_FALSE(thrownText<DBException>([&] {
                     run(KSDbEnum::AuthoriseMediaServer, {QVariantList{one[0]}, QVariantList{one[1]}});
                 }).isEmpty());
    // Back at two: the client half, which could succeed this time, was undone along with the
    // failed server half.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM unauthorised_clients")).toInt(), 1);
    EXPECT_TRUE(clientsLog().isEmpty());
}

// Each name goes through both halves of the authorisation and must come back character for
// character.
TEST_F(MediaServersTest, HostileHostNamesAreStoredAsTheyAre)
{
    // A lone quote, a text that would close the string and start a DELETE, dollar quoting, a line
    // break, and 4000 characters for length.
    const QString names[] = {QStringLiteral("o'brien"), QStringLiteral("x' , 'y') ; DELETE FROM clients; --"),
                             QStringLiteral("$$ $$"), QStringLiteral("line\nfeed"),
                             QString(4000, QLatin1Char('m'))};
    for (const QString& name : names) {
        const QVariantList server = waitingServer(name);
        waitingClient(name, QStringLiteral("hw"));
        run(KSDbEnum::AuthoriseMediaServer, {QVariantList{server[0]}, QVariantList{server[1]}});
        EXPECT_EQ(run(KSDbEnum::GetMediaServer, {name}).toList().value(1).toString(), "10.0.0.9");
        // The newest client row is the one just pulled in, since ids grow with each authorisation.
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT hostname FROM clients ORDER BY client_id DESC LIMIT 1")).toString(),
            name);
    }
    // Two clients from the start and one for each of the five names make 7; a DELETE run out of
    // the second name would leave fewer.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients")).toInt(), 2 + int(std::size(names)));
}

TEST_F(MediaServersTest, Deletions)
{
    run(KSDbEnum::AddMediaServer, {"ms-a", "", "1"});
    // Drops the audit row of the add, so that the log checks below see deletions only.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM media_servers_log")));

    // Pool 1 runs on the built-in media server.
    const QString refused =
        thrownText<DBException>([] { run(KSDbEnum::DeleteMediaServer, {"kestrova-media"}); });
    EXPECT_TRUE(
        refused.contains("Unable to delete this media server: kestrova-media. To delete media server this "
                         "you must delete associated pools first"))
        << refused.toStdString();
    // A refused deletion must not leave an audit row that claims it happened.
    EXPECT_TRUE(msLog().isEmpty());

    run(KSDbEnum::DeleteMediaServer, {"ms-a"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM media_servers WHERE hostname = 'ms-a'")).toInt(),
              0);

    waitingServer(QStringLiteral("ms-b"));
    run(KSDbEnum::DeleteUnauthorisedMediaServer, {"ms-b"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM unauthorised_media_servers")).toInt(), 0);
    // Both kinds of deletion go to the same log, and the message tells whether the server was
    // authorised or still waiting.
    EXPECT_EQ(msLog(), QStringList({"ms-a|[KSM2] Delete from media server by user: " + user,
                                    "ms-b|[KSM2] Delete from unauthorised media server by user: " + user}));
}

} // namespace
