// What every catalogue command refuses before it writes anything, over the demo catalogue: a key
// that is not a whole number within its column's range, a null that the command's own read could
// not show back, and a NUL character in a text (a password above all, which would be cut there).
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "globalconfiguration.h"
#include "ksdbenum.h"
#include "privileges.h"
#include "sqlbuilders.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace KSGUI;
using ksmtest::exec;
using ksmtest::run;
using ksmtest::scalar;
using C = KSDbEnum;

namespace {

// Stands for the value under test inside a command's arguments.
const QString slot = QStringLiteral("<slot>");

// Returns a copy of the value in which the slot marker is replaced by the bad one, going down
// through nested lists. With -3 as the bad value, a list that holds a list with the slot becomes a
// list that holds a list with -3, and the other items stay as they are.
QVariant filled(const QVariant& value, const QVariant& bad)
{
    if (value.userType() == QMetaType::QVariantList) {
        QVariantList items;
        for (const QVariant& item : value.toList())
            items << filled(item, bad);
        return items;
    }
    // The type is compared before the text, so that only a real string can be the marker. The bad
    // value goes in as a QVariant and keeps its own type: true stays a bool and 9999.5 a double.
    return value.userType() == QMetaType::QString && value.toString() == slot ? bad : value;
}

QVariantList filled(const QVariantList& args, const QVariant& bad)
{
    // The explicit QVariant picks the recursive overload above; passing the list itself would call
    // this function again without end.
    return filled(QVariant(args), bad).toList();
}

// Runs commands over the demo catalogue and proves that a refused one wrote nothing, by comparing
// a digest of all table rows taken before and after it.
class CommandArguments : public ksmtest::CatalogueSessionTest
{
protected:
    CommandArguments() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before the session and the catalogue are used.
        if (HasFatalFailure())
            return;
        // The session state is filled in by hand: the logged-in user becomes its own super user
        // and carries both role flags.
        AuthData& a = SessionState::instance().authRef();
        a.super_user_name = a.username;
        a.role_flags = KSGUI::SuperUser | KSGUI::User;
        ASSERT_TRUE(exec(ksmtest::demoDataSql()));
        // The demo script may leave another role set; from here on the connection works as its
        // login role again.
        ASSERT_TRUE(exec(QStringLiteral("RESET ROLE")));
        // Built last, because the statement lists the tables that exist at this moment; a table
        // created later would not be part of the digest.
        mDigest = digestStatement();
    }

    void TearDown() override
    {
        // Roles belong to the whole server and not to one database, so they would outlive the
        // test's catalogue. The login role is taken back first, because the role in force decides
        // what may be dropped.
        exec(QStringLiteral("RESET ROLE"));
        for (const QString& role : mRoles)
            exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(sqlRoleName(role)));
        CatalogueSessionTest::TearDown();
    }

    // One statement that digests every row of every table of the catalogue.
    static QString digestStatement()
    {
        // The first query writes the second. For a table public.clients it yields a SELECT of the
        // text 'public.clients' joined to each row cast to text, and UNION ALL links these pieces.
        // The table name in front keeps equal rows of two tables apart, and the audit schema is
        // included so that a stray audit row counts as a write too.
        QSqlQuery q(getDataBase());
        EXPECT_TRUE(q.exec(QStringLiteral(
            "SELECT string_agg(format('SELECT %L || t::text FROM %I.%I t', n.nspname || '.' || c.relname, "
            "n.nspname, c.relname), ' UNION ALL ') FROM pg_class c JOIN pg_namespace n ON n.oid = "
            "c.relnamespace WHERE c.relkind IN ('r', 'p') AND n.nspname IN ('public', 'kestrova_audit')")));
        EXPECT_TRUE(q.first());
        // The rows are sorted before hashing, so their physical order does not matter, and
        // coalesce gives a digest even when there is no row at all, where string_agg returns NULL.
        return QStringLiteral(
                   "SELECT md5(coalesce(string_agg(r, E'\\n' ORDER BY r), '')) FROM (%1) AS rows(r)")
            .arg(q.value(0).toString());
    }

    QString digest() const { return scalar(mDigest).toString(); }

    // Runs the command; the text of the Critical refusal, or a note of what happened instead.
    static QString refusal(int command, const QVariantList& args)
    {
        // Critical has to be caught first, because the handler for std::exception after it would
        // take it as well. The two notes in angle brackets make a test fail with a message that
        // says what the command did instead of refusing.
        try {
            run(command, args);
        } catch (const Critical& e) {
            return QString::fromUtf8(e.what());
        } catch (const std::exception& e) {
            return QStringLiteral("<not a refusal: %1>").arg(QString::fromUtf8(e.what()));
        }
        return QStringLiteral("<accepted>");
    }

    // The process id keeps runs that share a server apart: process 4711 with the stem "nul" gets
    // ca4711nul. The name is noted before any role can exist, so TearDown drops it even if the
    // test stops halfway.
    QString roleName(const QString& stem)
    {
        const QString n = QStringLiteral("ca%1%2").arg(QCoreApplication::applicationPid()).arg(stem);
        mRoles << n;
        return n;
    }

    // The statement that computes the digest, not a digest value.
    QString mDigest;
    // Role names handed out by roleName(), dropped in TearDown whether or not the role was made.
    QStringList mRoles;
};

