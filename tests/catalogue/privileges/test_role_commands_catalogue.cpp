// What a page offers and what the catalogue lets a role do agree: for each demo user, made as
// the demo makes it (through the manager's own user and role commands, on the demo data), every
// command a page may call succeeds exactly when the permission check allows it.
#include "catalogue_session.h"
#include "demo_users.h"
#include "ksdbenum.h"
#include "ksfdhelper.h"
#include "modulehelper.h"
#include "permissions.h"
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

#include <functional>
#include <gtest/gtest.h>

using namespace KSGUI;

namespace {

using C = KSDbEnum;

struct Case
{
    int command;
    QVariantList args;
};

const QString password = QStringLiteral("demo");

QString suffix()
{
    return QString::number(QCoreApplication::applicationPid());
}

QString run(int command, const QVariantList& args)
{
    try {
        KSDbEnum::foo(command)(args);
        return QString();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        return text.isEmpty() ? QStringLiteral("failed") : text;
    }
}

QVariantList value(int command, const QVariantList& args)
{
    try {
        return KSDbEnum::foo(command)(args).toList();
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
            QFile data(ksmtest::sourceDir() + QStringLiteral("/sim/catalogue/demo-data.sql"));
            ASSERT_TRUE(data.open(QIODevice::ReadOnly));
            ASSERT_TRUE(execAs(db, QString::fromUtf8(data.readAll())));
            // A pool that nothing uses, for the removal.
            ASSERT_TRUE(execAs(db, QStringLiteral("RESET ROLE; INSERT INTO pool_list (pool_name, pool_type, "
                                                  "media_server) VALUES ('Spare', 1, 1)")));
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
            execAs(admin, QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name, demoDb));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("role_commands_admin"));
        clones << name;
        return name;
    }

    // Arguments as the pages send them, read from the demo data: an edit page sends back what it loaded.
    static void buildCases()
    {
        auto edit = [](int get, int update, const QVariant& key) {
            cases.push_back({update, {key, value(get, {key})}});
        };
        // A clone page sends what it loaded under a new name.
        auto clone = [](int get, int add, const QVariant& key) {
            QVariantList values = value(get, {key});
            if (!values.isEmpty())
                values[0] = values.at(0).toString() + QStringLiteral(" copy");
            cases.push_back({add, values});
        };
        clone(C::GetDynamicPoolGroup, C::AddDynamicPoolGroup, QStringLiteral("1"));
        clone(C::GetRoutMaintPlan, C::AddRoutMaintPlan, QStringLiteral("1"));
        clone(C::GetExportRule, C::AddExportRule, QStringLiteral("1"));
        clone(C::GetImportRule, C::AddImportRule, QStringLiteral("1"));
        clone(C::GetSecretStrorage, C::AddSecretStrorage, QStringLiteral("1"));
        clone(C::GetLCStorage, C::AddLCStorage, QStringLiteral("1"));
        const QString s = suffix();
        // A pool's page sends its extension values as one list after the pool's own.
        QVariantList pool = value(C::GetPool, {QStringLiteral("2")});
        pool[7] = QStringLiteral("30 days"); // the page's retention field
        cases.push_back(
            {C::UpdatePool, {QStringLiteral("2"), pool.mid(0, 10) + QVariantList{QVariant(pool.mid(10))}}});
        // A report's page sends its client ids as one list after the report's own values.
        const QVariantList report = value(C::GetReport, {QStringLiteral("1")});
        cases.push_back({C::UpdateReport,
                         {QStringLiteral("1"), report.mid(0, 14) + QVariantList{QVariant(report.mid(14))}}});
        edit(C::GetLCStorage, C::UpdateLCStorage, QStringLiteral("1"));
        edit(C::GetCloudStorage, C::UpdateCloudStorage, QStringLiteral("1"));
        edit(C::GetRobot, C::UpdateRobot, QStringLiteral("1"));
        edit(C::GetTapeDrive, C::UpdateTapeDrive, QStringLiteral("1"));
        edit(C::GetCartrige, C::UpdateCartrige, QStringLiteral("1"));
        edit(C::GetRoutMaintPlan, C::UpdateRoutMaintPlan, QStringLiteral("1"));
        edit(C::GetPolicy, C::UpdatePolicy, QStringLiteral("1"));
        edit(C::GetClientGroups, C::UpdateClientGroups, QStringLiteral("2"));
        edit(C::GetDynamicPoolGroup, C::UpdateDynamicPoolGroup, QStringLiteral("1"));
        edit(C::GetEISystem, C::UpdateEISystem, QStringLiteral("1"));
        edit(C::GetExportRule, C::UpdateExportRule, QStringLiteral("1"));
        edit(C::GetImportRule, C::UpdateImportRule, QStringLiteral("1"));
        edit(C::GetClientSettings, C::UpdateClientSettings, QStringLiteral("3"));
        edit(C::GetUser, C::UpdateUser, QStringLiteral("kuznetsov") + s);
        edit(C::GetDisaterRecoveryPlan, C::UpdateDisaterRecoveryPlan, QStringLiteral("1"));
        edit(C::GetCheckDisaterRecPlan, C::UpdateCheckDisRecPlan, QStringLiteral("3"));
        edit(C::GetClientDefinedStorage, C::UpdateClientDefinedStorage, QStringLiteral("1"));
        edit(C::GetPoolInDynamicGroup, C::UpdatePoolInDynamicGroup, QStringLiteral("1"));
        edit(C::GetSecretStrorage, C::UpdateSecretStrorage, QStringLiteral("1"));
        edit(C::GetSecretMethod, C::UpdateSecretMethod, QStringLiteral("1"));
        for (int get : {int(C::GetTapeLibrary), int(C::GetSlot)})
            cases.push_back({get, {QStringLiteral("1")}});
        for (int get : {int(C::GetGCParamsNames), int(C::GetRolesList), int(C::GetAlgorithmList),
                        int(C::GetSizeUnitsList), int(C::GetLogLevelsList), int(C::GetDomainControllers),
                        int(C::GetUnmappedRolesList), int(C::GetExportRulesForAnyBackup)})
            cases.push_back({get, {}});
        // A restore of the office workstation's home folders and of the file server's share, each to
        // a folder.
        for (const QString& hwid : {QStringLiteral("6f1c2a9e-acc1"), QStringLiteral("b2d4e6f8-fs01")}) {
            QSqlQuery r(getDataBase());
            r.exec(QStringLiteral("SELECT record_id, resource FROM repository WHERE client_hwid='%1' AND "
                                  "resource_type=1 ORDER BY record_id LIMIT 1")
                       .arg(hwid));
            if (r.next())
                cases.push_back(
                    {C::RestoreBackup,
                     {QVariantList{hwid, QStringLiteral("/tmp/restored"), QStringLiteral("File system"),
                                   r.value(1).toString(), true, QStringList{r.value(0).toString()},
                                   QStringList(), QStringList(), QStringList(), QString(),
                                   QVariantList{false, 1}, QVariantList()}}});
        }
        QSqlQuery q(getDataBase());
        q.exec(QStringLiteral("SELECT id FROM pool_list WHERE pool_name='Spare'"));
        const QString spareId = q.next() ? q.value(0).toString() : QString();
        cases.push_back({C::RemovePool, {spareId, false}});
        cases.push_back({C::AddClientGroups,
                         {QStringLiteral("New group"), false, false, QStringLiteral("#FFFFFF"),
                          QStringLiteral("#000000"), 0, QString()}});
        cases.push_back({C::DeleteTaskByStatus, {QStringLiteral("1")}});
        cases.push_back({C::DeleteAuditLogRecordsById, {QVariantList{1}}});
        cases.push_back({C::MultiUpdatePolicyRule,
                         {QVariantList{QStringList{QStringLiteral("1")}, QStringLiteral("File system"),
                                       QString(), QString(), QString(), 100, QVariantList{false, QString()},
                                       QVariantList{false, false, 1}}}});
        // The policy rules' prepared resources: the list is made, then its protection column.
        cases.push_back({C::MakePreparedResourcesTable, {}});
        cases.push_back({C::UpdatePreparedTableColumn, {}});
        cases.push_back({C::DeletePreparedResources, {true, QVariantList()}});
        cases.push_back({C::GetExportFQDNNameList, {}});
        // Removals last, of rows nothing else here uses.
        for (int remove : {int(C::RemoveRemoteReplics), int(C::RemoveDisaterRecoveryPlan),
                           int(C::DeletePoolInDynamicGroup), int(C::DeleteReport),
                           int(C::DeleteRoutMaintPlan), int(C::DeleteTapeDrive)})
            cases.push_back({remove, {QStringLiteral("1"), false}});
        cases.push_back({C::GetImportFQDNNameList, {}});
        cases.push_back({C::GetGlobalConf, {}});
        cases.push_back({C::GetLDAPConfiguration, {}});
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

TEST_P(RoleCommands, AllowedExactlyWhenTheCatalogueLetsItRun)
{
    if (!ksmtest::catalogueAvailable())
        GTEST_SKIP() << "catalogue fixture not running";
    ASSERT_FALSE(cases.empty());
    const QString stem = QString::fromLatin1(GetParam());
    const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
    const bool superUser = stem == QLatin1String("superuser");
    const QString user = superUser ? p.superuser : stem + suffix();
    const QString db = cloneFor(stem);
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
    for (const Case& c : all) {
        const bool allowed = checkUsersPermissions(c.command, QString());
        // Run past the check: what the catalogue and the command itself make of it.
        const QString failure = run(c.command, c.args);
        const std::string what = stem.toStdString() + " " + KSDbEnum::commandName(c.command).toStdString() +
                                 " (" + std::to_string(c.command) + "): ";
        if (allowed) {
            EXPECT_TRUE(failure.isEmpty())
                << what << "the check allows it, the command fails: " << failure.toStdString();
        } else if (!commandTables(c.command).contains(QStringLiteral("no_restrictions")) &&
                   commandPrivileges(c.command) & (InsertPrivilege | UpdatePrivilege | DeletePrivilege)) {
            // Every user reads the catalogue; a change the check refuses is refused below it too.
            EXPECT_FALSE(failure.isEmpty()) << what << "the check refuses it, the catalogue lets it change";
        }
    }
    SessionState::instance().closeConnections();
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, RoleCommands,
                         ::testing::Values("superuser", "ivanova", "petrov", "sidorov", "smirnova"));

} // namespace
