// What a page offers and what the catalogue lets a role do agree: for each demo user, made as
// the demo makes it (through the manager's own user and role commands, on the demo data), every
// command a page may call succeeds when the permission check allows it, and a change the check
// refuses fails in the catalogue too, but for the changes the role's own grants let it make.
#include "catalogue_session.h"
#include "datawatcher.h"
#include "demo_users.h"
#include "ksdbenum.h"
#include "ksfdhelper.h"
#include "modulehelper.h"
#include "permissions.h"
#include "private_sim_server.h"
#include "privileges.h"
#include "privilegetable.h"
#include "rolechecks.h"
#include "session.h"
#include "sqlbuilders.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace KSGUI;

namespace {

using C = KSDbEnum;

struct Case
{
    int command;
    QVariantList args;
    // When set, the first argument is read with it as the case runs: a row an earlier case made.
    QString firstArgument = QString();
};

const QString password = QStringLiteral("demo");

// Commands the check refuses a role while the role's grants let them run: the grants give whole
// table groups and the public schema, where the check decides command by command.
const struct
{
    const char* role;
    std::vector<int> commands;
} grantedBelowTheCheck[] = {
    // The maintainers' group holds the global configuration, for the header's service-mode switch.
    {"petrov", {C::UpdateGlobalConf}},
    // A supervisor holds every table of the public schema but the supervisors list.
    {"sidorov",
     {C::UpdateGlobalConf, C::AddUsersGroups, C::UpdateUsersGroups, C::DeleteUsersGroups, C::AddToAuditors,
      C::DeleteFromAuditors, C::AddSecretStrorage, C::UpdateSecretStrorage, C::DeleteSecretStrorage,
      C::AddSecretMethod, C::UpdateSecretMethod, C::DeleteSecretMethod, C::AddUserMethodLink,
      C::DeleteUserMethodLink}},
};

// Running a group rule reads its members and asks the server; every user reads the rules.
bool grantedBelowCheck(const QString& role, int command)
{
    if (command == C::ExecuteGroupRule)
        return true;
    for (const auto& g : grantedBelowTheCheck)
        if (role == QLatin1String(g.role))
            return std::find(g.commands.begin(), g.commands.end(), command) != g.commands.end();
    return false;
}

// One argument that is itself a list (braces alone would copy a single inner list instead).
QVariant listOf(const QVariantList& values)
{
    return QVariant(values);
}

QString suffix()
{
    return QString::number(QCoreApplication::applicationPid());
}

QString run(int command, const QVariantList& args)
{
    try {
        KSDbEnum::commandHandler(command)(args);
        return QString();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        return text.isEmpty() ? QStringLiteral("failed") : text;
    }
}

QVariantList value(int command, const QVariantList& args)
{
    try {
        return KSDbEnum::commandHandler(command)(args).toList();
    } catch (const std::exception& e) {
        ADD_FAILURE() << KSDbEnum::commandName(command).toStdString() << ": " << e.what();
        return {};
    }
}

bool execAs(QSqlDatabase db, const QString& statement)
{
    QSqlQuery q(db);
    if (q.exec(statement))
        return true;
    ADD_FAILURE() << statement.toStdString() << ": " << q.lastError().text().toStdString();
    return false;
}

bool openSession(const QString& db, const QString& user, const QString& userPassword)
{
    SessionState::instance().closeConnections();
    const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
    AuthData& a = SessionState::instance().authRef();
    a.host = QStringLiteral("127.0.0.1"); // the backup server, for the commands that ask it
    a.super_user_name = p.superuser;
    a.auth_ok = true;
    if (!ksmtest::openSessionOn(db, user, userPassword))
        return false;
    // The role flags as the login derives them.
    uint8_t flags = User;
    if (user == p.superuser) {
        flags |= SuperUser;
    } else {
        flags |= checkSupervisor(user) ? Supervisor : 0;
        flags |= checkAdministrator(user, QString()).first > 0 ? Administrator : 0;
        flags |= checkMaintainer(user, QString()).first > 0 ? Maintainer : 0;
        flags |= checkAuditor(user) ? Auditor : 0;
    }
    a.role_flags = flags;
    return true;
}

class RoleCommands : public ::testing::TestWithParam<const char*>
{
protected:
    static void SetUpTestSuite()
    {
        ksmtest::initSettingsOnce();
        KSDbEnum::getInstance(); // wires the command table
        if (!ksmtest::catalogueAvailable())
            return;
        const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
        demoDb = ksmtest::createFreshDatabase();
        ASSERT_FALSE(demoDb.isEmpty());
        {
            QSqlDatabase db = ksmtest::openDatabase(demoDb, QStringLiteral("role_commands_load"));
            ASSERT_TRUE(db.isOpen());
            ASSERT_TRUE(execAs(db, ksmtest::demoDataSql()));
            // A pool that nothing uses, for the removal.
            ASSERT_TRUE(execAs(db, QStringLiteral("RESET ROLE; INSERT INTO pool_list (pool_name, pool_type, "
                                                  "media_server) VALUES ('Spare', 1, 1)")));
            ASSERT_TRUE(addMissingRows(db));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("role_commands_load"));
        ASSERT_TRUE(openSession(demoDb, p.superuser, p.password));
        ModuleHelper::getInstance()->loadModules();
        KsfdHelper::getInstance()->loadParams();
        const QString failure = demo::createDemoUsers(password, suffix());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        buildCases();
        SessionState::instance().closeConnections();
    }