// Values that a loose conversion would turn into some key: 9999.5 would lose its fraction,
// 4294967296 is 2^32 and would wrap to 0 in 32 bits, true would become 1, a null 0, " 7" would
// become 7 and "1e3" 1000. The negative number and the plain word complete the list.
const QVariantList badKeys{9999.5,
                           4294967296.0,
                           -3,
                           true,
                           QStringLiteral("abc"),
                           QVariant::fromValue(nullptr),
                           QStringLiteral(" 7"),
                           QStringLiteral("1e3")};

} // namespace

// Each command with its arguments, the key under test at <slot> and the position a refusal names.
// Row commands of the management classes share one wiring: RowCommands.* covers them all.
TEST_F(CommandArguments, AKeyThatIsNoWholeNumberInRangeIsRefusedNamingItsPosition)
{
    // A filler row for the authorising commands, which take a list of rows beside the list of ids.
    const QVariantList row{QStringLiteral("x")};
    const struct
    {
        int command;
        QVariantList args;
        // Where the refusal must say the bad key is: the argument counted from 0 and, for a key
        // inside a list argument, its index in that list.
        const char* position;
    } cases[] = {
        {C::RemoveArchiveByRecordId, {slot}, "position 0"},
        {C::RemoveArchivesByGlobalRuleId, {slot}, "position 0"},
        {C::RemoveArchivesByPolicyId, {slot}, "position 0"},
        {C::CheckArchivesBeforeRemoving, {slot, QVariantList{1}}, "position 0"},
        {C::BuildRestoreChain, {slot}, "position 0"},
        {C::GetAvailableDestinationPools, {slot, 1}, "position 0"},
        {C::GetAvailableMetaDataPools, {slot}, "position 0"},
        {C::VerifyBackup, {slot}, "position 0"},
        {C::CopyBackup, {slot, QStringLiteral("Office pool")}, "position 0"},
        {C::GetRecordRepositoryProperties, {slot, QStringLiteral("filesystem")}, "position 0"},
        {C::GetModuleNameById, {slot}, "position 0"},
        {C::GetBackupTypeById, {slot}, "position 0"},
        {C::GetKsfdParameters, {slot}, "position 0"},
        {C::GetKsfdTargetName, {slot}, "position 0"},
        {C::GetAvailableModulesByClientId, {slot}, "position 0"},
        {C::GetAlgorithmNameById, {slot}, "position 0"},
        {C::DeleteFromMaintainers, {slot}, "position 0"},
        {C::DeleteFromAdministrators, {slot}, "position 0"},
        {C::AddPolicyAdministrator, {QStringLiteral("Nobody"), slot}, "position 1"},
        {C::DeletePolicyAdministrator, {slot}, "position 0"},
        {C::GetAvailableAdministratorsList, {slot}, "position 0"},
        {C::AuthoriseClient, {QVariantList{slot}, QVariantList{row}}, "position 0, item 0"},
        {C::ResetClientPassword, {slot}, "position 0"},
        {C::DeleteUnauthorisedClient, {slot}, "position 0"},
        {C::IsWinClient, {slot}, "position 0"},
        {C::AuthoriseMediaServer, {QVariantList{slot}, QVariantList{row}}, "position 0, item 0"},
        {C::GetClientRuleToAdd, {slot}, "position 0"},
        {C::AddGroupRule, {slot, QVariantList{}}, "position 0"},
        {C::UpdateGroupRule, {slot, QVariantList{}}, "position 0"},
        {C::DeleteGroupRule, {slot, false}, "position 0"},
        {C::ExecuteGroupRule, {slot}, "position 0"},
        {C::DeletePreparedResources, {false, QVariantList{slot}}, "position 1"},
        {C::AddClientToRoutMaintPlan, {slot, 1}, "position 0"},
        {C::AddClientToRoutMaintPlan, {1, slot}, "position 1"},
        {C::DeleteClientFromRoutMaintPlan, {slot}, "position 0"},
        {C::DeleteTaskByStatus, {slot}, "position 0"},
        {C::DeleteEITasksByStatus, {slot}, "position 0"},
        {C::DeleteSelectedEITasks, {1, slot}, "position 1"},
        {C::AddLogSettings, {slot, QVariantList{}}, "position 0"},
        {C::GetLogSettings, {0, slot}, "position 1"},
        {C::UpdateLogSettings, {slot, QVariantList{0}}, "position 0"},
        {C::DeleteLogSettings, {slot, QVariantList{1}, QVariantList{}}, "position 0"},
        {C::DeleteLogSettings, {2, QVariantList{slot}, QVariantList{}}, "position 1, item 0"},
        {C::AddPoolOperation, {slot, QVariantList{}}, "position 0"},
        {C::GetPoolOperation, {slot, 1}, "position 0"},
        {C::GetPoolOperation, {0, slot}, "position 1"},
        {C::UpdatePoolOperation, {slot, 1, QVariantList{}}, "position 0"},
        {C::DeletePoolOperation, {0, QVariantList{slot}}, "position 1, item 0"},
        {C::GetBlockDeviceStorage, {slot}, "position 0"},
        {C::UpdateBlockDeviceStorage, {slot, QStringLiteral("d"), 1}, "position 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(KSDbEnum::commandName(c.command).toStdString() + " " + c.position);
        // One digest for the whole inner loop is enough: if any of the eight bad keys led to a
        // write, the comparison after the loop shows it.
        const QString before = digest();
        for (const QVariant& bad : badKeys) {
            // The type name is part of the trace because the text alone is ambiguous; that of a
            // null is empty.
            SCOPED_TRACE(bad.toString().toStdString() + " (" + bad.typeName() + ")");
            const QString text = refusal(c.command, filled(c.args, bad));
            // The words on both sides pin the position exactly: "at position 0 is not" is not
            // found in a refusal that speaks of "position 0, item 0".
            EXPECT_TRUE(
                text.contains(QStringLiteral("at ") + QLatin1String(c.position) + QStringLiteral(" is not")))
                << text.toStdString();
        }
        EXPECT_EQ(digest(), before) << "a refused command wrote";
    }
}

// Keys inside the commands' value lists: the list item is named.
TEST_F(CommandArguments, KeysInsideValueListsAreRefusedNamingThem)
{
    const struct
    {
        int command;
        QVariantList args;
        // What the refusal calls the value. These commands name the kind of id, not a position in
        // the arguments.
        const char* named;
    } cases[] = {
        {C::DeleteChosenTasks, {QVariantList{QVariantList{slot, 1, 1}}}, "Task id"},
        {C::RestartTask, {QVariantList{QVariantList{slot}}}, "Task id"},
        {C::DeleteCartrige, {QVariantList{slot}}, "Cartridge id"},
        {C::DeleteUserMethodLink, {QVariantList{slot}}, "Link id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(KSDbEnum::commandName(c.command).toStdString());
        // Taken before the first bad key and compared after the last, so it covers all refusals of
        // this command.
        const QString before = digest();
        for (const QVariant& bad : badKeys) {
            SCOPED_TRACE(bad.toString().toStdString() + " (" + bad.typeName() + ")");
            // Only the slot is bad; in the first case the two numbers beside it are ordinary ones,
            // so the refusal has to come from the id.
            const QString text = refusal(c.command, filled(c.args, bad));
            EXPECT_TRUE(text.contains(QLatin1String(c.named) + QStringLiteral(" is not a number from")))
                << text.toStdString();
        }
        EXPECT_EQ(digest(), before) << "a refused command wrote";
    }
}

// A whole number sent as a real is that number wherever a whole number goes.
TEST_F(CommandArguments, AWholeNumberSentAsARealIsTaken)
{
    const int storage = scalar(QStringLiteral("SELECT min(id) FROM storage_block_devices")).toInt();
    // With no demo row, min(id) is NULL and toInt() gives 0, which would make the update below
    // pointless.
    ASSERT_GT(storage, 0);
    // Both the key and the last value go in as doubles.
    EXPECT_TRUE(
        run(C::UpdateBlockDeviceStorage, {double(storage), QStringLiteral("edited"), 1000000.0}).toBool());
    // Compared as text to catch a number that was formatted on its way: six significant digits,
    // the default of QString::number for a double, would turn 1000000 into 1e+06.
    EXPECT_EQ(
        scalar(
            QStringLiteral("SELECT parallel_workers FROM storage_block_devices WHERE id = %1").arg(storage))
            .toString(),
        QStringLiteral("1000000"));
}

// A NUL character would cut a password where it goes on as a C string: refused, nothing written,
// no role made.
TEST_F(CommandArguments, ANulCharacterInAPasswordOrTextIsRefused)
{
    // A QString carries the NUL and what follows it, but read as a C string this would end after
    // "Sx-first". That first part is also what the test looks for in the refusal.
    const QString cut = QStringLiteral("Sx-first") + QChar(0) + QStringLiteral("tail");
    // Registered for cleanup although no role should appear, so that a failure of this test does
    // not leave one on the server.
    const QString user = roleName(QStringLiteral("nul"));
    const QVariantList userValues{user,
                                  QStringLiteral("Nobody"),
                                  QStringLiteral("Full Name"),
                                  QStringLiteral("Street 1"),
                                  QStringLiteral("123"),
                                  QStringLiteral("Office 2"),
                                  user + QStringLiteral("@corp.test"),
                                  cut};
    // Starts from the stored settings so that the key password is the only bad value; its position
    // is looked up by name.
    QVariantList global = getGlobalConfiguration();
    global[getGlobalConfigurationParamsNames().indexOf(QStringLiteral("ks_key_hash"))] = cut;
    const struct
    {
        const char* what;
        int command;
        QVariantList args;
    } cases[] = {
        {"a new user's password", C::AddUser, userValues},
        {"a changed password", C::ChangeUserPassword, {QStringLiteral("kestrova"), cut}},
        {"the key password", C::UpdateGlobalConf, global},
        {"a text of a row", C::AddClientGroups, {QStringLiteral("group") + QChar(0), QStringLiteral("d")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = digest();
        const QString text = refusal(c.command, c.args);
        EXPECT_TRUE(text.contains(QLatin1String("NUL character"))) << text.toStdString();
        // The exception text is itself read as a C string and would stop at the NUL, so the check
        // looks for the part before it.
        EXPECT_FALSE(text.contains(QLatin1String("Sx-first"))) << "the password is shown";
        EXPECT_EQ(digest(), before) << "a refused command wrote";
    }
    // Asked separately because the digest covers only the tables of two schemas, and roles are not
    // among them.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = %1").arg(sqlQuoted(user)))
                  .toInt(),
              0);
}

// Each update, over a demo row, with a null at each position: either the command's own read shows
// the row again, or the update is refused and writes nothing (the catalogue's own NOT NULL
// included); a null the read refuses is named with its column.
TEST_F(CommandArguments, AnUpdateRefusesANullItsReadCannotShowBack)
{
    // A report reads its clients one by one after its row and takes them back as one list.
    const auto clientsAsList = [](QVariantList read) {
        // The clients are taken out before the next line shortens the list. A read of 16 values,
        // 14 of the report and 2 clients, becomes 15: the same 14 and one list of two.
        QVariantList clients = read.mid(14);
        read = read.mid(0, 14);
        read << QVariant(clients);
        return read;
    };
    // Each case pairs an update with the read of the same row; the row's own values, as read,
    // serve as the valid input in which one position at a time is set to null.
    const struct
    {
        int update;
        int get;
        const char* key; // the demo row's key
        // Turns what the read gives into what the update takes; left empty where the two have the
        // same shape.
        std::function<QVariantList(QVariantList)> toUpdate = nullptr;
        // The default of -1 matches no position, so such a case checks only the general rule.
        int namedAt = -1; // a position whose null is refused with `named`
        const char* named = nullptr;
    } cases[] = {
        {C::UpdateRobot, C::GetRobot, "SELECT min(changer_id) FROM medium_changers", nullptr, 0,
         "scsi_path of medium_changers cannot be empty: the row could not be read back"},
        {C::UpdateTapeDrive, C::GetTapeDrive, "SELECT min(lt_id) FROM library_tape_drives"},
        {C::UpdatePolicy, C::GetPolicy, "SELECT min(strategy_id) FROM backup_strategies"},
        {C::UpdateDisaterRecoveryPlan, C::GetDisaterRecoveryPlan,
         "SELECT min(id) FROM disaster_recovery_plan"},
        {C::UpdateRoutMaintPlan, C::GetRoutMaintPlan, "SELECT min(id) FROM routine_maintenance_plan"},
        {C::UpdateDynamicPoolGroup, C::GetDynamicPoolGroup, "SELECT min(id) FROM dynamic_pool_groups"},
        {C::UpdateLCStorage, C::GetLCStorage, "SELECT min(id) FROM storage_local_catalogs"},
        {C::UpdateClientDefinedStorage, C::GetClientDefinedStorage,
         "SELECT min(id) FROM client_defined_storages"},
        {C::UpdateCartrige, C::GetCartrige, "SELECT min(tc_id) FROM tape_cartriges"},
        {C::UpdateEISystem, C::GetEISystem, "SELECT min(id) FROM export_import_system_list"},
        {C::UpdateExportRule, C::GetExportRule, "SELECT min(id) FROM export_rules"},
        {C::UpdateImportRule, C::GetImportRule, "SELECT min(id) FROM import_rules"},
        {C::UpdateSecretStrorage, C::GetSecretStrorage, "SELECT min(id) FROM secret_storages"},
        {C::UpdateClientGroups, C::GetClientGroups, "SELECT max(id) FROM client_groups"},
        {C::UpdatePool, C::GetPool, "SELECT min(id) FROM pool_list"},
        {C::UpdateReport, C::GetReport, "SELECT min(id) FROM reports", clientsAsList, 1,
         "owner of reports cannot be empty: the row could not be read back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(KSDbEnum::commandName(c.update).toStdString());
        const QString key = scalar(QString::fromLatin1(c.key)).toString();
        QVariantList original;
        // A demo row that cannot be read fails its own case and the loop goes on with the next
        // command.
        try {
            original = run(c.get, {key}).toList();
            if (c.toUpdate)
                original = c.toUpdate(original);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the demo row does not read: " << e.what();
            continue;
        }
        // An empty read would let the loop below pass without trying a single null.
        ASSERT_FALSE(original.isEmpty());
        for (int i = 0; i < original.size(); ++i) {
            // A value that is already null would test nothing new, and a list is not a single
            // column value.
            if (original.at(i).isNull() || original.at(i).userType() == QMetaType::QVariantList)
                continue;
            SCOPED_TRACE("null at " + std::to_string(i));
            QVariantList values = original;
            values[i] = QVariant::fromValue(nullptr);
            const QString before = digest();
            // Stays empty when the update is taken. Any exception counts as a refusal here, since
            // the catalogue's NOT NULL error is as good an answer as the command's own.
            QString refused;
            try {
                run(c.update, {key, values});
            } catch (const std::exception& e) {
                refused = QString::fromUtf8(e.what());
            }
            // Also reached when the null was accepted: the empty text does not start with the
            // expected one, so the check fails then too.
            if (i == c.namedAt) {
                EXPECT_TRUE(refused.startsWith(QLatin1String(c.named))) << refused.toStdString();
            }
            // After a refusal the row is unchanged, so it needs no writing back before the next
            // position.
            if (!refused.isEmpty()) {
                EXPECT_EQ(digest(), before) << "a refused update wrote: " << refused.toStdString();
                continue;
            }
            // The null was taken, so the read must still be able to show the row.
            try {
                run(c.get, {key});
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the update took the null and the row no longer reads: " << e.what();
            }
            // Back to the demo row for the next position.
            try {
                run(c.update, {key, original});
            } catch (const std::exception& e) {
                // Fatal, unlike the failures above: the next positions would start from a changed
                // row and their results would mean nothing.
                FAIL() << "the demo row could not be written back: " << e.what();
            }
        }
    }
}
