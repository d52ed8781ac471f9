// Clients against a real catalogue, through their command handlers: adding, authorising (with
// the rescue upsert), the password reset, settings, deletion with and without backups, and the
// audit row each change leaves.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "clients.h"
#include "exceptions.h"
#include "modulehelper.h"
#include "notifier.h"
#include "qt_print.h"
#include "sqlbuilders.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ksmtest;
using KSGUI::Critical;
using KSGUI::DBException;

namespace {

QStringList clientsLog()
{
    return rows(QStringLiteral("SELECT hostname, message FROM clients_log ORDER BY record_id"));
}

// An unauthorised host: id, then host, os type, os distributor, mac, ipv4, ipv6, hwid.
QVariantList waiting(const QString& host, const QString& hwid)
{
    const QVariant id = scalar(
        QStringLiteral("INSERT INTO unauthorised_clients (hostname, hwid, os_type_id, os_distributor, mac, "
                       "ipv4) VALUES (%1, %2, 1, 2, '08:00:27:00:00:01', '10.0.0.5') RETURNING client_id")
            .arg(KSGUI::sqlQuoted(host), KSGUI::sqlQuoted(hwid)));
    return {id,
            QVariantList{host, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("08:00:27:00:00:01"),
                         QStringLiteral("10.0.0.5"), QString(), hwid}};
}

class ClientsTest : public CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        user = scalar(QStringLiteral("SELECT user")).toString();
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO client_groups (id, name) VALUES (2, 'Office')")));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO pool_list (id, pool_name) VALUES (2, 'Office pool')")));
    }
    void TearDown() override
    {
        EXPECT_TRUE(transactionReleased());
        CatalogueSessionTest::TearDown();
    }

    // Adds a client through the command and returns its id.
    int add(const QString& host, const QString& hwid)
    {
        return run(KSDbEnum::AddClient, {host, hwid, QStringLiteral("Office"), QStringLiteral("Office pool"),
                                         QStringLiteral("desk")})
            .toInt();
    }

    QString user;
};

TEST_F(ClientsTest, AddWritesTheRowAndItsAuditRow)
{
    const int id = add(QStringLiteral("alpha"), QStringLiteral("H1"));
    ASSERT_GT(id, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT hostname, hwid, group_id, ls_pool, description FROM clients WHERE "
                                  "client_id = %1")
                       .arg(id)),
              QStringList{"alpha|H1|2|2|desk"});
    EXPECT_EQ(clientsLog(), QStringList{"alpha{ H1 }|[KSM2] Add to clients by user: " + user});

    // An empty description is allowed.
    EXPECT_GT(run(KSDbEnum::AddClient, {"beta", "H2", "Office", "Office pool", ""}).toInt(), id);
}

TEST_F(ClientsTest, AddRefusalsWriteNothing)
{
    // Any empty field but the description: 0, nothing written.
    const QVariantList incomplete[] = {{"", "H", "Office", "Office pool", "d"},
                                       {"h", "", "Office", "Office pool", "d"},
                                       {"h", "H", "", "Office pool", "d"},
                                       {"h", "H", "Office", "", "d"}};
    for (const QVariantList& args : incomplete)
        EXPECT_EQ(run(KSDbEnum::AddClient, args).toInt(), 0) << args.value(0).toString().toStdString();

    EXPECT_EQ(thrownText<DBException>([] {
                  run(KSDbEnum::AddClient, {"kestrova-media", "H9", "Office", "Office pool", ""});
              }),
              "There is the media server in configuration with hostname kestrova-media. You can't add new "
              "client with this name");
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients")).toInt(), 2);
    EXPECT_TRUE(clientsLog().isEmpty());
}

