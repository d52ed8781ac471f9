// Every update that never writes some of the values it is given (what names the row, the rows it
// hangs from, what the server keeps): a value of such a column that differs from the stored one is
// refused with a message naming the column, and nothing is written, instead of being reported as
// saved and dropped. The values as read, with one editable value changed, are written.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "qt_print.h"
#include "rule_fixture.h"

#include <functional>

using namespace KSGUI;
using namespace ksmtest;

namespace {

class FixedColumns : public ruletest::RuleCatalogue
{
protected:
    void SetUp() override
    {
        RuleCatalogue::SetUp();
        if (HasFatalFailure())
            return;
        // The rule fixture gives its rows ids by hand: the rows made here take ids after them.
        for (const char* table : {"pool_list", "clients"})
            ASSERT_TRUE(exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), 100)")
                                 .arg(QLatin1String(table),
                                      QLatin1String(qstrcmp(table, "clients") ? "id" : "client_id"))));
    }

    static int insert(const QString& statement) { return scalar(statement).toInt(); }
};

using Values = QVariantList;

// One update command over one stored row: how its values are read and sent, the statement that
// shows the rows it may touch, and an editable value with a new one.
struct Row
{
    const char* what;
    std::function<Values()> get;
    std::function<QVariant(const Values&)> update;
    QString statement;
    int editable;
    QVariant edited;
};

// A row read and written by key; `shape` makes the update's list of the values read.
Row keyed(const char* what, int get, int update, const QVariant& key, const QString& statement, int editable,
          const QVariant& edited, std::function<Values(const Values&)> shape = nullptr)
{
    return {what,
            [=] { return run(get, {key}).toList(); },
            [=](const Values& values) {
                return run(update, {key, shape ? shape(values) : values});
            },
            statement,
            editable,
            edited};
}

// A pool's extension values travel as the last item; no retention period reads as an empty text
// and is sent as no value, as the pool page does.
Values poolArguments(const Values& values)
{
    Values row = values.mid(0, 10);
    if (row.at(7).toString().isEmpty())
        row[7] = QVariant();
    return row << QVariant(values.mid(10));
}

