// Module metadata and common-module parameters against a real catalogue: the loaders over fixture
// modules, the integrity report, alias and privilege checks, the module commands, the owners'
// extension rows inside their transaction, and a reload while another thread reads.
#include "catalogue_session.h"
#include "customsqlquery.h"
#include "exceptions.h"
#include "ksdbenum.h"
#include "ksfdhelper.h"
#include "ksfdparametersmanagement.h"
#include "modulehelper.h"
#include "moduleparametersmanagement.h"
#include "notifier.h"
#include "privileges.h"
#include "qt_print.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace KSGUI;

namespace {

// The helpers are static wrappers over SQL on the session's connection and report a failed
// statement as a non-fatal gtest failure, so a test goes on and shows later mismatches too. Tests
// first build modules as catalogue rows and tables, then call a loader, and only then read through
// run() or the direct functions. What a test changes outside its tables, the session's role flags
// and the roles it creates, is undone in TearDown.
class Modules : public ksmtest::CatalogueSessionTest
{
protected:
    // The base part goes first because the lines after it rely on its session. A fatal assertion
    // there leaves only the base function, so HasFatalFailure() has to stop this one as well.
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        // This is state of the process-wide session object, not of the fixture, so TearDown sets
        // it back to 0 for whatever test runs next.
        SessionState::instance().authRef().role_flags = SuperUser;
        KSDbEnum::getInstance()->init();
    }

    void TearDown() override
    {
        // A test may end while still acting as one of its own roles. PostgreSQL does not drop the
        // current user, and the restricted role could not drop the others, so the connection goes
        // back to its own role first.
        exec(QStringLiteral("RESET ROLE"));
        for (const QString& role : mRoles) {
            // DROP ROLE is refused while the role still holds grants. DROP OWNED BY removes those
            // in this database, so it must come first, and both must run before the base TearDown
            // ends the session.
            exec(QStringLiteral("DROP OWNED BY %1").arg(sqlRoleName(role)));
            exec(QStringLiteral("DROP ROLE %1").arg(sqlRoleName(role)));
        }
        SessionState::instance().authRef().role_flags = 0;
        CatalogueSessionTest::TearDown();
    }

    // Records the failure itself and then returns false, so callers may ignore the result without
    // losing the error text.
    static bool exec(const QString& statement)
    {
        QSqlQuery q(getDataBase());
        const bool ok = q.exec(statement);
        if (!ok)
            ADD_FAILURE() << statement.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }

    // First column of the first row. A query that runs but returns no row is a failure too, and
    // the caller then gets an invalid QVariant, which toInt() turns into 0.
    static QVariant scalar(const QString& statement)
    {
        QSqlQuery q(getDataBase());
        if (!q.exec(statement) || !q.first()) {
            ADD_FAILURE() << statement.toStdString() << ": " << q.lastError().text().toStdString();
            return {};
        }
        return q.value(0);
    }

    // A module row; its tables are made by the caller.
    static void addModule(int id, const QString& name, const QString& alias, const QString& path,
                          bool replication, bool full = true, bool inc = true, bool diff = true)
    {
        // %5 is used twice, so browsable and custom_restore both follow `replication`: FX whole
        // has all three set, FX bare none. The values go into a single arg() call, which
        // substitutes them in one pass, so a "%1" inside a quoted name or path would not be
        // replaced again.
        exec(QStringLiteral(
                 "INSERT INTO resource_types (id, name, alias, default_path, browsable, custom_restore, "
                 "full_backup, incremental_backup, differential_backup, replication) VALUES "
                 "(%1, %2, %3, %4, %5, %5, %6, %7, %8, %9)")
                 .arg(QString::number(id), sqlQuoted(name), sqlQuoted(alias), sqlQuoted(path),
                      replication ? "true" : "false", full ? "true" : "false", inc ? "true" : "false",
                      diff ? "true" : "false", replication ? "true" : "false"));
    }

    // An extension table: its key, the owner column, then `params`.
    static void addTable(const QString& table, const QString& owner, const QString& params)
    {
        // UNIQUE on the owner column allows one extension row for an owner. There is no foreign
        // key, so tests can store rows for an owner id, such as 9, that has no row of its own.
        exec(QStringLiteral("CREATE TABLE %1 (id serial PRIMARY KEY, %2 integer NOT NULL UNIQUE%3)")
                 .arg(table, owner, params.isEmpty() ? QString() : QStringLiteral(", ") + params));
    }

