// The substitute catalogue schema: it loads on a clean database and holds what the login,
// the permission model and the privilege statements rely on.
#include "catalogue_fixture.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

using namespace ksmtest;

namespace {

// All cases share one database, made once for the suite, while each test object opens its own
// connection to it. Rows that a case inserts therefore stay for the cases after it: the built-in
// rows case adds a client group and expects the id 2, which an earlier insert into that table
// would shift. The role tables and the login log have to stay empty for the same reason.
class SchemaTest : public ::testing::Test
{
protected:
    // Only prepares: without the catalogue it returns and leaves the name empty, and SetUp()
    // reports the cause for each case.
    static void SetUpTestSuite()
    {
        if (!catalogueAvailable())
            return;
        dbName = createFreshDatabase();
    }

    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(catalogueAvailable(), "catalogue", "catalogue fixture not running");
        ASSERT_FALSE(dbName.isEmpty());
        db = openDatabase(dbName, QStringLiteral("schema_test"));
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
    }

    // Gives the first column of the first row as a number, or -1 when there is no row or the
    // statement failed. A row count is never negative, so -1 cannot pass for a result. It also
    // serves an INSERT with RETURNING, which yields a row like a query.
    int count(const QString& sql)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }

    static QString dbName;
    QSqlDatabase db;
};
QString SchemaTest::dbName;

// Runs an SQL file through psql, stopping at the first error: one exec() of a whole script
// reports only the first statement's failure, so a later broken statement would pass unseen.
QString runSqlFile(const QString& db, const QString& file)
{
    // Works on its own connection through psql, as the superuser of the fixture, and gives back an
    // empty string for success and the output of psql otherwise. Callers compare the result with
    // an empty string, so that a failed load prints its cause in the test report.
    const CatalogueParams p = catalogueParams();
    QProcess psql;
    // Starts from the inherited environment, so psql is still found through PATH, and adds the
    // password there, because psql could otherwise stop to ask for it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), p.password);
    psql.setProcessEnvironment(env);
    // psql writes its errors to the standard error stream; merging it lets one readAll() below
    // return them with the rest.
    psql.setProcessChannelMode(QProcess::MergedChannels);
    // -X keeps a personal start-up file from changing the run. Without ON_ERROR_STOP psql goes on
    // after a failed statement and still exits with 0, so the exit code below would say nothing
    // about the script.
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                        QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), p.host,
                                        QStringLiteral("-p"), QString::number(p.port), QStringLiteral("-U"),
                                        p.superuser, QStringLiteral("-d"), db, QStringLiteral("-f"), file});
    // Two minutes at most. The wait also ends with false when psql could not be started, so a
    // missing client program gives the same text as a script that hangs.
    if (!psql.waitForFinished(120000))
        return QStringLiteral("psql did not finish");
    const QString out = QString::fromUtf8(psql.readAll());
    // The exit code means something only after a normal exit, so both are checked. The added word
    // keeps the result from being empty when psql failed without printing anything, which callers
    // would take for success.
    return psql.exitStatus() == QProcess::NormalExit && psql.exitCode() == 0
               ? QString()
               : out + QStringLiteral(" (failed)");
}

} // namespace

TEST(SchemaLoad, LoadsOnAnEmptyDatabase)
{
    KSM_REQUIRE_FIXTURE(catalogueAvailable(), "catalogue", "catalogue fixture not running");
    // The process id keeps test programs that run at the same time on one server from creating and
    // dropping each other's database.
    const QString name = QStringLiteral("ksm_schema_%1").arg(QCoreApplication::applicationPid());
    {
        // A database is created and dropped from a connection to another one, here postgres. The
        // handle goes out of scope with the block, but Qt keeps the connection under its name, and
        // the last lines fetch it again to drop the database.
        QSqlDatabase admin = openDatabase(QStringLiteral("postgres"), QStringLiteral("schema_admin"));
        ASSERT_TRUE(admin.isOpen());
        QSqlQuery q(admin);
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        // template0 rather than the default template1, which may have been given objects of its
        // own: those could clash with the script or hide that it lacks something.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(name)));
    }
    {
        // The block makes the handle and the query go away before removeDatabase(), which must not
        // be called while either still uses the connection.
        QSqlDatabase db = openDatabase(name, QStringLiteral("schema_clean"));
        ASSERT_TRUE(db.isOpen());
        EXPECT_EQ(runSqlFile(name, sourceDir() + QStringLiteral("/sim/catalogue/schema.sql")), QString());
        QSqlQuery q(db);
        // Counts the tables of both schemas that belong to anyone but kestrova. One table created
        // under another role gives 1 and fails the case.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM pg_tables WHERE tableowner <> 'kestrova' "
                                          "AND schemaname IN ('public', 'kestrova_audit')")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0) << "every table belongs to the catalogue superuser";
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schema_clean"));
    QSqlDatabase admin = QSqlDatabase::database(QStringLiteral("schema_admin"));
    QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name));
}