TEST_F(FixedColumns, AChangedUnwrittenValueIsRefusedUnwrittenAndTheOthersAreStored)
{
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO media_servers (id, hostname) VALUES (2, 'ms-two')")));
    const auto pool = [](const char* name, int type) {
        return insert(QStringLiteral("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES "
                                     "('%1', %2, 1) RETURNING id")
                          .arg(QLatin1String(name))
                          .arg(type));
    };
    const int fsA = pool("fs a", 1);
    const int fsB = pool("fs b", 1);
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO pool_file_system_extention (pool) VALUES (%1)").arg(fsA)));
    const int blockDevice = pool("bd", 4);
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO pool_block_device_extention (pool, meta_data_pool) VALUES "
                                    "(%1, %2)")
                         .arg(blockDevice)
                         .arg(fsA)));
    const int tapeA = pool("tape a", 2);
    pool("tape b", 2);
    const int storage = insert(
        QStringLiteral("INSERT INTO storage_local_catalogs (path, pool) VALUES ('/srv/a', %1) RETURNING id")
            .arg(fsA));
    const int cartridge =
        insert(QStringLiteral("INSERT INTO tape_cartriges (type, pool, volume_tag) VALUES (6, %1, "
                              "'FC0001L8') RETURNING tc_id")
                   .arg(tapeA));
    const int client = insert(
        QStringLiteral("INSERT INTO clients (hostname, hwid) VALUES ('db1', 'HW-1') RETURNING client_id"));
    const int plan =
        insert(QStringLiteral("INSERT INTO disaster_recovery_plan (client, resource_type, resource, "
                              "restore_destination, check_status) VALUES (%1, 1, '/etc', "
                              "'/restore', 5) RETURNING id")
                   .arg(client));
    const int group =
        insert(QStringLiteral("INSERT INTO dynamic_pool_groups (name) VALUES ('g') RETURNING id"));
    const int otherGroup =
        insert(QStringLiteral("INSERT INTO dynamic_pool_groups (name) VALUES ('h') RETURNING id"));
    const int member =
        insert(QStringLiteral("INSERT INTO dynamic_pool_groups_records (dynamic_pool_group, pool, "
                              "enabled) VALUES (%1, %2, true) RETURNING id")
                   .arg(group)
                   .arg(fsA));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO users (username, email, group_id, fullname) VALUES "
                                    "('fixed', 'fixed@corp.test', 1, 'F')")));
    const int clientWindow =
        insert(QStringLiteral("INSERT INTO client_bandwidth (client, window_start, window_end) VALUES (%1, "
                              "'22:00', '06:00') RETURNING id")
                   .arg(client));
    const int rule = addRule(QStringLiteral("nightly"));
    const int otherRule = addRule(QStringLiteral("weekly"));
    ASSERT_GT(otherRule, 0);
    const int ruleWindow =
        insert(QStringLiteral("INSERT INTO rule_bandwidth (rule, window_start, window_end) VALUES (%1, "
                              "'22:00', '06:00') RETURNING id")
                   .arg(rule));
    ASSERT_GT(
        run(KSDbEnum::AddCheckDisRecPlan, {client, true, QStringLiteral("02:30"), QStringLiteral("3 Months"),
                                           QStringLiteral("Administrators"), QString()})
            .toInt(),
        0);
    // A group rule of clients 3 and 4; the member of client 3 stands for it.
    const int clientGroup =
        insert(QStringLiteral("INSERT INTO client_groups (name) VALUES ('office') RETURNING id"));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE clients SET group_id = %1 WHERE client_id IN (3, 4)").arg(clientGroup)));
    ASSERT_EQ(run(KSDbEnum::AddGroupRule,
                  {clientGroup, ruleValues(QStringLiteral("[Group Rule][%1]office").arg(clientGroup))}),
              QVariant(1));
    const int groupMember =
        scalar(QStringLiteral("SELECT id FROM global_schedule WHERE client_id = 3 AND name "
                              "LIKE '[Group Rule]%'"))
            .toInt();
    // Service mode on, as the page edits the configuration: the update leaves it as it is.
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE global_configuration SET value = 'yes' WHERE param = 'service_mode'")));
    const QStringList params = run(KSDbEnum::GetGCParamsNames, {}).toStringList();
    const int keyHash = params.indexOf(QStringLiteral("ks_key_hash"));

    const Row lcStorage(keyed("local file storage", KSDbEnum::GetLCStorage, KSDbEnum::UpdateLCStorage,
                              storage,
                              QStringLiteral("SELECT path, pool, description FROM storage_local_catalogs"), 2,
                              QStringLiteral("after"))),
        tape(keyed("cartridge", KSDbEnum::GetCartrige, KSDbEnum::UpdateCartrige, cartridge,
                   QStringLiteral("SELECT type, pool, volume_tag, description FROM tape_cartriges"), 3,
                   QStringLiteral("after"))),
        recoveryPlan(keyed(
            "recovery plan", KSDbEnum::GetDisaterRecoveryPlan, KSDbEnum::UpdateDisaterRecoveryPlan, plan,
            QStringLiteral("SELECT client, resource_type, resource, restore_destination, "
                           "check_status, autorun, priority, description FROM disaster_recovery_plan"),
            7, QStringLiteral("after"))),
        membership(
            keyed("pool in a pool group", KSDbEnum::GetPoolInDynamicGroup, KSDbEnum::UpdatePoolInDynamicGroup,
                  member,
                  QStringLiteral("SELECT dynamic_pool_group, pool, enabled FROM dynamic_pool_groups_records"),
                  2, false)),
        user(keyed("user", KSDbEnum::GetUser, KSDbEnum::UpdateUser, QStringLiteral("fixed"),
                   QStringLiteral("SELECT username, email, fullname FROM users WHERE username LIKE 'fixed%'"),
                   2, QStringLiteral("After"))),
        fsPool(
            keyed("file system pool", KSDbEnum::GetPool, KSDbEnum::UpdatePool, fsA,
                  QStringLiteral(
                      "SELECT p.id, pool_name, pool_type, media_server, description, e.pool, "
                      "e.block_size, t.block_size FROM pool_list p LEFT JOIN pool_file_system_extention e ON "
                      "e.pool = p.id LEFT JOIN pool_tape_library_ltfs_extention t ON t.pool = p.id "
                      "ORDER BY p.id"),
                  6, QStringLiteral("after"), poolArguments)),
        bdPool(keyed("block device pool", KSDbEnum::GetPool, KSDbEnum::UpdatePool, blockDevice,
                     QStringLiteral("SELECT compression_type, description, e.* FROM pool_list p JOIN "
                                    "pool_block_device_extention e ON e.pool = p.id"),
                     6, QStringLiteral("after"), poolArguments)),
        clientBandwidth(keyed("client bandwidth window", KSDbEnum::GetClientBandwidth,
                              KSDbEnum::UpdateClientBandwidth, clientWindow,
                              QStringLiteral("SELECT * FROM client_bandwidth"), 1, 300)),
        ruleBandwidth(keyed("rule bandwidth window", KSDbEnum::GetRuleBandwidth,
                            KSDbEnum::UpdateRuleBandwidth, ruleWindow,
                            QStringLiteral("SELECT * FROM rule_bandwidth"), 1, 300)),
        planCheck(keyed("plan check settings", KSDbEnum::GetCheckDisaterRecPlan,
                        KSDbEnum::UpdateCheckDisRecPlan, client,
                        QStringLiteral("SELECT * FROM disaster_recovery_plan_clients_autocheck_settings"), 5,
                        QStringLiteral("ops@example.org"))),
        groupRule(
            keyed("group rule", KSDbEnum::GetRule, KSDbEnum::UpdateGroupRule, groupMember,
                  QStringLiteral("SELECT id, client_id, name, resource FROM global_schedule ORDER BY id"), 15,
                  QStringLiteral("/srv"))),
        // The page sends no key password when none was typed: the stored hash stays.
        configuration{"global configuration",
                      [] { return run(KSDbEnum::GetGlobalConf, {}).toList(); },
                      [keyHash](Values values) {
                          values[keyHash] = QString();
                          return run(KSDbEnum::UpdateGlobalConf, values);
                      },
                      QStringLiteral("SELECT param, value FROM global_configuration ORDER BY param"),
                      params.indexOf(QStringLiteral("filesystems_clean_period")),
                      QStringLiteral("31")};

    const struct
    {
        const Row& row;
        int at;
        QVariant changed;
        const char* column;
    } cases[] = {
        {lcStorage, 0, QStringLiteral("/elsewhere"), "path"},
        {lcStorage, 1, QStringLiteral("fs b"), "pool"},
        {tape, 0, QStringLiteral("LTO-7"), "type"},
        {tape, 1, QStringLiteral("tape b"), "pool"},
        {recoveryPlan, 0, 3, "client"},
        {recoveryPlan, 1, QStringLiteral("OPENSTACK"), "resource_type"},
        {recoveryPlan, 2, QStringLiteral("/var"), "resource"},
        {recoveryPlan, 3, QStringLiteral("/x"), "restore_destination"},
        {recoveryPlan, 4, QStringLiteral("Unchecked"), "check_status"},
        {membership, 0, otherGroup, "dynamic_pool_group"},
        {membership, 1, QStringLiteral("fs b"), "pool"},
        {user, 0, QStringLiteral("fixed2"), "username"},
        // Another type would also send the extension values to another type's table.
        {fsPool, 1, QStringLiteral("Tape library, LTFS"), "pool_type"},
        {fsPool, 2, QStringLiteral("ms-two"), "media_server"},
        {fsPool, 10, fsB, "pool"},
        {bdPool, 3, QStringLiteral("zstd"), "compression_type"},
        {bdPool, 11, QStringLiteral("SHA-2"), "algorithm"},
        {bdPool, 12, 65536, "block_size"},
        {bdPool, 13, 256, "hash_length"},
        {clientBandwidth, 0, 3, "client"},
        {ruleBandwidth, 0, otherRule, "rule"},
        {planCheck, 0, 3, "client"},
        {groupRule, 1, 4, "client_id"},
        {configuration, int(params.indexOf(QStringLiteral("version"))), QStringLiteral("9.9"), "version"},
        {configuration, int(params.indexOf(QStringLiteral("filesystems_clean_last_time"))),
         QStringLiteral("02.02.2025 00:00"), "filesystems_clean_last_time"},
        // The page sends the last cleaning date back as read: an empty or null one is no "none".
        {configuration, int(params.indexOf(QStringLiteral("filesystems_clean_last_time"))), QString(),
         "filesystems_clean_last_time"},
        {configuration, int(params.indexOf(QStringLiteral("filesystems_clean_last_time"))), QVariant(),
         "filesystems_clean_last_time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.what) + " " + c.column);
        const QStringList before = rows(c.row.statement);
        Values values = c.row.get();
        ASSERT_GT(values.size(), c.at);
        values[c.at] = c.changed;
        values[c.row.editable] = c.row.edited;
        const QString text = thrownText<Critical>([&] { c.row.update(values); });
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.column) + QStringLiteral(" of an existing row")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("cannot be changed; nothing was written")))
            << text.toStdString();
        EXPECT_EQ(rows(c.row.statement), before);
        EXPECT_TRUE(transactionReleased());
    }

    // The values as read, with the editable one changed, are written.
    for (const Row* row : {&lcStorage, &tape, &recoveryPlan, &membership, &user, &fsPool, &bdPool,
                           &clientBandwidth, &ruleBandwidth, &planCheck, &groupRule, &configuration}) {
        SCOPED_TRACE(row->what);
        Values values = row->get();
        values[row->editable] = row->edited;
        EXPECT_TRUE(row->update(values).toBool());
        EXPECT_EQ(row->get(), values);
    }
    // Each member of the group rule keeps its own client.
    EXPECT_EQ(rows(QStringLiteral("SELECT client_id, resource FROM global_schedule WHERE name LIKE '[Group "
                                  "Rule]%' ORDER BY client_id")),
              (QStringList{"3|/srv", "4|/srv"}));
}

} // namespace