    // The tables of a family share the same parameter columns and differ in the owner column:
    // `rule` for rules and remote replication, `strategy_rule` for strategies, `task` for tasks.
    // With `strategy` false the strategy table is left out, which makes a replicated module broken
    // for the integrity report.
    static void addFamily(const QString& alias, const QString& params, bool strategy = true)
    {
        addTable(alias + QStringLiteral("_rule_extentions"), QStringLiteral("rule"), params);
        if (strategy)
            addTable(alias + QStringLiteral("_strategy_extentions"), QStringLiteral("strategy_rule"), params);
        addTable(alias + QStringLiteral("_task_extentions"), QStringLiteral("task"), params);
        addTable(alias + QStringLiteral("_remote_replication_extentions"), QStringLiteral("rule"), params);
    }

    // The four fixture modules: a whole family, no tables, replication without its strategy
    // table, and a deprecated one that has only its rule table.
    static void addFixtureModules()
    {
        addModule(101, QStringLiteral("FX whole"), QStringLiteral("fx_whole"), QStringLiteral("/var/backup"),
                  true);
        // The five columns cover the cases the loader has to tell apart: a boolean, an integer, a
        // text default with a cast, an empty text default with a cast, and a column with no
        // default.
        addFamily(QStringLiteral("fx_whole"),
                  QStringLiteral("compress boolean DEFAULT true, level integer DEFAULT 7, "
                                 "label character varying DEFAULT 'abc'::character varying, "
                                 "empty_default character varying DEFAULT ''::character varying, note text"));
        addModule(102, QStringLiteral("FX bare"), QStringLiteral("fx_bare"), QStringLiteral("/etc/my.cnf"),
                  false, false, false, false);
        // Only the incremental flag is off, so the backup kinds must come back as full and
        // differential, with the gap closed up.
        addModule(103, QStringLiteral("FX no strategy"), QStringLiteral("fx_nostrat"), QString(), true, true,
                  false, true);
        addFamily(QStringLiteral("fx_nostrat"), QStringLiteral("depth integer DEFAULT 3"), false);
        addModule(104, QStringLiteral("FX deprecated"), QStringLiteral("aerodisk_vm"), QStringLiteral("/srv/"),
                  false);
        addTable(QStringLiteral("aerodisk_vm_rule_extentions"), QStringLiteral("rule"),
                 QStringLiteral("flag boolean DEFAULT false"));
    }

    static QVariant run(int command, const QVariantList& args = {})
    {
        // Exceptions of the handler are not caught here, which is what lets thrown() check their
        // kind.
        return KSDbEnum::commandHandler(command)(args);
    }

    // The text of what `command` throws as E, or a failure when it throws nothing or another kind.
    template <typename E> static QString thrown(int command, const QVariantList& args)
    {
        // The handler for E stands before the one for std::exception, otherwise the general one
        // would take the expected exception as well. Reaching the end of the try block means that
        // nothing was thrown. Both failure paths return an empty string, so the caller's
        // comparison with the expected text fails too.
        try {
            run(command, args);
        } catch (const E& e) {
            return QString::fromUtf8(e.what());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "command " << command << " threw another kind: " << e.what();
            return {};
        }
        ADD_FAILURE() << "command " << command << " threw nothing";
        return {};
    }

    // Runs `action` and returns the last message the notifier emitted meanwhile. `wasError` is
    // written only when a signal arrives: with no signal it keeps its earlier value and the text
    // is empty, so check the text together with the flag.
    static QString notified(const std::function<void()>& action, bool* wasError)
    {
        QString text;
        auto a = QObject::connect(Notifier::getInstance(), &Notifier::hasError,
                                  [&](QString msg, QString, QVariantList) {
                                      text = msg;
                                      *wasError = true;
                                  });
        auto b = QObject::connect(Notifier::getInstance(), &Notifier::hasInfo,
                                  [&](QString msg, QString, QVariantList) {
                                      text = msg;
                                      *wasError = false;
                                  });
        action();
        // The lambdas hold references to the local `text` and to the caller's flag, and the
        // notifier outlives both, so the connections must not stay behind.
        QObject::disconnect(a);
        QObject::disconnect(b);
        return text;
    }

    // Roles belong to the whole PostgreSQL server and not to one database, so the name carries
    // mDbName to keep it apart from roles made for other databases. It is remembered for TearDown,
    // because dropping the database would not remove the role.
    QString role(const QString& base)
    {
        const QString name = base + QLatin1Char('_') + mDbName;
        exec(QStringLiteral("CREATE ROLE %1").arg(sqlRoleName(name)));
        mRoles << name;
        return name;
    }

    // Names as given to CREATE ROLE but unquoted; each use passes them through sqlRoleName().
    QStringList mRoles;
};