    static void TearDownTestSuite()
    {
        SessionState::instance().closeConnections();
        if (demoDb.isEmpty())
            return;
        {
            QSqlDatabase admin =
                ksmtest::openDatabase(QStringLiteral("postgres"), QStringLiteral("role_commands_admin"));
            QSqlQuery q(admin);
            for (const QString& db : clones + QStringList{demoDb})
                q.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(db));
            for (const demo::DemoUser& u : demo::demoUsers(suffix()))
                q.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(sqlRoleName(u.name)));
            for (const QString& role : extraRoles)
                q.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(sqlRoleName(role)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("role_commands_admin"));
    }

    // A copy of the demo catalogue for one role, so that one role's changes do not decide another's.
    static QString cloneFor(const QString& role)
    {
        SessionState::instance().closeConnections();
        const QString name = demoDb + QStringLiteral("_") + role;
        {
            QSqlDatabase admin =
                ksmtest::openDatabase(QStringLiteral("postgres"), QStringLiteral("role_commands_admin"));
            // A file copy: the default logs every page of the demo catalogue as it copies it.
            execAs(admin, QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\" STRATEGY FILE_COPY")
                              .arg(name, demoDb));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("role_commands_admin"));
        clones << name;
        return name;
    }

    // Rows the demo data lacks and the pages edit or remove: one of each, made by the superuser.
    static bool addMissingRows(QSqlDatabase db)
    {
        return execAs(
            db,
            QStringLiteral(
                "RESET ROLE;"
                "INSERT INTO client_bandwidth (client, backup_bandwidth, restore_bandwidth, "
                "window_start, window_end) VALUES (3, 100, 200, '01:00', '05:00');"
                "INSERT INTO rule_bandwidth (rule, backup_bandwidth, restore_bandwidth, "
                "window_start, window_end) VALUES (1, 100, 200, '01:00', '05:00');"
                "INSERT INTO global_schedule_multiple_extensions (rule_id, min, hour) "
                "VALUES (1, 15, 3);"
                "INSERT INTO backup_strategies_multiple_schedule (strategy_id, backup_type, min, "
                "hour) VALUES (1, 1, 15, 3);"
                "INSERT INTO media_servers_logging_configuration (media_server_id) VALUES (2);"
                "INSERT INTO clients_logging_configuration (client_id) VALUES (3);"
                "INSERT INTO export_import_task_queue (repository_id, task_type, status) VALUES (1, 1, 5);"
                "INSERT INTO clients (hostname, hwid, group_id, description) VALUES ('ws-old', "
                "'5e5e5e5e-old1', 2, 'Retired workstation');"
                "INSERT INTO client_groups (name, description) VALUES ('Retired', 'Nothing left');"
                "INSERT INTO strategy_administrators (strategy, administrator) VALUES (1, 1);"
                "INSERT INTO pool_list (id, pool_name, pool_type, media_server) VALUES (20, 'Spare cloud', "
                "3, 2);"
                "INSERT INTO pool_cloud_extention (pool) VALUES (20);"
                "INSERT INTO routine_maintenance_resource_types (plan, resource_type) VALUES (1, 1);"
                "INSERT INTO tape_cartriges (tc_id, type, pool, volume_tag) VALUES (20, 5, 4, 'A00020L7');"));
    }

    // Arguments as the pages send them, read from the demo data: an edit page sends back what it loaded.
    static void buildCases()
    {
        const QString s = suffix();
        auto add = [](int command, const QVariantList& args) { cases.push_back({command, args}); };
        auto edit = [](int get, int update, const QVariant& key) {
            cases.push_back({update, {key, value(get, {key})}});
        };
        // A clone page sends what it loaded under a new name.
        auto clone = [](int get, int add, const QVariant& key, int namePosition = 0) {
            QVariantList values = value(get, {key});
            if (namePosition >= 0 && values.size() > namePosition)
                values[namePosition] = values.at(namePosition).toString() + QStringLiteral(" copy");
            cases.push_back({add, values});
        };
        auto firstId = [](const QString& select) {
            QSqlQuery q(getDataBase());
            q.exec(select);
            return q.next() ? q.value(0).toString() : QString();
        };
        const QString one = QStringLiteral("1");
        const QString fileSystem = QStringLiteral("File system");
        const QString office = QStringLiteral("Office");
        const QString ms2 = QStringLiteral("backup-ms2");

        // What the pages read: lists, look-ups and the rows an editor loads.
        for (int get : {int(C::GetGCParamsNames),
                        int(C::GetRolesList),
                        int(C::GetAlgorithmList),
                        int(C::GetSizeUnitsList),
                        int(C::GetLogLevelsList),
                        int(C::GetDomainControllers),
                        int(C::GetUnmappedRolesList),
                        int(C::GetExportRulesForAnyBackup),
                        int(C::GetExportFQDNNameList),
                        int(C::GetImportFQDNNameList),
                        int(C::GetGlobalConf),
                        int(C::GetLDAPConfiguration),
                        int(C::GetAvailableModulesMap),
                        int(C::CheckBrokenModules),
                        int(C::GetMonthsList),
                        int(C::GetDaysOfWeekList),
                        int(C::GetPeriodList),
                        int(C::GetBlockSizesList),
                        int(C::GetBackedUpResourceTypes),
                        int(C::GetAvailableMSForLogSettings),
                        int(C::GetAvailableClientsForLogSettings)})
            add(get, {});
        for (int get : {int(C::GetTapeLibrary),
                        int(C::GetSlot),
                        int(C::GetRule),
                        int(C::GetPolicy),
                        int(C::GetPolicyRule),
                        int(C::GetRemoteReplics),
                        int(C::GetClientBandwidth),
                        int(C::GetRuleBandwidth),
                        int(C::GetRuleExtraSchedule),
                        int(C::GetPolicyExtraSchedule),
                        int(C::GetUsersGroups),
                        int(C::GetRecordProperties),
                        int(C::GetClientRuleToAdd),
                        int(C::GetDisaterRecoveryPlan),
                        int(C::GetReport),
                        int(C::GetEISystem),
                        int(C::GetExportRule),
                        int(C::GetImportRule),
                        int(C::GetSecretStrorage),
                        int(C::GetSecretMethod),
                        int(C::GetLCStorage),
                        int(C::GetCloudStorage),
                        int(C::GetClientDefinedStorage),
                        int(C::GetDynamicPoolGroup),
                        int(C::GetPoolInDynamicGroup),
                        int(C::GetRoutMaintPlan),
                        int(C::GetRobot),
                        int(C::GetTapeDrive),
                        int(C::GetCartrige)})
            add(get, {one});
        add(C::GetPolicyRule, {QStringLiteral("2")}); // the PostgreSQL module's rule, with its extension
        add(C::GetPool, {QStringLiteral("2")});
        add(C::GetCheckDisaterRecPlan, {QStringLiteral("3")});
        add(C::GetClientSettings, {QStringLiteral("3")});
        add(C::GetClientGroups, {QStringLiteral("2")});
        add(C::GetUser, {QStringLiteral("kuznetsov") + s});
        add(C::GetMediaServer, {ms2});
        add(C::GetBlockDeviceStorage, {1});
        add(C::GetPoolOperation, {0, one});
        add(C::GetPoolOperation, {1, one});
        add(C::GetLogSettings, {0, one});
        add(C::GetLogSettings, {1, one});
        add(C::GetRecordRepositoryProperties, {QStringLiteral("3"), QStringLiteral("PostgreSQL universal")});
        add(C::GetAvailableAdministratorsList, {1});
        add(C::GetAvailableDestinationPools, {2, 0});
        add(C::GetAvailableMetaDataPools, {1});
        add(C::BuildRestoreChain, {2});
        add(C::BuildArchiveDependencyChain, {listOf({1})});
        add(C::CheckArchivesBeforeRemoving, {0, QVariantList{1}});
        add(C::CheckArchivesBeforeRemoving, {3, QStringList{QStringLiteral("6f1c2a9e-acc1")}});
        add(C::IsWinClient, {3});
        add(C::GetAvailableModulesByClientId, {3, QString()});
        add(C::GetAllBackupTypes, {true});
        add(C::GetBackupTypeById, {1});
        add(C::GetIdByBackupType, {QStringLiteral("full")});
        for (int get : {int(C::GetModuleParams), int(C::GetModuleParamsDefaultValue), int(C::GetIsBrowsable),
                        int(C::GetSystemModuleName), int(C::GetModuleDefaultPath),
                        int(C::ResourceTypeHasCustomRestore)})
            add(get, {fileSystem});
        add(C::GetDetailsParams, {QStringLiteral("filesystem")});
        add(C::GetModuleParamType, {fileSystem, 0});
        add(C::GetModuleBackupTypes, {fileSystem, true});
        for (int get : {int(C::GetKsfdParameters), int(C::GetKsfdParametersDefaultValues),
                        int(C::GetKsfdParametersTypes), int(C::GetKsfdTargetName)})
            add(get, {1});
        add(C::GetExportSourceNameList, {QStringLiteral("global_schedule"), QVariantList()});
        add(C::GetNamesForImport, {QStringLiteral("clients"), QVariantList()});
        add(C::CheckMaintainer, {QStringLiteral("kuznetsov") + s, ms2});
        add(C::CheckAdministrator, {QStringLiteral("kuznetsov") + s, office});
        add(C::IsValidUsername, {QStringLiteral("someone")});
        add(C::CheckMsAdGroupsUnique, {QStringLiteral("Backup operators")});

        // New rows, as the add and clone pages send them.
        clone(C::GetDynamicPoolGroup, C::AddDynamicPoolGroup, one);
        clone(C::GetRoutMaintPlan, C::AddRoutMaintPlan, one);
        clone(C::GetExportRule, C::AddExportRule, one);
        clone(C::GetImportRule, C::AddImportRule, one);
        clone(C::GetSecretStrorage, C::AddSecretStrorage, one);
        clone(C::GetSecretMethod, C::AddSecretMethod, one);
        clone(C::GetEISystem, C::AddEISystem, one);
        clone(C::GetLCStorage, C::AddLCStorage, one);
        // A store for the spare cloud pool, with keys typed in (the loaded ones are masked).
        QVariantList cloud = value(C::GetCloudStorage, {one});
        if (cloud.size() > 3) {
            cloud[0] = QStringLiteral("Spare store");
            cloud[1] = QStringLiteral("Spare cloud");
            cloud[2] = QStringLiteral("SPAREACCESSKEY");
            cloud[3] = QStringLiteral("spare-secret-key");
            add(C::AddCloudStorage, cloud);
        }
        clone(C::GetClientDefinedStorage, C::AddClientDefinedStorage, one, 2);
        clone(C::GetDisaterRecoveryPlan, C::AddDisaterRecoveryPlan, one, 2);
        clone(C::GetUsersGroups, C::AddUsersGroups, one);
        clone(C::GetPolicy, C::AddPolicy, one);
        clone(C::GetRule, C::AddRule, one);
        clone(C::GetClientBandwidth, C::AddClientBandwidth, one, -1);
        clone(C::GetRuleBandwidth, C::AddRuleBandwidth, one, -1);
        clone(C::GetRuleExtraSchedule, C::AddRuleExtraSchedule, one, -1);
        clone(C::GetPolicyExtraSchedule, C::AddPolicyExtraSchedule, one, -1);
        // A rule of the strategy on another resource of the same client.
        QVariantList policyRule = value(C::GetPolicyRule, {one});
        if (policyRule.size() > 3)
            policyRule[3] = QStringLiteral("/srv/other");
        add(C::AddPolicyRule, policyRule);
        add(C::AddClient, {QStringLiteral("ws-new"), QStringLiteral("0d0e0a0d-new9"), office,
                           QStringLiteral("Office pool"), QStringLiteral("New workstation")});
        add(C::AddMediaServer,
            {QStringLiteral("backup-ms9"), QStringLiteral("Spare media server"), QStringLiteral("1")});
        add(C::AddPolicyAdministrator, {QStringLiteral("ivanova") + s, 1});

        // The replication, pool and report editors send a clone in the shape of their edit.
        const QVariantList loadedReplics = value(C::GetRemoteReplics, {one});
        if (loadedReplics.size() == 22) {
            QVariantList values =
                loadedReplics.mid(0, 21) + QVariantList{QVariantList(), QVariantList(), loadedReplics.at(21)};
            values[2] = QStringLiteral("copy"); // another database of the same client
            add(C::AddRemoteReplics, values);
        }
        QVariantList loadedPool = value(C::GetPool, {QStringLiteral("2")});
        if (loadedPool.size() > 10) {
            loadedPool[0] = QStringLiteral("Office pool copy");
            loadedPool[7] = QStringLiteral("30 days");
            add(C::AddPool, loadedPool.mid(0, 10) + QVariantList{QVariant(loadedPool.mid(10))});
        }
        QVariantList loadedReport = value(C::GetReport, {one});
        if (loadedReport.size() > 14) {
            loadedReport[0] = loadedReport.at(0).toString() + QStringLiteral(" copy");
            add(C::AddReport, loadedReport.mid(0, 14) + QVariantList{QVariant(loadedReport.mid(14))});
        }
        QVariantList member = value(C::GetPoolInDynamicGroup, {one});
        if (member.size() > 1) {
            member[1] = QStringLiteral("Dedup store"); // the workstations' store joins the group
            add(C::AddPoolInDynamicGroup, member);
        }
        for (int kind : {0, 1}) {
            QVariantList operation = value(C::GetPoolOperation, {kind, one});
            if (operation.size() > 1)
                operation[1] = QStringLiteral("Office pool");
            add(C::AddPoolOperation, {kind, operation});
        }
        // Logging: the media server's and the client's own settings, and the general ones. The page
        // sends the remote target's host, port, connection type and remote host after the settings.
        const QVariantList noMessage{QString(), QString(), QString(), QString()};
        for (int kind : {0, 1}) {
            const QVariantList general = value(C::GetLogSettings, {kind, one});
            add(C::UpdateLogSettings, {one, QVariantList{kind} + general + noMessage, false});
        }
        add(C::AddLogSettings,
            QVariantList{2, QStringLiteral("kestrova-media"), 3, 1, 10, 1, QVariant(), true} + noMessage);
        add(C::AddLogSettings, QVariantList{3, QStringLiteral("db-main"), 3, 1, 10, 1, QVariant(), true} +
                                   noMessage + QVariantList{QStringLiteral("c4e8f2d1-db01")});
        add(C::DeleteLogSettings, {2, QVariantList{2}, QVariantList{one, 3, 1, 10}});
        add(C::DeleteLogSettings, {3, QVariantList{3}, QVariantList{one, 3, 1, 10}});

        // Edits: what the editor loaded, sent back.
        // A pool's page sends its extension values as one list after the pool's own.
        QVariantList pool = value(C::GetPool, {QStringLiteral("2")});
        pool[7] = QStringLiteral("30 days"); // the page's retention field
        add(C::UpdatePool, {QStringLiteral("2"), pool.mid(0, 10) + QVariantList{QVariant(pool.mid(10))}});
        // A report's page sends its client ids as one list after the report's own values.
        const QVariantList report = value(C::GetReport, {one});
        add(C::UpdateReport, {one, report.mid(0, 14) + QVariantList{QVariant(report.mid(14))}});
        // The replication editor sends the rule's values, its module values, the restore names and
        // values (none when editing) and its common values; the get has no restore part.
        const QVariantList replics = value(C::GetRemoteReplics, {one});
        if (replics.size() == 22)
            add(C::UpdateRemoteReplics,
                {one, replics.mid(0, 21) + QVariantList{QVariantList(), QVariantList(), replics.at(21)}});
        // The media server's page edits its description and network load weight.
        const QVariantList mediaServer = value(C::GetMediaServer, {ms2});
        add(C::UpdateMediaServer, {ms2, QVariantList{mediaServer.value(5), mediaServer.value(7)}});
        add(C::UpdateBlockDeviceStorage, {1, QStringLiteral("First deduplication disk"), 2});
        const std::pair<int, int> edits[] = {
            {C::GetLCStorage, C::UpdateLCStorage},
            {C::GetCloudStorage, C::UpdateCloudStorage},
            {C::GetRobot, C::UpdateRobot},
            {C::GetTapeDrive, C::UpdateTapeDrive},
            {C::GetCartrige, C::UpdateCartrige},
            {C::GetRoutMaintPlan, C::UpdateRoutMaintPlan},
            {C::GetPolicy, C::UpdatePolicy},
            {C::GetRule, C::UpdateRule},
            {C::GetPolicyRule, C::UpdatePolicyRule},
            {C::GetDynamicPoolGroup, C::UpdateDynamicPoolGroup},
            {C::GetEISystem, C::UpdateEISystem},
            {C::GetExportRule, C::UpdateExportRule},
            {C::GetImportRule, C::UpdateImportRule},
            {C::GetDisaterRecoveryPlan, C::UpdateDisaterRecoveryPlan},
            {C::GetClientDefinedStorage, C::UpdateClientDefinedStorage},
            {C::GetPoolInDynamicGroup, C::UpdatePoolInDynamicGroup},
            {C::GetSecretStrorage, C::UpdateSecretStrorage},
            {C::GetSecretMethod, C::UpdateSecretMethod},
            {C::GetClientBandwidth, C::UpdateClientBandwidth},
            {C::GetRuleBandwidth, C::UpdateRuleBandwidth},
            {C::GetRuleExtraSchedule, C::UpdateRuleExtraSchedule},
            {C::GetPolicyExtraSchedule, C::UpdatePolicyExtraSchedule},
            {C::GetUsersGroups, C::UpdateUsersGroups},
        };
        for (const auto& e : edits)
            edit(e.first, e.second, one);
        edit(C::GetPolicyRule, C::UpdatePolicyRule, QStringLiteral("2"));
        edit(C::GetClientGroups, C::UpdateClientGroups, QStringLiteral("2"));
        edit(C::GetClientSettings, C::UpdateClientSettings, QStringLiteral("3"));
        edit(C::GetUser, C::UpdateUser, QStringLiteral("kuznetsov") + s);
        edit(C::GetCheckDisaterRecPlan, C::UpdateCheckDisRecPlan, QStringLiteral("3"));
        for (int kind : {0, 1})
            add(C::UpdatePoolOperation, {kind, one, value(C::GetPoolOperation, {kind, one})});
        // A real change: values sent back as loaded leave every row as it was.
        QVariantList configuration = value(C::GetGlobalConf, {});
        const int monitoring = value(C::GetGCParamsNames, {}).indexOf(QStringLiteral("monitoring_period"));
        if (monitoring >= 0 && monitoring < configuration.size())
            configuration[monitoring] = configuration.at(monitoring).toInt() + 1;
        else
            ADD_FAILURE() << "no monitoring_period in the global configuration";
        add(C::UpdateGlobalConf, configuration);
        add(C::ResetClientPassword, {3});

        // Work on backups and tasks.
        // A restore of the office workstation's home folders and of the file server's share, each to
        // a folder.
        for (const QString& hwid : {QStringLiteral("6f1c2a9e-acc1"), QStringLiteral("b2d4e6f8-fs01")}) {
            QSqlQuery r(getDataBase());
            r.exec(QStringLiteral("SELECT record_id, resource FROM repository WHERE client_hwid='%1' AND "
                                  "resource_type=1 ORDER BY record_id LIMIT 1")
                       .arg(hwid));
            if (r.next())
                add(C::RestoreBackup,
                    {listOf({hwid, QStringLiteral("/tmp/restored"), fileSystem, r.value(1).toString(), true,
                             QStringList{r.value(0).toString()}, QStringList(), QStringList(), QStringList(),
                             QString(), QVariantList{false, 1}, QVariantList()})});
        }
        add(C::VerifyBackup, {1});
        add(C::CopyBackup, {1, QStringLiteral("Datacenter pool")});
        add(C::RestartTask, {listOf({firstId(QStringLiteral("SELECT task_id FROM task_queue WHERE status=6 "
                                                            "ORDER BY task_id LIMIT 1"))})});
        add(C::DeleteChosenTasks,
            {listOf({listOf({firstId(QStringLiteral(
                                 "SELECT task_id FROM task_queue WHERE status=5 ORDER BY task_id LIMIT 1")),
                             QStringLiteral("ws-accounting"), QStringLiteral("6f1c2a9e-acc1")})})});
        add(C::DeleteTaskByStatus, {one});
        add(C::DeleteAuditLogRecordsById, {listOf({1})});
        add(C::DeleteLogsOlderThan,
            {QStringList{QStringLiteral("clients_log")}, QStringLiteral("01.01.2000 00:00")});
        add(C::MultiUpdatePolicyRule,
            {listOf({QStringList{one}, fileSystem, QString(), QString(), QString(), 100,
                     QVariantList{false, QString()}, QVariantList{false, false, 1}})});
        // The policy rules' prepared resources: the list is made, then its protection column.
        add(C::MakePreparedResourcesTable, {});
        add(C::UpdatePreparedTableColumn, {});
        add(C::DeletePreparedResources, {true, QVariantList()});

        // Requests of clients, machines waiting for authorisation, lists of the maintenance plan.
        add(C::RuleAddingClientRequest,
            {one, QVariantList{0, QStringLiteral("ws-reception"), QStringLiteral("9a7d13b0-rec1"),
                               QStringLiteral("Reception documents"), fileSystem,
                               QStringLiteral("/srv/documents"), QStringLiteral("2026-01-01 00:00:00")}});
        add(C::RuleRemovingClientRequest,
            {QStringLiteral("2"),
             QVariantList{false, QStringLiteral("ws-reception"), QStringLiteral("9a7d13b0-rec1"), QString(),
                          fileSystem, QStringLiteral("/home"), QStringLiteral("2026-01-01 00:00:00")}});
        add(C::AuthoriseClient,
            {QVariantList{firstId(QStringLiteral("SELECT client_id FROM unauthorised_clients WHERE "
                                                 "hostname='ws-design'"))},
             QVariantList{listOf({QStringLiteral("ws-design"), 2, 6, QStringLiteral("08:00:27:3c:11:b4"),
                                  QStringLiteral("10.0.1.78"), QStringLiteral("fe80::a00:27ff:fe3c:11b4"),
                                  QStringLiteral("71b9c0de-des1")})}});
        add(C::AuthoriseMediaServer,
            {QVariantList{firstId(QStringLiteral("SELECT id FROM unauthorised_media_servers"))},
             QVariantList{listOf({QStringLiteral("backup-ms3"), QStringLiteral("08:00:27:f5:ae:51"),
                                  QStringLiteral("10.0.2.30"), QString()})}});
        add(C::AddClientsToRoutMaintPlan, {listOf({listOf({1, 4})})});
        add(C::AddClientGroupsToRoutMaintPlan, {listOf({listOf({1, 2})})});
        add(C::AddResourceTypesToRoutMaintPlan, {listOf({listOf({1, 2})})});
        add(C::DeleteClientsFromRoutMaintPlan,
            {listOf({firstId(QStringLiteral("SELECT id FROM routine_maintenance_plan_clients"))})});
        add(C::DeleteClientGroupsFromRoutMaintPlan,
            {listOf({firstId(QStringLiteral("SELECT id FROM routine_maintenance_plan_client_groups"))})});
        add(C::AddUserMethodLink,
            {QStringLiteral("Office vault"), QStringLiteral("Database password"),
             QVariantList{firstId(QStringLiteral("SELECT id FROM users WHERE username='kuznetsov") + s +
                                  QStringLiteral("'"))}});
        add(C::DeleteUserMethodLink,
            {listOf({firstId(QStringLiteral("SELECT id FROM secret_methods_user_access_list"))})});
        add(C::CreateExportTask,
            {1, 1, value(C::GetExportRule, {one}).value(0), QStringLiteral("Datacenter pool"), QVariant()});
        add(C::DeleteEITasksByStatus, {5});
        add(C::DeleteSelectedEITasks, {firstId(QStringLiteral("SELECT id FROM export_import_task_queue"))});
        add(C::RemoveArchiveByRecordId, {2});
        add(C::DeletePolicyAdministrator,
            {firstId(QStringLiteral("SELECT id FROM strategy_administrators WHERE administrator=1"))});

        // A group rule over the data centre's servers, edited and removed again.
        QVariantList groupRule = value(C::GetRule, {one});
        if (!groupRule.isEmpty()) {
            groupRule[0] = QStringLiteral("Datacenter nightly");
            add(C::AddGroupRule, {3, groupRule});
        }
        edit(C::GetRule, C::UpdateGroupRule, one);
        cases.push_back({C::DeleteGroupRule,
                         {true},
                         QStringLiteral("SELECT min(id) FROM global_schedule WHERE name "
                                        "LIKE 'Datacenter nightly%'")});

        // A drive found in the library, a cartridge more and one less.
        add(C::AddTapeDrive, {listOf({QStringLiteral("[3:0:0:4]"), QStringLiteral("HPE"),
                                      QStringLiteral("Ultrium 7-SCSI"), QStringLiteral("/dev/sg6"),
                                      QStringLiteral("/dev/nst2"), 1, 1, 2, QStringLiteral("HU1234ABCF")})});
        clone(C::GetCartrige, C::AddCartrige, QStringLiteral("2"), 2);
        add(C::DeleteCartrige, {listOf({20})});
        add(C::DeleteResourceTypesFromRoutMaintPlan,
            {listOf({firstId(QStringLiteral("SELECT id FROM routine_maintenance_resource_types"))})});

        // What the pages ask the backup server for along the way: a group rule run now, a library's
        // changer status, a directory server's test, the resources of a client's module.
        add(C::ExecuteGroupRule, {one});
        add(C::AddTapeLibrary,
            {listOf({QStringLiteral("HPE"), QStringLiteral("MSL G3"), QStringLiteral("kestrova-media"),
                     QStringLiteral("Second library")}),
             listOf({QStringLiteral("[3:0:0:1]"), QStringLiteral("HPE"), QStringLiteral("MSL G3 Series"),
                     QStringLiteral("/dev/sg3"), 0, QString(), QStringLiteral("DEC0123456")}),
             listOf({listOf({QStringLiteral("[3:0:0:0]"), QStringLiteral("HPE"),
                             QStringLiteral("Ultrium 7-SCSI"), QStringLiteral("/dev/sg2"),
                             QStringLiteral("/dev/nst0"), 1, 0, 0, QStringLiteral("HU1234ABCD")})}),
             listOf({QStringLiteral("Archive tapes")})});
        add(C::ConnectMsAdServer,
            {1, QStringLiteral("corp"), QStringLiteral("binder"), QStringLiteral("Bind-s3cret'\"x"),
             QStringLiteral("ldap"), QStringLiteral("127.0.0.1"), QStringLiteral("389"), QString(), QString(),
             QStringLiteral("ou=users,dc=corp"), QStringLiteral("ou=groups,dc=corp")});
        add(C::FillPreparedResourcesTable,
            {QStringList{QStringLiteral("5")}, QStringList{QStringLiteral("db-main")},
             QStringList{QStringLiteral("c4e8f2d1-db01")},
             QStringList{QStringLiteral("PostgreSQL universal")}});
        add(C::AutoFillPreparedResourcesTable, {});
        add(C::AddPreparedResourcesToStrategy,
            {listOf({1, QStringList{QStringLiteral("5")}, QStringList{QStringLiteral("PostgreSQL universal")},
                     QStringList{QStringLiteral("reports")}, QString(), QString(), QString(), 100,
                     QStringList(), QStringList()})});

        // A directory group given a role, and taken back.
        add(C::AddMsAdGroupAssociation,
            {QStringLiteral("Backup operators"), value(C::GetRolesList, {}).value(0)});
        add(C::DeleteMsAdGroupAssociation, {QStringLiteral("Backup operators")});

        // Removals last, of rows nothing else here uses.
        QSqlQuery q(getDataBase());
        q.exec(QStringLiteral("SELECT id FROM pool_list WHERE pool_name='Spare'"));
        const QString spareId = q.next() ? q.value(0).toString() : QString();
        add(C::RemovePool, {spareId, false});
        add(C::AddClientGroups, {QStringLiteral("New group"), false, false, QStringLiteral("#FFFFFF"),
                                 QStringLiteral("#000000"), 0, QString()});
        for (int remove : {
                 int(C::RemoveRemoteReplics),
                 int(C::RemoveDisaterRecoveryPlan),
                 int(C::DeletePoolInDynamicGroup),
                 int(C::DeleteReport),
                 int(C::DeleteRoutMaintPlan),
                 int(C::DeleteTapeDrive),
                 int(C::DeleteClientBandwidth),
                 int(C::DeleteRuleBandwidth),
                 int(C::DeleteRuleExtraSchedule),
                 int(C::DeletePolicyExtraSchedule),
                 int(C::RemoveExportRule),
                 int(C::RemoveImportRule),
                 int(C::RemoveClientDefinedStorage),
                 int(C::RemovePolicyRule),
                 int(C::RemovePolicy),
                 int(C::DeleteDynamicPoolGroup),
                 int(C::DeleteSecretMethod),
             })
            add(remove, {one, false});
        add(C::DeleteLCStorage, {one, false});
        // The rows the clones above made, where the demo's own are still in use.
        const std::pair<int, const char*> madeHere[] = {
            {C::RemoveRule, "SELECT max(id) FROM global_schedule WHERE name='Accounting home folders copy'"},
            {C::RemoveCloudStorage, "SELECT max(id) FROM s3_clouds WHERE name='Spare store'"},
            {C::DeleteUsersGroups, "SELECT max(id) FROM user_groups WHERE groupname='Nobody copy'"},
            {C::RemoveEISystem, "SELECT max(id) FROM export_import_system_list WHERE id > 2"},
            {C::DeleteSecretStrorage, "SELECT max(id) FROM secret_storages WHERE name='Office vault copy'"},
        };
        for (const auto& made : madeHere)
            cases.push_back({made.first, {false}, QString::fromLatin1(made.second)});
        add(C::DeleteUnauthorisedClient, {one});
        add(C::DeleteUnauthorisedMediaServer, {QStringLiteral("backup-ms3")});
        add(C::DeleteMediaServer, {QStringLiteral("backup-ms9")});
        add(C::DeleteClient,
            {firstId(QStringLiteral("SELECT client_id FROM clients WHERE hostname='ws-old'")), false});
        add(C::DeleteClientGroups,
            {firstId(QStringLiteral("SELECT id FROM client_groups WHERE name='Retired'")), false});
        for (int kind : {0, 1})
            add(C::DeletePoolOperation, {kind, QVariantList{1}});
    }

    static QString demoDb;
    static QStringList clones;
    static QStringList extraRoles;
    static std::vector<Case> cases;
};