// A fresh catalogue with the demo's rows, loaded once for the cases below.
class DemoData : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!catalogueAvailable())
            return;
        dbName = createFreshDatabase();
        // The output is kept, not asserted here, so the first case can report it and the other can
        // refuse to run on half-loaded rows. With no database the output stays empty, which alone
        // would look like success, so SetUp() checks the name as well.
        if (!dbName.isEmpty())
            loadOutput = runSqlFile(dbName, sourceDir() + QStringLiteral("/sim/catalogue/demo-data.sql"));
    }

    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(catalogueAvailable(), "catalogue", "catalogue fixture not running");
        ASSERT_FALSE(dbName.isEmpty());
    }

    static QString dbName;
    static QString loadOutput;
};
QString DemoData::dbName;
QString DemoData::loadOutput;

// The demo's rows load on the schema without a single refused statement.
TEST_F(DemoData, LoadsOnAFreshCatalogue)
{
    EXPECT_EQ(loadOutput, QString());
}

// Every client a page may list (all but the backup server) has a module: the rule, replication
// and urgent backup editors open on the first listed client and offer only its modules.
TEST_F(DemoData, EveryListableClientHasAnAvailableModule)
{
    ASSERT_EQ(loadOutput, QString());
    QSqlDatabase db = openDatabase(dbName, QStringLiteral("demo_modules"));
    ASSERT_TRUE(db.isOpen());
    QSqlQuery q(db);
    // Each alias leads to a relation of its own: an alias abc is asked as SELECT client FROM
    // abc_client_list. A new resource type is thus covered without a change here, provided that
    // its relation exists; otherwise the combined query fails.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT alias FROM resource_types ORDER BY id")));
    const QRegularExpression identifier(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    QStringList lists;
    while (q.next()) {
        const QString alias = q.value(0).toString();
        ASSERT_TRUE(identifier.match(alias).hasMatch()) << alias.toStdString();
        lists << QStringLiteral("SELECT client FROM %1_client_list").arg(alias);
    }
    // With no list the query would read NOT IN (), which is a syntax error, and the failure would
    // hide that resource_types is empty.
    ASSERT_FALSE(lists.isEmpty());
    // Looks for clients in none of the lists. UNION merges them into one set, so a client needs to
    // be in just one of them to pass.
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT hostname FROM clients WHERE client_id <> 1 AND client_id NOT IN (%1) "
                              "ORDER BY hostname")
                   .arg(lists.join(QStringLiteral(" UNION ")))))
        << q.lastError().text().toStdString();
    QStringList without;
    while (q.next())
        without << q.value(0).toString();
    EXPECT_TRUE(without.isEmpty()) << "clients without a module: " << without.join(", ").toStdString();
}