// Inserts a schedule row and returns its id, taken from RETURNING. It runs on the session's
// connection, so it joins a transaction that the caller has opened there. A failure throws instead
// of being recorded, since without an id the caller has no owner to attach rows to.
int ruleOwner()
{
    QSqlQuery q(getDataBase());
    if (!q.exec(
            QStringLiteral("INSERT INTO global_schedule (client_id, resource_type, resource) VALUES (1, 1, "
                           "'/srv') RETURNING id")) ||
        !q.first())
        throw Critical(q.lastError().text());
    return q.value(0).toInt();
}

} // namespace

TEST_F(Modules, LoaderReadsEachFixtureModule)
{
    addFixtureModules();
    ModuleHelper::getInstance()->loadModules();

    // The expected types are 0 for boolean, 1 for integer and 2 for text, with varchar and text
    // alike. The key and owner columns are not parameters and so are not in `names`. A default
    // loses its quotes and cast, 'abc'::character varying giving abc, and a column without a
    // default reads the same as one with an empty default. "/var/backup" gains a closing "/",
    // while "/etc/my.cnf" and the empty path stay as they are.
    const struct
    {
        const char* module;
        QStringList names;
        QStringList defaults;
        std::vector<int> types;
        QStringList kinds;
        const char* path;
        const char* alias;
        int id;
    } cases[] = {
        {"FX whole",
         {"compress", "level", "label", "empty_default", "note"},
         {"true", "7", "abc", "", ""},
         {0, 1, 2, 2, 2},
         {"full", "incremental", "differential"},
         "/var/backup/",
         "fx_whole",
         101},
        {"FX bare", {}, {}, {}, {}, "/etc/my.cnf", "fx_bare", 102},
        {"FX no strategy", {"depth"}, {"3"}, {1}, {"full", "differential"}, "", "fx_nostrat", 103},
        {"FX deprecated",
         {"flag"},
         {"false"},
         {0},
         {"full", "incremental", "differential"},
         "/srv/", // stored with its closing "/", which is not doubled
         "aerodisk_vm",
         104},
    };
    for (const auto& c : cases) {
        const QString m = QString::fromLatin1(c.module);
        SCOPED_TRACE(c.module);
        EXPECT_EQ(run(KSDbEnum::GetModuleParams, {m}).toStringList(), c.names);
        EXPECT_EQ(run(KSDbEnum::GetModuleParamsDefaultValue, {m}).toStringList(), c.defaults);
        // The index counts from 0 in the order of `names`, so type i belongs to parameter i.
        for (size_t i = 0; i < c.types.size(); ++i)
            EXPECT_EQ(run(KSDbEnum::GetModuleParamType, {m, int(i)}).toInt(), c.types[i]) << i;
        EXPECT_EQ(run(KSDbEnum::GetModuleBackupTypes, {m}).toStringList(), c.kinds);
        EXPECT_EQ(run(KSDbEnum::GetModuleDefaultPath, {m}).toString(), QString::fromLatin1(c.path));
        EXPECT_EQ(run(KSDbEnum::GetSystemModuleName, {m}).toString(), QString::fromLatin1(c.alias));
        EXPECT_EQ(run(KSDbEnum::GetModuleIdByName, {m}).toInt(), c.id);
        EXPECT_EQ(run(KSDbEnum::GetModuleNameById, {c.id}).toString(), m);
        EXPECT_EQ(ModuleHelper::getInstance()->getModuleNameBySystemName(QString::fromLatin1(c.alias)), m);
    }
    EXPECT_TRUE(run(KSDbEnum::ResourceTypeHasCustomRestore, {QStringLiteral("FX whole")}).toBool());
    EXPECT_FALSE(run(KSDbEnum::GetIsBrowsable, {QStringLiteral("FX bare")}).toBool());
    // The answer follows the module's replication flag; that its strategy table does not exist
    // makes no difference here.
    EXPECT_TRUE(ModuleHelper::getInstance()->replicationSupport(QStringLiteral("FX no strategy")));

    // Load order is the catalogue's; the schema's own modules come first.
    const QStringList names = ModuleHelper::getInstance()->getModuleNames();
    EXPECT_EQ(names.mid(names.size() - 4),
              QStringList({"FX whole", "FX bare", "FX no strategy", "FX deprecated"}));
    EXPECT_EQ(run(KSDbEnum::GetAllBackupTypes).toStringList(),
              QStringList({"full", "incremental", "differential"}));
    // Backup type ids start at 1, so "differential", third in the list above, is 3 and id 2 is
    // "incremental".
    EXPECT_EQ(run(KSDbEnum::GetIdByBackupType, {QStringLiteral("differential")}).value<unsigned long>(), 3ul);
    EXPECT_EQ(run(KSDbEnum::GetBackupTypeById, {2}).toString(), QStringLiteral("incremental"));
}