QString RoleCommands::demoDb;
QStringList RoleCommands::clones;
QStringList RoleCommands::extraRoles;
std::vector<Case> RoleCommands::cases;

TEST_P(RoleCommands, AllowedCommandsRunAndRefusedChangesFail)
{
    if (!ksmtest::catalogueAvailable())
        GTEST_SKIP() << "catalogue fixture not running";
    ASSERT_FALSE(cases.empty());
    const QString stem = QString::fromLatin1(GetParam());
    const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
    const bool superUser = stem == QLatin1String("superuser");
    const QString user = superUser ? p.superuser : stem + suffix();
    const QString db = cloneFor(stem);
    // The commands that ask the backup server reach a substitute of this role's own, on its copy.
    ksmtest::PrivateSimServer server;
    ASSERT_GT(server.start(db), 0) << "the private server did not come up";
    ASSERT_TRUE(server.use());
    ASSERT_TRUE(openSession(db, user, superUser ? p.password : password));
    // A user that adds users gets a name of its own.
    const QString newUser = QStringLiteral("new%1%2").arg(stem, suffix());
    extraRoles << newUser;
    std::vector<Case> all = cases;
    all.push_back({C::AddUser,
                   {newUser, QStringLiteral("Nobody"), QString(), QString(), QString(), QString(),
                    newUser + QStringLiteral("@example.org"), QStringLiteral("secret")}});
    // The role commands, on the plain demo user.
    const QString plain = QStringLiteral("kuznetsov") + suffix();
    all.push_back({C::AddToAdministrators, {plain, QStringLiteral("Datacenter")}});
    all.push_back({C::AddToMaintainers, {plain, QStringLiteral("backup-ms2")}});
    all.push_back({C::AddToAuditors, {plain}});
    all.push_back({C::AddToSupervisors, {plain}});
    all.push_back({C::DeleteFromSupervisors, {plain}});
    all.push_back({C::DeleteFromAuditors, {plain}});
    // The role lists remove a role row by its id.
    const QString plainId = QStringLiteral("(SELECT id FROM users WHERE username='%1')").arg(plain);
    all.push_back({C::DeleteFromMaintainers,
                   {},
                   QStringLiteral("SELECT id FROM maintainers WHERE maintainer=") + plainId});
    all.push_back({C::DeleteFromAdministrators,
                   {},
                   QStringLiteral("SELECT id FROM administrators WHERE administrator=") + plainId});
    all.push_back({C::DeleteUser, {newUser, false}});
    // A user changes its own password (to the same, which the other cases still log in with).
    all.push_back({C::ChangeUserPassword, {user, superUser ? p.password : password}});
    for (const Case& c : all) {
        const bool allowed = checkUsersPermissions(c.command, QString());
        // Run past the check: what the catalogue and the command itself make of it.
        QVariantList args = c.args;
        if (!c.firstArgument.isEmpty()) {
            QSqlQuery q(getDataBase());
            q.exec(c.firstArgument);
            args.prepend(q.next() ? q.value(0) : QVariant());
        }
        const QString failure = run(c.command, args);
        const std::string what = stem.toStdString() + " " + KSDbEnum::commandName(c.command).toStdString() +
                                 " (" + std::to_string(c.command) + "): ";
        if (allowed) {
            EXPECT_TRUE(failure.isEmpty())
                << what << "the check allows it, the command fails: " << failure.toStdString();
        } else if (grantedBelowCheck(stem, c.command)) {
            EXPECT_TRUE(failure.isEmpty())
                << what << "the role's grants no longer let it run: " << failure.toStdString();
        } else if (!commandTables(c.command).contains(QStringLiteral("no_restrictions")) &&
                   commandPrivileges(c.command) & (InsertPrivilege | UpdatePrivilege | DeletePrivilege)) {
            // Every user reads the catalogue; a change the check refuses is refused below it too.
            EXPECT_FALSE(failure.isEmpty()) << what << "the check refuses it, the catalogue lets it change";
        }
    }
    // The purge page offers the audit journal to the super user alone; anyone else who names it
    // is refused before any journal is purged.
    if (!superUser && checkUsersPermissions(C::DeleteLogsOlderThan, QString())) {
        auto clientLogRows = [] {
            QSqlQuery q(getDataBase());
            return q.exec(QStringLiteral("SELECT count(*) FROM clients_log")) && q.next() ? q.value(0).toInt()
                                                                                          : -1;
        };
        const int before = clientLogRows();
        EXPECT_GT(before, 0);
        EXPECT_FALSE(
            run(C::DeleteLogsOlderThan,
                {QStringList{QStringLiteral("clients_log"), QStringLiteral("kestrova_audit.logged_actions")},
                 QStringLiteral("01.01.2100 00:00")})
                .isEmpty());
        EXPECT_EQ(clientLogRows(), before);
    }
    // The header's service-mode switch works for the roles that show it.
    {
        auto configured = [](const char* param) {
            QSqlQuery q(getDataBase());
            q.exec(QStringLiteral("SELECT value FROM global_configuration WHERE param = '%1'")
                       .arg(QLatin1String(param)));
            return q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
        };
        const bool switches =
            (SessionState::instance().auth().role_flags & (Maintainer | Supervisor | SuperUser)) != 0;
        for (const bool on : {true, false}) {
            DataWatcher::getInstance()->sendServiceMode(on);
            EXPECT_EQ(configured("service_mode"),
                      switches && on ? QStringLiteral("yes") : QStringLiteral("no"))
                << stem.toStdString();
        }
    }
    SessionState::instance().closeConnections();
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, RoleCommands,
                         ::testing::Values("superuser", "ivanova", "petrov", "sidorov", "smirnova"));

} // namespace