// The statements the login sends, each of which must find rows in a fresh catalogue.
TEST_F(SchemaTest, LoginStatementsFindTheirRows)
{
    // Written as whole statements, columns included, because a renamed column breaks the login as
    // surely as a missing table. The last one joins users and user_groups, so it finds a row only
    // if Nobody exists and its group does too.
    const QStringList statements{
        "SELECT id, algorithm FROM crypto",
        "SELECT level_name FROM logging_levels",
        "SELECT * FROM resource_types",
        "SELECT * FROM backup_types",
        "select param, value from global_configuration",
        "SELECT value FROM global_configuration WHERE param = 'session_idle_timeout'",
        "SELECT id, check_status FROM disaster_recovery_record_status",
        "SELECT block_size FROM block_sizes order by id ASC",
        "SELECT id, name FROM roles",
        "select user_groups.groupname from user_groups, users where users.username = 'Nobody' and "
        "users.group_id = user_groups.id",
    };
    for (const QString& sql : statements) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        EXPECT_TRUE(q.next()) << "no row: " << sql.toStdString();
    }
    // Role checks and the previous-login query run on empty tables.
    for (const char* table : {"supervisors", "administrators", "maintainers", "auditors"})
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0);
    // OFFSET 1 skips the latest successful login, so the query gives the one before it. On an
    // empty log it gives no row at all; the count around it turns that into 0, where count() would
    // otherwise return -1.
    EXPECT_EQ(count("SELECT count(*) FROM (SELECT data_time FROM ksm_auth_log WHERE success = true AND "
                    "username = 'x' AND action = 1 ORDER BY id DESC LIMIT 1 OFFSET 1) t"),
              0);
}

TEST_F(SchemaTest, GlobalConfigurationHoldsExactlyTheKnownParameters)
{
    // The names are compared letter by letter with the table, unusual spellings such as
    // data_spred_into_pool included, so correcting one here makes the case fail. Their order is
    // that of the ids.
    const QStringList params{"service_mode",
                             "file_transfer_block_size",
                             "data_spred_into_pool",
                             "emergency_storage_local_catalog",
                             "done_tasks_remove_period",
                             "error_tasks_remove_period",
                             "broken_tasks_remove_period",
                             "killed_tasks_remove_period",
                             "obsoleted_backup_notification_period",
                             "rule_validity_end_notification_period",
                             "strategy_validity_end_notification_period",
                             "rule_storage_capacity_reserve",
                             "strategy_storage_capacity_reserve",
                             "rule_storage_capacity_notification_period",
                             "strategy_storage_capacity_notification_period",
                             "service_window_start",
                             "service_window_end",
                             "pool_storage_capacity_reserve",
                             "tape_library_mount_point",
                             "suspended_task_restart_period",
                             "unload_tape_cartriges_whes_media_server_starts",
                             "ltfs_umount_timeout",
                             "max_system_monitoring_records",
                             "monitoring_period",
                             "digital_signature_public_key_obsolence",
                             "ks_key_hash",
                             "verify_archive_after_creation",
                             "kill_task_of_offline_client",
                             "create_new_task_if_client_offline",
                             "auto_delete_archive_from_broken_chain",
                             "consolidating_tape_library_tasks",
                             "clean_tape_drives_last_time",
                             "clean_tape_drives_period",
                             "auto_clean_tape_drives",
                             "dedup_provide_common_hash_table_for_client",
                             "dedup_provide_common_hash_table",
                             "dedup_verify_only_meta_data",
                             "mandatory_storage_time",
                             "clients_capacity_limits",
                             "global_schedule_capacity_limits",
                             "backup_strategies_capacity_limits",
                             "immutable_archives",
                             "delete_archives_with_zeroing",
                             "dont_delete_last_gs_rule_archive",
                             "dont_delete_last_strategy_rule_archive",
                             "wrong_auth_attempts_count",
                             "wrong_auth_block_period",
                             "show_previous_login_attempts_after_logging_in",
                             "repository_remove_chain",
                             "filesystems_clean_last_time",
                             "filesystems_clean_period",
                             "bandwith_limit_advantage",
                             "bandwith_client_limit",
                             "bandwith_rule_limit",
                             "search_backup_in_cluster_group",
                             "remote_replica_rule_validity_end_notification_period",
                             "filesystems_clean_enabled",
                             "verify_on_restore_error_corrupted_blocks",
                             "cartridge_unload_timeout",
                             "tape_library_warnings_limit",
                             "service_task_threads_count",
                             "service_task_policy",
                             "clean_bd_suspend_backup_for_device",
                             "start_clean_bd_after_backup",
                             "session_idle_timeout",
                             "allow_rapid_deleting_from_ltfs_tape",
                             "version"};
    ASSERT_EQ(params.size(), 67);
    QSqlQuery q(db);
    // Sorting by id makes the position count as well: a parameter inserted in the middle shifts
    // all after it and fails the comparison, as does a duplicate or a missing one.
    ASSERT_TRUE(q.exec("SELECT param FROM global_configuration ORDER BY id"));
    QStringList found;
    while (q.next())
        found << q.value(0).toString();
    EXPECT_EQ(found, params);
}