TEST_F(Modules, MissesEndTheCommandWithTheModuleNamed)
{
    ModuleHelper::getInstance()->loadModules();
    // Taken after the load, because the messages quote the number of loaded modules and the
    // schema's own modules count too.
    const QString count = QString::number(ModuleHelper::getInstance()->getModuleNames().size());
    // The parameter list keeps its assertion; every other miss is an error the session survives.
    EXPECT_EQ(thrown<Assert>(KSDbEnum::GetModuleParams, {QStringLiteral("Nope")}),
              QStringLiteral("Module: Nope\nModules count: ") + count);
    for (int command : {int(KSDbEnum::GetSystemModuleName), int(KSDbEnum::GetModuleIdByName),
                        int(KSDbEnum::ResourceTypeHasCustomRestore), int(KSDbEnum::GetModuleDefaultPath),
                        int(KSDbEnum::GetModuleBackupTypes), int(KSDbEnum::GetModuleParamsDefaultValue)})
        EXPECT_EQ(thrown<Critical>(command, {QStringLiteral("Nope")}),
                  QStringLiteral("Module: Nope\nModules count: ") + count)
            << command;
    EXPECT_EQ(thrown<Critical>(KSDbEnum::GetModuleNameById, {999}),
              QStringLiteral("Module id: 999\nModules count: ") + count);
    EXPECT_EQ(thrown<Critical>(KSDbEnum::GetBackupTypeById, {9}),
              QStringLiteral("Backup type: 9\nBackup types count: 3"));
    // Uses a module that exists, so that the miss is in the index alone. Only the start of the
    // text is compared, since the message goes on after the index.
    EXPECT_TRUE(thrown<Critical>(KSDbEnum::GetModuleParamType, {QStringLiteral("File system"), -1})
                    .startsWith(QStringLiteral("Module: File system\nParameter index: -1")));
    // Leaving out the argument altogether is a Critical, unlike the unknown name above, which is
    // an Assert for this same command.
    EXPECT_TRUE(thrown<Critical>(KSDbEnum::GetModuleParams, {}).contains(QStringLiteral("17")));
}

TEST_F(Modules, BrokenModuleReportTexts)
{
    addFixtureModules();
    ModuleHelper::getInstance()->loadModules();
    bool error = false;
    // FX bare, with no tables, and FX deprecated, with only its rule table, are not named: lacking
    // tables does not by itself make a module broken. FX no strategy supports replication and has
    // the other tables, so the strategy table is what it lacks.
    EXPECT_EQ(
        notified([] { run(KSDbEnum::CheckBrokenModules); }, &error),
        QStringLiteral("DataBase integrity is broken.\nSome extention tables are absent for modules:\n FX no "
                       "strategy.\n\nTry to fix it with ks_init upgrade method"));
    EXPECT_TRUE(error);

    // Without replication the missing remote-replication table does not matter.
    exec(QStringLiteral("DROP TABLE fx_nostrat_remote_replication_extentions"));
    // The table has no parameter column, unlike the rest of its family. The report looks for the
    // table's presence and is satisfied with that.
    exec(QStringLiteral(
        "CREATE TABLE fx_nostrat_strategy_extentions (id serial PRIMARY KEY, strategy_rule integer)"));
    exec(QStringLiteral("UPDATE resource_types SET replication = false WHERE id = 103"));
    ModuleHelper::getInstance()->loadModules();
    EXPECT_EQ(notified([] { checkBrokenModules(); }, &error),
              QStringLiteral("All extentions tables are presented!"));
    EXPECT_FALSE(error);

    // Two broken modules are joined, in load order.
    exec(QStringLiteral("DROP TABLE fx_whole_task_extentions"));
    // FX no strategy is broken for another reason than at first: its strategy table now exists,
    // but its remote replication table was dropped above, and with replication on again that
    // counts.
    exec(QStringLiteral("UPDATE resource_types SET replication = true WHERE id = 103"));
    ModuleHelper::getInstance()->loadModules();
    EXPECT_EQ(
        notified([] { checkBrokenModules(); }, &error),
        QStringLiteral("DataBase integrity is broken.\nSome extention tables are absent for modules:\n FX "
                       "whole,\n FX no strategy.\n\nTry to fix it with ks_init upgrade method"));
}