TEST_F(ClientsTest, AuthoriseInsertsAndUpsertsTheRescueHost)
{
    const QVariantList a = waiting(QStringLiteral("alpha"), QStringLiteral("H1"));
    const QVariantList rescue = waiting(QStringLiteral("kestrova-rescue"), QStringLiteral("R1"));
    const QVariantList b = waiting(QStringLiteral("beta"), QStringLiteral("H2"));
    EXPECT_FALSE(run(KSDbEnum::AuthoriseClient,
                     {QVariantList{a[0], rescue[0], b[0]}, QVariantList{a[1], rescue[1], b[1]}})
                     .isValid());
    EXPECT_EQ(
        rows(QStringLiteral("SELECT hostname, os_type_id, os_distributor, mac, ipv4, ipv6, hwid, group_id "
                            "FROM clients WHERE client_id > 2 ORDER BY hostname")),
        QStringList({"alpha|1|2|08:00:27:00:00:01|10.0.0.5|NULL|H1|1",
                     "beta|1|2|08:00:27:00:00:01|10.0.0.5|NULL|H2|1",
                     "kestrova-rescue|1|2|08:00:27:00:00:01|10.0.0.5|NULL|R1|1"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM unauthorised_clients")).toInt(), 0);
    const QString message = "[KSM2] Authorised by user: " + user;
    EXPECT_EQ(clientsLog(), QStringList({" alpha { H1 } |" + message, " kestrova-rescue { R1 } |" + message,
                                         " beta { H2 } |" + message}));

    // The rescue host again, on other hardware: its one row is updated, not doubled.
    const QString id =
        scalar(QStringLiteral("SELECT client_id FROM clients WHERE hostname = 'kestrova-rescue'")).toString();
    const QVariantList again = waiting(QStringLiteral("kestrova-rescue"), QStringLiteral("H1"));
    run(KSDbEnum::AuthoriseClient, {QVariantList{again[0]}, QVariantList{again[1]}});
    EXPECT_EQ(rows(QStringLiteral("SELECT client_id, hwid FROM clients WHERE hostname = 'kestrova-rescue'")),
              QStringList{id + "|H1"});
}

TEST_F(ClientsTest, AuthorisationFailureAdmitsNobody)
{
    const QVariantList a = waiting(QStringLiteral("alpha"), QStringLiteral("H1"));
    const QVariantList bad = waiting(QStringLiteral("beta"), QStringLiteral("H2"));
    QVariantList badRow = bad[1].toList();
    badRow[1] = QStringLiteral("99"); // an OS type the catalogue does not know
    EXPECT_FALSE(thrownText<DBException>([&] {
                     run(KSDbEnum::AuthoriseClient, {QVariantList{a[0], bad[0]}, QVariantList{a[1], badRow}});
                 }).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM unauthorised_clients")).toInt(), 2);
    EXPECT_TRUE(clientsLog().isEmpty());
}

// Host names come from the hosts themselves: whatever they hold is stored and read back as text.
TEST_F(ClientsTest, HostileHostNamesAreStoredAsTheyAre)
{
    const QString names[] = {QStringLiteral("o'brien"),      QStringLiteral("x'); DROP TABLE clients; --"),
                             QStringLiteral("a;b"),          QStringLiteral("$$ body $$"),
                             QStringLiteral("line\nfeed"),   QStringLiteral("back\\slash %_"),
                             QString(4000, QLatin1Char('h'))};
    for (const QString& name : names) {
        const QVariantList host = waiting(name, name + QStringLiteral("-hw"));
        run(KSDbEnum::AuthoriseClient, {QVariantList{host[0]}, QVariantList{host[1]}});
        const unsigned id = KSGUI::getClientIdByHostnameAndHwid(name, name + QStringLiteral("-hw"));
        const QPair<QString, QString> read = KSGUI::getClientHostnameAndHwid(id, QStringLiteral("clients"));
        EXPECT_EQ(read.first, name);
        EXPECT_EQ(read.second, name + QStringLiteral("-hw"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT hostname FROM clients_log ORDER BY record_id DESC LIMIT 1"))
                      .toString(),
                  QStringLiteral(" %1 { %1-hw } ").arg(name));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients")).toInt(), 2 + int(std::size(names)));
}

TEST_F(ClientsTest, ResetClearsOnlyTheChosenClient)
{
    // Two rows on the same hardware: the rescue system booted on alpha's machine.
    const int alpha = add(QStringLiteral("alpha"), QStringLiteral("H1"));
    const int rescue = add(QStringLiteral("kestrova-rescue"), QStringLiteral("H1"));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clients SET hash = 'secret-hash' WHERE client_id > 2")));
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM clients_log")));

    EXPECT_FALSE(run(KSDbEnum::ResetClientPassword, {alpha}).isValid());
    EXPECT_EQ(
        rows(QStringLiteral("SELECT client_id, hash FROM clients WHERE client_id > 2 ORDER BY client_id")),
        QStringList({QString::number(alpha) + "|NULL", QString::number(rescue) + "|secret-hash"}));
    EXPECT_EQ(clientsLog(), QStringList{"alpha{ H1 }|[KSM2] Reset password for the client " + user});

    EXPECT_EQ(thrownText<Critical>([] { run(KSDbEnum::ResetClientPassword, {77}); }),
              "There is no client with the id 77");
    EXPECT_EQ(clientsLog().size(), 1);
}

TEST_F(ClientsTest, SettingsReadAndWriteNames)
{
    const int id = add(QStringLiteral("alpha"), QStringLiteral("H1"));
    const QVariantList settings = run(KSDbEnum::GetClientSettings, {id}).toList();
    ASSERT_EQ(settings.size(), 8);
    EXPECT_EQ(settings.at(0).toString(), "Office");
    EXPECT_EQ(settings.at(2).toString(), "Office pool");

    const QVariantList changed{"Default", "new text", "Default pool", true, false, true, false, 0};
    EXPECT_TRUE(run(KSDbEnum::UpdateClientSettings, {id, changed}).toBool());
    EXPECT_EQ(
        rows(QStringLiteral("SELECT group_id, description, ls_pool, lsf_flag, lrl_flag, client_side_backup, "
                            "client_side_restore, storage_capacity FROM clients WHERE client_id = %1")
                 .arg(id)),
        QStringList{"1|new text|1|true|false|true|false|0"});

    QVariantList noGroup = changed;
    noGroup[0] = QString();
    EXPECT_TRUE(thrownText<KSGUI::Assert>([&] {
                    run(KSDbEnum::UpdateClientSettings, {id, noGroup});
                }).contains("\"group_id\""));
    EXPECT_TRUE(clientsLog().size() == 1); // settings changes leave no audit row
}

TEST_F(ClientsTest, DeleteRefusalsWriteNothing)
{
    const int alpha = add(QStringLiteral("alpha"), QStringLiteral("H1"));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO media_servers (hostname) VALUES ('alpha')")));
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM clients_log")));
    struct Case
    {
        QVariant id;
        QString text;
    } cases[] = {
        {1, "The client 1 is built into the backup system and can't be deleted"},
        {2, "The client 2 is built into the backup system and can't be deleted"},
        {99, "There is no client with the id 99: it may have been deleted already"},
        {alpha, "The client can't be deleted because it is running a mediaserver: alpha"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrownText<Critical>([&] {
                      run(KSDbEnum::DeleteClient, {c.id, true});
                  }),
                  c.text)
            << c.id.toString().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients")).toInt(), 3);
    EXPECT_TRUE(clientsLog().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM task_queue")).toInt(), 0);
}

TEST_F(ClientsTest, DeleteRefusedByAReferenceLeavesNoAuditRow)
{
    // The backup system's catalogue keeps a client while a rule refers to it.
    const int id = add(QStringLiteral("alpha"), QStringLiteral("H1"));
    ASSERT_TRUE(
        exec(QStringLiteral("ALTER TABLE global_schedule DROP CONSTRAINT global_schedule_client_id_fkey, ADD "
                            "FOREIGN KEY (client_id) REFERENCES clients (client_id)")));
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO global_schedule (client_id, resource_type) VALUES (%1, 1)").arg(id)));
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM clients_log")));
    const QString text = thrownText<DBException>([&] { run(KSDbEnum::DeleteClient, {id, false}); });
    EXPECT_TRUE(text.contains("Another table refers to the data you are trying to change."))
        << text.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients WHERE client_id = %1").arg(id)).toInt(), 1);
    EXPECT_TRUE(clientsLog().isEmpty());
}

TEST_F(ClientsTest, DeleteWithAndWithoutBackups)
{
    const int alpha = add(QStringLiteral("alpha"), QStringLiteral("H1"));
    const int beta = add(QStringLiteral("beta"), QStringLiteral("H2"));
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM clients_log")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO repository (record_id, client_hostname, client_hwid, "
                                    "resource_type, resource, backup_type, "
                                    "crypto, pool) VALUES (1, 'alpha', 'H1', 1, '/etc', 1, 1, 1), (2, "
                                    "'alpha', 'H1', 1, '/home', 2, 1, 2), "
                                    "(3, 'beta', 'H2', 1, '/srv', 1, 1, 1)")));

    run(KSDbEnum::DeleteClient, {alpha, false});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM task_queue")).toInt(), 0);
    run(KSDbEnum::DeleteClient, {beta, true});
    EXPECT_EQ(rows(QStringLiteral("SELECT client, task_type, repository_id, resource, pool FROM task_queue")),
              QStringList{"1|6|3|/srv|1"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients WHERE client_id > 2")).toInt(), 0);
    EXPECT_EQ(clientsLog(), QStringList({"alpha{ H1 }|[KSM2] Delete client by user: " + user,
                                         "beta{ H2 }|[KSM2] Delete client by user: " + user}));

    // A repeat finds the client gone and does nothing again.
    EXPECT_TRUE(thrownText<Critical>([&] {
                    run(KSDbEnum::DeleteClient, {beta, true});
                }).contains("deleted already"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM task_queue")).toInt(), 1);
    EXPECT_EQ(clientsLog().size(), 2);
}

// The client, its audit row and its backups' deletion tasks are one transaction: when queuing a
// deletion task fails, the client stays with none of them written, and a later try does it all.
TEST_F(ClientsTest, AFailedQueuingOfItsBackupsKeepsTheClient)
{
    const int alpha = add(QStringLiteral("alpha"), QStringLiteral("H1"));
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM clients_log")));
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO repository (record_id, client_hostname, client_hwid, "
                       "resource_type, resource, backup_type, crypto, pool) VALUES "
                       "(1, 'alpha', 'H1', 1, '/etc', 1, 1, 1), (2, 'alpha', 'H1', 1, '/home', 2, 1, 2)")));
    ASSERT_TRUE(exec(QStringLiteral(
        "CREATE FUNCTION refuse_second_task() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.repository_id = 2 THEN RAISE EXCEPTION 'no second task'; END IF; RETURN NEW; END $$")));
    ASSERT_TRUE(
        exec(QStringLiteral("CREATE TRIGGER refuse_second_task BEFORE INSERT ON task_queue FOR EACH ROW "
                            "EXECUTE FUNCTION refuse_second_task()")));
    const int taskLogBefore = scalar(QStringLiteral("SELECT count(*) FROM task_log")).toInt();

    EXPECT_THROW(run(KSDbEnum::DeleteClient, {alpha, true}), std::exception);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients WHERE client_id = %1").arg(alpha)).toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM task_queue")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM task_log")).toInt(), taskLogBefore);
    EXPECT_TRUE(clientsLog().isEmpty());

    ASSERT_TRUE(exec(QStringLiteral("DROP TRIGGER refuse_second_task ON task_queue")));
    run(KSDbEnum::DeleteClient, {alpha, true});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients WHERE client_id = %1").arg(alpha)).toInt(),
              0);
    EXPECT_EQ(rows(QStringLiteral("SELECT repository_id FROM task_queue ORDER BY repository_id")),
              QStringList({"1", "2"}));
    EXPECT_EQ(clientsLog(), QStringList{"alpha{ H1 }|[KSM2] Delete client by user: " + user});
}

TEST_F(ClientsTest, DeleteUnauthorisedAndTheWindowsTest)
{
    const QVariantList host = waiting(QStringLiteral("gamma"), QStringLiteral("G1"));
    run(KSDbEnum::DeleteUnauthorisedClient, {host[0]});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM unauthorised_clients")).toInt(), 0);
    EXPECT_EQ(clientsLog(),
              QStringList{"gamma{ G1 }|[KSM2] Delete from unauthorised_clients by user " + user});

    const int id = add(QStringLiteral("win"), QStringLiteral("W1"));
    EXPECT_FALSE(run(KSDbEnum::IsWinClient, {id}).toBool());
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO filesystem_win_client_list (client) VALUES (%1)").arg(id)));
    EXPECT_TRUE(run(KSDbEnum::IsWinClient, {id}).toBool());
}

TEST_F(ClientsTest, ModulesOfAClient)
{
    const int alpha = add(QStringLiteral("alpha"), QStringLiteral("H1"));
    const int beta = add(QStringLiteral("beta"), QStringLiteral("H2"));
    // A deprecated module that is still installed on alpha.
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT INTO resource_types (id, name, alias) VALUES (40, 'Old VMs', 'aerodisk_vm'); CREATE TABLE "
        "aerodisk_vm_client_list (id serial PRIMARY KEY, client integer NOT NULL)")));
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO postgresql_client_list (client) VALUES (%1); INSERT INTO "
                       "filesystem_client_list (client) VALUES (%1); INSERT INTO aerodisk_vm_client_list "
                       "(client) VALUES (%1)")
            .arg(alpha)));
    ModuleHelper::getInstance()->loadModules();
    QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);

    EXPECT_EQ(run(KSDbEnum::GetAvailableModulesByClientId, {alpha}).toStringList(),
              QStringList({"File system", "PostgreSQL universal"}));
    EXPECT_EQ(errors.count(), 0);

    const struct
    {
        QVariantList args;
        QString message;
    } empty[] = {{{beta}, "Current client has no available modules."},
                 {{beta, ""}, "Current client has no available modules."},
                 {{beta, "beta"}, "beta has no available modules."}};
    for (const auto& c : empty) {
        errors.clear();
        EXPECT_TRUE(run(KSDbEnum::GetAvailableModulesByClientId, c.args).toStringList().isEmpty());
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).toString(), c.message);
    }
    EXPECT_THROW(run(KSDbEnum::GetAvailableModulesByClientId, {0}), KSGUI::Critical);
}

} // namespace