// Built-in rows that the program takes for granted.
TEST_F(SchemaTest, BuiltInRowsExist)
{
    // Each query is scaled so that a complete set gives 2, which lets one loop check them all. Two
    // clients count 2 as they are, a single row is doubled, and four groups are halved. With three
    // groups the integer division gives 1, so a missing one is noticed.
    const QStringList checks{
        "SELECT count(*) FROM clients WHERE client_id IN (1, 2)",
        "SELECT count(*) * 2 FROM users WHERE id = 1 AND username = 'Nobody'",
        "SELECT count(*) / 2 FROM user_groups WHERE id BETWEEN 1 AND 4",
        "SELECT count(*) * 2 FROM client_groups WHERE id = 1",
        "SELECT count(*) * 2 FROM pool_list WHERE id = 1",
        "SELECT count(*) * 2 FROM media_servers WHERE id = 1",
    };
    for (const QString& sql : checks)
        EXPECT_EQ(count(sql), 2) << sql.toStdString();
    // New rows continue after the built-in keys.
    EXPECT_EQ(count("INSERT INTO client_groups (name) VALUES ('g') RETURNING id"), 2);
}

// Tables of the permission model and the sequences the privilege statements name.
TEST_F(SchemaTest, PermissionTablesAndTheirSequencesExist)
{
    const QStringList tables{"user_groups",
                             "users",
                             "client_groups",
                             "clients",
                             "unauthorised_clients",
                             "supervisors",
                             "maintainers",
                             "administrators",
                             "auditors",
                             "media_servers",
                             "unauthorised_media_servers",
                             "reports",
                             "new_rule_requests",
                             "global_configuration",
                             "global_schedule_replication",
                             "backup_strategies_replication",
                             "s3_cloud_task_queue",
                             "task_queue",
                             "storage_block_devices",
                             "pool_substitution",
                             "tl_task_queue",
                             "remote_replication",
                             "routine_maintenance_plan",
                             "disaster_recovery_plan",
                             "kestrova_audit.logged_actions",
                             "export_import_system_list",
                             "export_rules",
                             "import_rules",
                             "export_import_task_queue",
                             "media_servers_logging_configuration",
                             "clients_logging_configuration",
                             "secret_storages",
                             "secret_methods",
                             "secret_methods_user_access_list",
                             "strategy_administrators",
                             "delete_rule_requests",
                             "report_objects",
                             "client_defined_storages",
                             "backup_strategies_multiple_schedule",
                             "media_servers_logging_changes",
                             "clients_logging_changes",
                             "media_servers_global_logging_configuration",
                             "client_global_logging_configuration",
                             "routine_maintenance_plan_clients",
                             "routine_maintenance_plan_client_groups",
                             "routine_maintenance_resource_types",
                             "domain_types",
                             "ldap_configuration",
                             "ldap_groups",
                             "ldap_groups_mapping",
                             "repository_log",
                             "ksm_auth_log",
                             "filesystem_win_client_list"};
    // to_regclass() gives null for an unknown name instead of an error, and no oid equals null. A
    // missing table thus counts 0 and is named in the failure, and the loop goes on to the next.
    for (const QString& t : tables)
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM pg_class WHERE oid = to_regclass('%1')").arg(t)),
                  1)
            << t.toStdString();

    // Sequences of the maintainer and administrator table groups, each feeding its table.
    const QStringList sequences{"global_configuration_id_seq",
                                "pool_list_id_seq",
                                "dynamic_pool_groups_id_seq",
                                "dynamic_pool_groups_records_id_seq",
                                "pool_substitution_id_seq",
                                "storage_local_catalogs_id_seq",
                                "media_servers_log_record_id_seq",
                                "storage_block_devices_id_seq",
                                "pool_block_device_extention_id_seq",
                                "pool_file_system_extention_id_seq",
                                "pool_cloud_extention_id_seq",
                                "pool_tape_library_ltfs_extention_id_seq",
                                "pool_tape_library_native_extention_id_seq",
                                "s3_clouds_id_seq",
                                "tape_cartriges_tc_id_seq",
                                "tape_libraries_lib_id_seq",
                                "medium_changers_changer_id_seq",
                                "library_tape_drives_lt_id_seq",
                                "library_slots_sl_id_seq",
                                "tl_task_queue_id_seq",
                                "clients_client_id_seq",
                                "clients_log_record_id_seq",
                                "disaster_recovery_plan_clients_autocheck_settings_id_seq",
                                "client_bandwidth_id_seq",
                                "global_schedule_id_seq",
                                "global_schedule_log_record_id_seq",
                                "granular_restore_list_id_seq",
                                "task_queue_task_id_seq",
                                "task_log_record_id_seq",
                                "global_schedule_replication_id_seq",
                                "rule_bandwidth_id_seq",
                                "repository_record_id_seq",
                                "repository_log_record_id_seq",
                                "remote_replication_id_seq",
                                "backup_strategies_strategy_id_seq",
                                "strategy_rules_id_seq",
                                "backup_strategies_replication_id_seq",
                                "disaster_recovery_plan_id_seq",
                                "common_modules_rule_extentions_id_seq",
                                "common_modules_strategy_extentions_id_seq",
                                "common_modules_task_extentions_id_seq",
                                "common_modules_remote_replication_extentions_id_seq",
                                "common_modules_restore_task_extentions_id_seq",
                                "global_schedule_multiple_extensions_id_seq"};
    // Only relations of kind S count, so a table or an index of that name is no substitute.
    for (const QString& s : sequences)
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM pg_class WHERE relkind = 'S' AND relname = '%1'")
                            .arg(s)),
                  1)
            << s.toStdString();

    // An administrator's grant walks the module extension tables and stops at one without a sequence.
    EXPECT_EQ(
        count(
            "SELECT count(*) FROM information_schema.tables t WHERE table_schema = 'public' AND "
            "(table_name LIKE '%_rule_extentions' OR table_name LIKE '%_task_extentions' OR table_name LIKE "
            "'%_strategy_extentions' OR table_name LIKE '%_remote_replication_extentions' OR table_name "
            "LIKE '%_repository_extentions' OR table_name LIKE '%_apply_replica_extentions' OR table_name "
            "LIKE '%_restore_task_extentions') AND NOT EXISTS (SELECT 1 FROM pg_class s JOIN pg_depend d ON "
            "d.objid = s.oid JOIN pg_class c ON d.refobjid = c.oid WHERE s.relkind = 'S' AND c.relname = "
            "t.table_name)"),
        0);
}

TEST(FreshDatabase, EachCallGivesItsOwnCopyOfTheTemplate)
{
    KSM_REQUIRE_FIXTURE(catalogueAvailable(), "catalogue", "catalogue fixture not running");
    const QString a = createFreshDatabase();
    const QString b = createFreshDatabase();
    ASSERT_FALSE(a.isEmpty());
    // Equal names would make the check below compare a database with itself.
    ASSERT_NE(a, b);
    // Qt keeps connections by name, so two names are needed to have both open at once; reusing one
    // would replace the first.
    QSqlDatabase da = openDatabase(a, QStringLiteral("fresh_a"));
    QSqlDatabase dbb = openDatabase(b, QStringLiteral("fresh_b"));
    ASSERT_TRUE(da.isOpen() && dbb.isOpen());
    // Runs outside a transaction, so the row is committed before the other database is asked. The
    // 0 below then shows that the databases are separate, not that the row was still invisible.
    ASSERT_TRUE(QSqlQuery(da).exec("INSERT INTO client_groups (name) VALUES ('only in a')"));
    QSqlQuery q(dbb);
    ASSERT_TRUE(q.exec("SELECT count(*) FROM client_groups WHERE name = 'only in a'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}