TEST_F(Modules, AliasThatIsNoPlainNameIsNeverQueried)
{
    // Tables that a query built from these aliases would find: the loader must not see them.
    for (const char* alias : {"fx'q", "fx blank", "FX_upper"}) {
        // sqlRoleName() serves here as identifier quoting, so the table names keep the apostrophe,
        // the blank and the capitals. Unquoted, PostgreSQL would fold FX_upper to lower case and
        // reject the other two.
        exec(QStringLiteral("CREATE TABLE %1 (id serial PRIMARY KEY, rule integer, p boolean)")
                 .arg(sqlRoleName(QString::fromLatin1(alias) + QStringLiteral("_rule_extentions"))));
        exec(QStringLiteral("CREATE TABLE %1 (id serial PRIMARY KEY, client integer)")
                 .arg(sqlRoleName(QString::fromLatin1(alias) + QStringLiteral("_client_list"))));
    }
    addModule(111, QStringLiteral("FX quote"), QStringLiteral("fx'q"), QString(), false);
    addModule(112, QStringLiteral("FX blank"), QStringLiteral("fx blank"), QString(), false);
    addModule(113, QStringLiteral("FX upper"), QStringLiteral("FX_upper"), QString(), false);
    ModuleHelper::getInstance()->loadModules();

    for (const char* module : {"FX quote", "FX blank", "FX upper"}) {
        // Each rule table has a parameter column `p`, so a list that is not empty would show that
        // the alias had reached a query.
        EXPECT_TRUE(getModuleParams(QString::fromLatin1(module)).isEmpty()) << module;
        // The constructor already refuses such a module, so no get() or create() can be called
        // with its alias.
        EXPECT_THROW(ModuleParametersManagement(QString::fromLatin1(module), 1, RuleExtention), Critical)
            << module;
    }
    bool error = false;
    // The tables do exist in the catalogue, yet the modules are reported as lacking them, because
    // tables under such an alias are not looked up.
    EXPECT_EQ(
        notified([] { checkBrokenModules(); }, &error),
        QStringLiteral("DataBase integrity is broken.\nSome extention tables are absent for modules:\n FX "
                       "quote,\n FX blank,\n FX upper.\n\nTry to fix it with ks_init upgrade method"));
    // The client lists leave them out instead of failing.
    EXPECT_FALSE(getAvailableModules().contains(QStringLiteral("FX quote")));
}

TEST_F(Modules, ClientListUnion)
{
    ModuleHelper::getInstance()->loadModules();
    exec(QStringLiteral(
        "INSERT INTO clients (client_id, hostname, hwid) VALUES (30, 'a', 'h30'), (31, 'b', 'h31')"));
    // Client 30 is listed for one module and client 31 for two, so the map by client has to merge
    // the lists of several modules without mixing up the clients.
    exec(QStringLiteral("INSERT INTO filesystem_client_list (client) VALUES (30), (31)"));
    exec(QStringLiteral("INSERT INTO mailion_client_list (client) VALUES (31)"));

    const QVariantMap modules = run(KSDbEnum::GetAvailableModules).toMap();
    // Maps the module name to its alias, and holds just the two modules that have a client in
    // their list.
    EXPECT_EQ(modules, QVariantMap({{QStringLiteral("File system"), QStringLiteral("filesystem")},
                                    {QStringLiteral("Mailion"), QStringLiteral("mailion")}}));
    // Keyed by client id as text, with the module names of that client as the value.
    const QVariantMap clients = run(KSDbEnum::GetAvailableModulesMap).toMap();
    ASSERT_EQ(clients.keys(), QStringList({"30", "31"}));
    EXPECT_EQ(clients.value(QStringLiteral("30")).toStringList(), QStringList({"File system"}));
    // The order of the modules within one client is not part of the contract, so it is sorted
    // before the comparison.
    QStringList both = clients.value(QStringLiteral("31")).toStringList();
    both.sort();
    EXPECT_EQ(both, QStringList({"File system", "Mailion"}));

    // One module without its client list fails both lists.
    addModule(120, QStringLiteral("FX listless"), QStringLiteral("fx_listless"), QString(), false);
    // This alias is a plain name, so the module is queried, and its client list table does not
    // exist. That differs from the aliases that are no plain names, whose modules are left out and
    // do no harm to the others.
    ModuleHelper::getInstance()->loadModules();
    for (int command : {int(KSDbEnum::GetAvailableModules), int(KSDbEnum::GetAvailableModulesMap)})
        EXPECT_TRUE(
            thrown<DBException>(command, {}).contains(QStringLiteral("SELECT FROM clients resource tables")))
            << command;
}

TEST_F(Modules, CommonModuleCommands)
{
    // The urgent backup type, number 2, keeps its parameters in this table. loadParams() has to
    // accept its absence and give that type an empty list.
    exec(QStringLiteral("DROP TABLE common_modules_task_extentions"));
    exec(QStringLiteral("ALTER TABLE common_modules_rule_extentions ADD COLUMN tag character varying DEFAULT "
                        "'x y'::character varying"));
    KsfdHelper::getInstance()->loadParams();
    // Unlike the module lists, these start with the owner column `rule`. It is an integer without
    // a default, hence type "1" and an empty default; the added `tag` comes last, with its cast
    // removed and the blank inside its value kept.
    EXPECT_EQ(run(KSDbEnum::GetKsfdParameters, {0}).toStringList(),
              QStringList({"rule", "compression", "deduplication", "threads", "tag"}));
    EXPECT_EQ(run(KSDbEnum::GetKsfdParametersTypes, {0}).toStringList(),
              QStringList({"1", "0", "0", "1", "2"}));
    EXPECT_EQ(run(KSDbEnum::GetKsfdParametersDefaultValues, {0}).toStringList(),
              QStringList({"", "false", "false", "1", "x y"}));
    EXPECT_EQ(run(KSDbEnum::GetKsfdParameters, {3}).toStringList().value(0), QStringLiteral("rule"));
    EXPECT_TRUE(run(KSDbEnum::GetKsfdParameters, {2}).toStringList().isEmpty());

    const char* titles[] = {"Rule",         "Strategy",     "Urgent backup", "Remote replication",
                            "Restore task", "Unknown value"};
    // Type 5 is beyond the known ones and still gets a title, whereas asking for the parameters or
    // the owner column of an unknown type throws.
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(run(KSDbEnum::GetKsfdTargetName, {type}).toString(), QString::fromLatin1(titles[type]));
    EXPECT_EQ(thrown<Assert>(KSDbEnum::GetKsfdParameters, {7}),
              QStringLiteral("Extention type has no related table"));
    // Both sides of the range are tried, one past the last type and one below the first.
    for (int type : {5, -1}) {
        try {
            getKsfdOwnerColumn(type);
            ADD_FAILURE() << type;
        } catch (const DBException& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
                QStringLiteral("Table type for module parameters is undefined")));
        }
    }

    // A missing table stores nothing and reports success; an existing one refuses an empty list.
    EXPECT_EQ(
        KsfdParametersManagement(5, KsfdExtentionType::UrgentKsfdExtention).create({QStringLiteral("true")}),
        1);
    // Reading from the absent table gives an empty list and no error, in line with create()
    // storing nothing.
    EXPECT_TRUE(KsfdParametersManagement(5, KsfdExtentionType::UrgentKsfdExtention).get(5).isEmpty());
    try {
        KsfdParametersManagement(5, KsfdExtentionType::RestoreTaskKsfdExtention).create({});
        ADD_FAILURE();
    } catch (const DBException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("table common_modules_restore_task_extentions exists but module args are empty")));
    }
}

TEST_F(Modules, ExtensionRowsLiveInTheOwnersTransaction)
{
    addFixtureModules();
    ModuleHelper::getInstance()->loadModules();
    KsfdHelper::getInstance()->loadParams();
    const QString m = QStringLiteral("FX whole");

    QSqlDatabase db = getDataBase();
    int rule = 0;
    {
        // `owner` opens the transaction on the session's connection, and the owner row and both
        // extension rows are written before its commit. An extension class that committed on its
        // own would break the rollback checked at the end of this test.
        CustomSqlQuery owner(&db);
        owner.transactionOrThrow();
        rule = ruleOwner();
        // Values are given as text in column order, without the owner id, which went to the
        // constructor. "it's" checks that an apostrophe survives being stored, and the null string
        // fills empty_default.
        EXPECT_EQ(ModuleParametersManagement(m, rule, RuleExtention)
                      .create({QStringLiteral("false"), QStringLiteral("5"), QStringLiteral("it's"),
                               QString(), QStringLiteral("n")}),
                  1);
        EXPECT_EQ(KsfdParametersManagement(rule, KsfdExtentionType::RuleKsfdExtention)
                      .create({QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("4")}),
                  1);
        owner.commitOrThrow();
    }
    // get() puts the owner id in front and returns typed values: the text "5" comes back as the
    // integer 5 and "false" as a boolean.
    EXPECT_EQ(ModuleParametersManagement(m, rule, RuleExtention).get(rule),
              QVariantList({rule, false, 5, QStringLiteral("it's"), QString(), QStringLiteral("n")}));
    EXPECT_EQ(KsfdParametersManagement(rule, KsfdExtentionType::RuleKsfdExtention).get(rule),
              QVariantList({rule, true, false, 4}));
    {
        CustomSqlQuery owner(&db);
        owner.transactionOrThrow();
        EXPECT_TRUE(ModuleParametersManagement(m, rule, RuleExtention)
                        .update(QString::number(rule),
                                {QStringLiteral("true"), QStringLiteral("6"), QStringLiteral("b"),
                                 QStringLiteral("c"), QStringLiteral("d")}));
        EXPECT_TRUE(KsfdParametersManagement(rule, KsfdExtentionType::RuleKsfdExtention)
                        .update(QString::number(rule),
                                {QStringLiteral("false"), QStringLiteral("true"), QStringLiteral("2")}));
        owner.commitOrThrow();
    }
    // Index 0 is the owner id and 1 is compress, so 2 is level, updated from 5 to 6. The id is
    // passed as text here and as a number above; both find the row.
    EXPECT_EQ(ModuleParametersManagement(m, rule, RuleExtention).get(QString::number(rule)).value(2),
              QVariant(6));
    // With the owner id at 0, then compression and deduplication, threads is at 3.
    EXPECT_EQ(KsfdParametersManagement(rule, KsfdExtentionType::RuleKsfdExtention).get(rule).value(3),
              QVariant(2));

    // The common row fails after the module row was written: nothing of the owner stays.
    const int before = scalar(QStringLiteral("SELECT count(*) FROM global_schedule")).toInt();
    // "many" is no integer for `threads`, so the second create() throws before commitOrThrow() is
    // reached. By then the schedule row and the module row are already written, and leaving the
    // block has to undo both.
    EXPECT_THROW(
        {
            CustomSqlQuery owner(&db);
            owner.transactionOrThrow();
            const int other = ruleOwner();
            ModuleParametersManagement(m, other, RuleExtention)
                .create(
                    {QStringLiteral("true"), QStringLiteral("1"), QStringLiteral("a"), QString(), QString()});
            KsfdParametersManagement(other, KsfdExtentionType::RuleKsfdExtention)
                .create({QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("many")});
            owner.commitOrThrow();
        },
        DBException);
    // A transaction left open would make the counts below see the connection's own unfinished
    // work, and would catch the statements of later steps.
    EXPECT_FALSE(CustomSqlQuery::transactionInProgress());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM global_schedule")).toInt(), before);
    // One row in each extension table is the one committed for the first rule; a second would
    // belong to the owner that was rolled back.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM fx_whole_rule_extentions")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM common_modules_rule_extentions")).toInt(), 1);
}

TEST_F(Modules, ModuleRowsFollowTheTableFamily)
{
    addFixtureModules();
    ModuleHelper::getInstance()->loadModules();
    // No tables: an empty list is all there is to store.
    EXPECT_EQ(ModuleParametersManagement(QStringLiteral("FX bare"), 9, RuleExtention).create({}), 1);
    // Values for a module without tables have nowhere to go: the result is 0, not an exception, so
    // a caller must look at it.
    EXPECT_EQ(
        ModuleParametersManagement(QStringLiteral("FX bare"), 9, RuleExtention).create({QStringLiteral("x")}),
        0);
    EXPECT_TRUE(ModuleParametersManagement(QStringLiteral("FX bare"), 9, StrategyExtention).get(9).isEmpty());

    // Returns the text of a Critical, or an empty string when nothing was thrown. Any other
    // exception passes through and fails the test.
    const auto critical = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const Critical& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(critical([] {
                  ModuleParametersManagement(QStringLiteral("FX no strategy"), 9, StrategyExtention)
                      .create({QStringLiteral("1")});
              }),
              QStringLiteral(
                  "DataBase integrity is broken.\nTable fx_nostrat_strategy_extentions doesn't exist. Try "
                  "to fix it with ks_init upgrade method"));
    // The absent strategy table affects strategies only; rule rows of the same module are still
    // stored.
    EXPECT_EQ(ModuleParametersManagement(QStringLiteral("FX no strategy"), 9, RuleExtention)
                  .create({QStringLiteral("1")}),
              1);
    EXPECT_EQ(
        critical([] {
            // The empty list is accepted for a rule of this module but not here, because its
            // replication flag is off.
            ModuleParametersManagement(QStringLiteral("FX bare"), 9, RemoteReplicationExtention).create({});
        }),
        QStringLiteral("Module doesn't support remote replication"));
    // An empty list for a module with parameters, and a value of the wrong kind.
    try {
        ModuleParametersManagement(QStringLiteral("FX whole"), 9, RuleExtention).create({});
        ADD_FAILURE();
    } catch (const DBException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("Not empty table fx_whole_rule_extentions exists but arguments for module 'FX "
                           "whole' are empty")));
    }
    try {
        // A list cannot stand for a boolean, and the assertion names the column it was meant for,
        // `compress`. Only the start is compared, as a source position follows.
        ModuleParametersManagement(QStringLiteral("FX whole"), 9, RuleExtention)
            .create({QVariantList(), QStringLiteral("1"), QStringLiteral("a"), QString(), QString()});
        ADD_FAILURE();
    } catch (const Assert& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).startsWith(QStringLiteral("ASSERT failure in : \"compress\" file ")));
    }
    // A null id is refused with an assertion instead of being treated as a row that was not found.
    EXPECT_THROW(ModuleParametersManagement(QStringLiteral("FX whole"), 9, RuleExtention).get(QString()),
                 Assert);
}

TEST_F(Modules, ColumnsHiddenByMissingGrantsAreReported)
{
    addFixtureModules();
    const QString user = role(QStringLiteral("fx_user"));
    // The role's regular grants come first, since the REVOKE statements below then take away
    // chosen tables only. The test stops if this fails, because then more would be hidden than the
    // expected texts name.
    ASSERT_TRUE(manageUserPrivileges(User, 1, 0x11, user));
    // One table without any privilege, one with only some of its columns readable.
    exec(QStringLiteral("REVOKE ALL ON fx_nostrat_rule_extentions FROM %1").arg(sqlRoleName(user)));
    // A table-wide SELECT in PostgreSQL covers every column, so hiding some takes two steps:
    // revoke the whole table, then grant the readable columns by name.
    exec(QStringLiteral("REVOKE ALL ON fx_whole_rule_extentions FROM %1").arg(sqlRoleName(user)));
    exec(QStringLiteral("GRANT SELECT (id, rule, compress, level) ON fx_whole_rule_extentions TO %1")
             .arg(sqlRoleName(user)));
    exec(QStringLiteral("REVOKE ALL ON common_modules_task_extentions FROM %1").arg(sqlRoleName(user)));
    // From here on the connection works with this role's privileges, so the loaders meet the gaps
    // made above.
    exec(QStringLiteral("SET ROLE %1").arg(sqlRoleName(user)));

    QString warning;
    try {
        ModuleHelper::getInstance()->loadModules();
        ADD_FAILURE() << "no warning";
    } catch (const Warning& e) {
        warning = QString::fromUtf8(e.what());
    }
    // The partly readable table lists just its hidden columns, the closed one all of them,
    // including id and owner. The tables follow the load order of their modules.
    EXPECT_EQ(
        warning,
        QStringLiteral("Some module parameters are hidden from the catalogue user by missing privileges:\n "
                       "fx_whole_rule_extentions (label, empty_default, note),\n "
                       "fx_nostrat_rule_extentions (id, rule, depth)."));
    // The loaded lists are replaced all the same, with what the user can see.
    EXPECT_EQ(getModuleParams(QStringLiteral("FX whole")), QStringList({"compress", "level"}));
    try {
        KsfdHelper::getInstance()->loadParams();
        ADD_FAILURE() << "no warning";
    } catch (const Warning& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral(
                      "Some common module parameters are hidden from the catalogue user by missing "
                      "privileges:\n common_modules_task_extentions (id, task, compression, deduplication, "
                      "threads)."));
    }
    // With the grants the manager gives, every demo module is visible.
    exec(QStringLiteral("RESET ROLE"));
    // Needs the connection's own role again, which RESET ROLE restored. With the fixture modules
    // gone, their closed tables no longer matter, and only the schema's modules are loaded below.
    exec(QStringLiteral("DELETE FROM resource_types WHERE id > 100"));
    exec(QStringLiteral("GRANT SELECT ON common_modules_task_extentions TO %1").arg(sqlRoleName(user)));
    exec(QStringLiteral("SET ROLE %1").arg(sqlRoleName(user)));
    EXPECT_NO_THROW(ModuleHelper::getInstance()->loadModules());
}

TEST_F(Modules, ReloadWhileAnotherThreadReads)
{
    addFixtureModules();
    ModuleHelper::getInstance()->loadModules();
    KsfdHelper::getInstance()->loadParams();
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    // The reader uses the loaded lists only. The catalogue connection stays with the main thread,
    // as Qt allows a database connection to be used only from the thread that created it.
    std::thread reader([&] {
        while (!stop) {
            // Lists read on this thread never touch the catalogue.
            const QStringList names = getModuleNames();
            // The name and the parameters are read in two separate calls, and a reload may fall
            // between them. Each reload yields the same modules, so FX whole must have its five
            // parameters in whichever version is seen; any other size means a list was read while
            // being replaced.
            if (names.contains(QStringLiteral("FX whole")) &&
                getModuleParams(QStringLiteral("FX whole")).size() != 5)
                ADD_FAILURE() << "torn parameter list";
            if (getKsfdParameters(KsfdExtentionType::RuleKsfdExtention).value(0) != QStringLiteral("rule"))
                ADD_FAILURE() << "torn common list";
            ++reads;
        }
    });
    for (int i = 0; i < 20; ++i) {
        ModuleHelper::getInstance()->loadModules();
        KsfdHelper::getInstance()->loadParams();
    }
    // Ensures the reader did at least 100 rounds, so the test cannot pass merely because the
    // thread started late.
    while (reads < 100)
        std::this_thread::yield();
    // The reader must end before `stop` and `reads` go out of scope, since its lambda refers to
    // them; destroying a thread that is still joinable would also terminate the program.
    stop = true;
    reader.join();
}
