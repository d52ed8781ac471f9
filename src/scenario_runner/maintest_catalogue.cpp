// The command-name table, the key look-up and the catalogue reset of the test mode.
#include "customsqlquery.h"
#include "dberrors.h"
#include "ksdbenum.h"
#include "ksrequesttoserverenum.h"
#include "maintest.h"
#include "privileges.h"
#include "scenariolog.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

using Db = KSDbEnum;
using Serv = KSRequestToServerEnum;

// The table's primary-key column; empty when the relation is a view, whose rows belong to a
// table of its own that the reset clears.
QString keyColumn(const QString& table, bool viewAllowed)
{
    // Asks information_schema for the column, so the callers need only the table name. For a key
    // of several columns the first row returned decides.
    QSqlQuery query(KSGUI::getDataBase());
    const QString text =
        QStringLiteral(
            "SELECT k.column_name FROM information_schema.table_constraints t JOIN "
            "information_schema.key_column_usage k USING(constraint_name,table_schema,table_name) "
            "WHERE t.constraint_type='PRIMARY KEY' AND t.table_schema='public' AND t.table_name=%1")
            .arg(KSGUI::sqlQuoted(table));
    if (query.exec(text) && query.first())
        return query.value(0).toString();
    // resetDB allows views and skips them on the empty answer; getLastIdByTableName does not,
    // since its MAX needs a column.
    if (viewAllowed) {
        QSqlQuery view(KSGUI::getDataBase());
        if (view.exec(QStringLiteral("SELECT 1 FROM information_schema.views WHERE table_schema='public' AND "
                                     "table_name=%1")
                          .arg(KSGUI::sqlQuoted(table))) &&
            view.first())
            return QString();
    }
    // Reached when the relation has no primary key and is not an accepted view, and also when the
    // look-ups themselves fail. It leaves as a std::runtime_error, whereas failures in run go
    // through KSGUI::throwDBException.
    throw std::runtime_error(QStringLiteral("SELECT column_name FROM %1").arg(table).toStdString());
}

// Runs one statement of the reset; a failure leaves through KSGUI::DBException.
void run(QSqlQuery& query, const QString& text, const QString& extraMessage)
{
    // The error and the statement are read at once, because the next exec on the same query
    // replaces both.
    if (!query.exec(text))
        KSGUI::throwDBException(extraMessage, query.lastError().text(), query.lastQuery());
}

} // namespace

// Maps the function names of the test lists to command numbers from two enums, Db and Serv. The
// plain int does not show which enum it came from. The map is built on the first call and shared
// by later ones.
const QMap<QString, int>& MainTest::commandNames()
{
    // The keys are matched letter for letter, so spellings such as addCartrige or
    // addDisaterRecoveryPlan must stay as they are: a changed key would no longer be found by the
    // lists and scenarios that use it.
    static const QMap<QString, int> table{
        {QStringLiteral("createUrgentBackup"), Serv::MSG_CREATE_URGENT_BACKUP},
        {QStringLiteral("verifyBackup"), Db::VerifyBackup},
        {QStringLiteral("copyBackup"), Db::CopyBackup},
        {QStringLiteral("moveBackup"), Serv::MSG_MOVE_ARCHIVE},
        {QStringLiteral("removeArchiveByRecordId"), Db::RemoveArchiveByRecordId},
        {QStringLiteral("addGlobalRule"), Db::AddRule},
        {QStringLiteral("getRule"), Db::GetRule},
        {QStringLiteral("updateGlobalRule"), Db::UpdateRule},
        {QStringLiteral("executeRule"), Serv::MSG_EXEC_GLOBAL_SCHEDULE},
        {QStringLiteral("deleteGlobalRuleById"), Db::RemoveRule},
        {QStringLiteral("createPolicy"), Db::AddPolicy},
        {QStringLiteral("getPolicy"), Db::GetPolicy},
        {QStringLiteral("updatePolicyValues"), Db::UpdatePolicy},
        {QStringLiteral("createPolicyRule"), Db::AddPolicyRule},
        {QStringLiteral("getPolicyRule"), Db::GetPolicyRule},
        {QStringLiteral("deletePolicyRule"), Db::RemovePolicyRule},
        {QStringLiteral("deletePolicy"), Db::RemovePolicy},
        {QStringLiteral("getGlobalConfiguration"), Db::GetGlobalConf},
        {QStringLiteral("updateGlobalConfiguration"), Db::UpdateGlobalConf},
        {QStringLiteral("addRemoteReplics"), Db::AddRemoteReplics},
        {QStringLiteral("getRemoteReplics"), Db::GetRemoteReplics},
        {QStringLiteral("updateRemoteReplics"), Db::UpdateRemoteReplics},
        {QStringLiteral("executeRemoteReplics"), Serv::MSG_EXEC_REMOTE_REPLICATION},
        {QStringLiteral("deleteRemoteReplics"), Db::RemoveRemoteReplics},
        {QStringLiteral("addDisaterRecoveryPlan"), Db::AddDisaterRecoveryPlan},
        {QStringLiteral("getDisaterRecoveryPlan"), Db::GetDisaterRecoveryPlan},
        {QStringLiteral("updateDisaterRecoveryPlan"), Db::UpdateDisaterRecoveryPlan},
        {QStringLiteral("checkDisaterRecoveryPlan"), Serv::CHECK_DRP_RECORD_STATUS},
        {QStringLiteral("deleteDisaterRecoveryPlan"), Db::RemoveDisaterRecoveryPlan},
        {QStringLiteral("addCheckDisRecPlan"), Db::AddCheckDisRecPlan},
        {QStringLiteral("getCheckDisRecPlan"), Db::GetCheckDisaterRecPlan},
        {QStringLiteral("updateCheckDisRecPlan"), Db::UpdateCheckDisRecPlan},
        {QStringLiteral("deleteCheckDisRecPlan"), Db::RemoveCheckDisRecPlan},
        {QStringLiteral("addPool"), Db::AddPool},
        {QStringLiteral("getPool"), Db::GetPool},
        {QStringLiteral("updatePool"), Db::UpdatePool},
        {QStringLiteral("deletePool"), Db::RemovePool},
        {QStringLiteral("addDynamicPoolGroup"), Db::AddDynamicPoolGroup},
        {QStringLiteral("getDynamicPoolGroup"), Db::GetDynamicPoolGroup},
        {QStringLiteral("updateDynamicPoolGroup"), Db::UpdateDynamicPoolGroup},
        {QStringLiteral("deleteDynamicPoolGroup"), Db::DeleteDynamicPoolGroup},
        {QStringLiteral("addPoolInDynamicGroup"), Db::AddPoolInDynamicGroup},
        {QStringLiteral("getPoolInDynamicGroup"), Db::GetPoolInDynamicGroup},
        {QStringLiteral("updatePoolInDynamicGroup"), Db::UpdatePoolInDynamicGroup},
        {QStringLiteral("deletePoolInDynamicGroup"), Db::DeletePoolInDynamicGroup},
        {QStringLiteral("addLCStorage"), Db::AddLCStorage},
        {QStringLiteral("getLCStorage"), Db::GetLCStorage},
        {QStringLiteral("updateLCStorage"), Db::UpdateLCStorage},
        {QStringLiteral("deleteLCStorage"), Db::DeleteLCStorage},
        {QStringLiteral("addCloudStorage"), Db::AddCloudStorage},
        {QStringLiteral("getCloudStorage"), Db::GetCloudStorage},
        {QStringLiteral("deleteCloudStorage"), Db::RemoveCloudStorage},
        {QStringLiteral("addTapeLibrary"), Db::AddTapeLibrary},
        {QStringLiteral("getTapeLibrary"), Db::GetTapeLibrary},
        {QStringLiteral("deleteTapeLibrary"), Serv::MSG_DELETE_TAPE_LIBRARY},
        {QStringLiteral("getRobot"), Db::GetRobot},
        {QStringLiteral("addTapeDrive"), Db::AddTapeDrive},
        {QStringLiteral("getTapeDrive"), Db::GetTapeDrive},
        {QStringLiteral("deleteTapeDrive"), Db::DeleteTapeDrive},
        {QStringLiteral("getSlot"), Db::GetSlot},
        {QStringLiteral("addCartrige"), Db::AddCartrige},
        {QStringLiteral("getCartrige"), Db::GetCartrige},
        {QStringLiteral("updateCartrige"), Db::UpdateCartrige},
        {QStringLiteral("deleteCartrige"), Db::DeleteCartrige},
        {QStringLiteral("addClientBandwidth"), Db::AddClientBandwidth},
        {QStringLiteral("getClientBandwidth"), Db::GetClientBandwidth},
        {QStringLiteral("updateClientBandwidth"), Db::UpdateClientBandwidth},
        {QStringLiteral("deleteClientBandwidth"), Db::DeleteClientBandwidth},
        {QStringLiteral("addClient"), Db::AddClient},
        {QStringLiteral("getClientSettings"), Db::GetClientSettings},
        {QStringLiteral("updateClientSettings"), Db::UpdateClientSettings},
        {QStringLiteral("authoriseClient"), Db::AuthoriseClient},
        {QStringLiteral("resetClientPassword"), Db::ResetClientPassword},
        {QStringLiteral("deleteClient"), Db::DeleteClient},
        {QStringLiteral("addClientGroups"), Db::AddClientGroups},
        {QStringLiteral("getClientGroups"), Db::GetClientGroups},
        {QStringLiteral("updateClientGroups"), Db::UpdateClientGroups},
        {QStringLiteral("deleteClientGroups"), Db::DeleteClientGroups},
        {QStringLiteral("addUser"), Db::AddUser},
        {QStringLiteral("getUser"), Db::GetUser},
        {QStringLiteral("updateUser"), Db::UpdateUser},
        {QStringLiteral("deleteUser"), Db::DeleteUser},
        {QStringLiteral("addUsersGroups"), Db::AddUsersGroups},
        {QStringLiteral("getUsersGroups"), Db::GetUsersGroups},
        {QStringLiteral("updateUsersGroups"), Db::UpdateUsersGroups},
        {QStringLiteral("deleteUsersGroups"), Db::DeleteUsersGroups},
        {QStringLiteral("addMediaServer"), Db::AddMediaServer},
        {QStringLiteral("getMediaServer"), Db::GetMediaServer},
        {QStringLiteral("updateMediaServer"), Db::UpdateMediaServer},
        {QStringLiteral("deleteMediaServer"), Db::DeleteMediaServer},
        {QStringLiteral("authoriseMediaServer"), Db::AuthoriseMediaServer},
        {QStringLiteral("deleteUnauthorisedMediaServer"), Db::DeleteUnauthorisedMediaServer},
        {QStringLiteral("addReport"), Db::AddReport},
        {QStringLiteral("getReport"), Db::GetReport},
        {QStringLiteral("updateReport"), Db::UpdateReport},
        {QStringLiteral("deleteReport"), Db::DeleteReport},
        {QStringLiteral("deleteTaskByStatusId"), Db::DeleteTaskByStatus},
        {QStringLiteral("addEISystem"), Db::AddEISystem},
        {QStringLiteral("getEISystem"), Db::GetEISystem},
        {QStringLiteral("updateEISystem"), Db::UpdateEISystem},
        {QStringLiteral("removeEISystem"), Db::RemoveEISystem},
        {QStringLiteral("addExportRule"), Db::AddExportRule},
        {QStringLiteral("getExportRule"), Db::GetExportRule},
        {QStringLiteral("updateExportRule"), Db::UpdateExportRule},
        {QStringLiteral("removeExportRule"), Db::RemoveExportRule},
        {QStringLiteral("addImportRule"), Db::AddImportRule},
        {QStringLiteral("getImportRule"), Db::GetImportRule},
        {QStringLiteral("updateImportRule"), Db::UpdateImportRule},
        {QStringLiteral("removeImportRule"), Db::RemoveImportRule},
    };
    return table;
}

// The look-up is exact, upper and lower case included. A miss is no exception, so a caller has to
// compare the result with unknownCommand before using it as a command.
int MainTest::getCommand(const QString& name)
{
    // An unknown name must not fall to 0: that number deletes a backup.
    const auto it = commandNames().constFind(name);
    if (it == commandNames().constEnd()) {
        qCWarning(lcScenario).noquote() << QStringLiteral("Unknown test-function name: %1").arg(name);
        return unknownCommand;
    }
    return it.value();
}

// The number is the largest key that survives, as resetDB deletes rows with a key above it. For
// user_groups the 4 keeps keys up to 4 and deletes 5 onwards; a 0 deletes all rows with a positive
// key.
const QList<QPair<QString, int>>& MainTest::resetBaselines()
{
    // The order sets the first round of deletes; a table that is still referenced is tried again
    // later, so it need not be perfect. The name users is also compared in resetDB, where the role
    // query hangs on it.
    static const QList<QPair<QString, int>> baselines{
        {QStringLiteral("global_schedule"), 0},
        {QStringLiteral("repository"), 0},
        {QStringLiteral("backup_strategies"), 0},
        {QStringLiteral("remote_replication"), 0},
        {QStringLiteral("disaster_recovery_plan"), 0},
        {QStringLiteral("routine_maintenance_plan"), 0},
        {QStringLiteral("disaster_recovery_plan_clients_autocheck_settings"), 0},
        {QStringLiteral("dynamic_pool_groups"), 0},
        {QStringLiteral("storage_local_catalogs"), 1},
        {QStringLiteral("s3_clouds"), 0},
        {QStringLiteral("library_slots"), 0},
        {QStringLiteral("tape_cartriges"), 0},
        {QStringLiteral("library_tape_drives"), 0},
        {QStringLiteral("medium_changers"), 0},
        {QStringLiteral("tape_libraries"), 0},
        {QStringLiteral("client_bandwidth"), 0},
        {QStringLiteral("administrators"), 0},
        {QStringLiteral("maintainers"), 0},
        {QStringLiteral("supervisors"), 0},
        {QStringLiteral("client_groups"), 1},
        {QStringLiteral("report_objects"), 0},
        {QStringLiteral("reports"), 0},
        {QStringLiteral("clients"), 2},
        {QStringLiteral("unauthorised_clients"), 0},
        {QStringLiteral("users"), 1},
        {QStringLiteral("user_groups"), 4},
        {QStringLiteral("media_servers"), 1},
        {QStringLiteral("unauthorised_media_servers"), 0},
        {QStringLiteral("pool_list"), 1},
    };
    return baselines;
}

// Returns the largest key in the table, or 0 when it has no rows. A failed query throws, so 0 does
// not stand for an error.
unsigned int MainTest::getLastIdByTableName(const QString& table)
{
    // With false a view is refused by an exception, so the key is not empty because of a view.
    const QString key = keyColumn(table, false);
    QSqlQuery query(KSGUI::getDataBase());
    if (!query.exec(QStringLiteral("SELECT MAX(%1) FROM %2")
                        .arg(KSGUI::sqlObjectName(key), KSGUI::sqlObjectName(table))) ||
        !query.first())
        throw std::runtime_error(QStringLiteral("SELECT MAX FROM %1").arg(table).toStdString());
    // MAX over an empty table still gives one row, holding NULL, which toUInt turns into 0.
    return query.value(0).toUInt();
}

// Works in four stages: collect the delete statements and the roles to drop, delete in rounds
// until no table waits, drop the roles, commit. It reports failure by exception and otherwise
// returns true.
bool MainTest::resetDB()
{
    // One transaction: a reset that fails half-way leaves the catalogue as it was.
    QSqlDatabase db = KSGUI::getDataBase();
    KSGUI::CustomSqlQuery query(&db);
    // Opened before the first look-up, so the role query, the deletes and the role drops all
    // belong to the same transaction.
    query.transactionOrThrow();

    // The statement is kept as text because it may run in several rounds; the table name serves
    // the error messages.
    struct Step
    {
        QString table;
        QString statement;
    };
    QList<Step> steps;
    QStringList roles;
    for (const auto& [table, baseline] : resetBaselines()) {
        const QString key = keyColumn(table, true);
        // A view adds no delete of its own.
        if (key.isEmpty())
            continue;
        // Gives a condition such as key>2 for the baseline 2. The same text serves the delete and,
        // with u. in front, the role query, so both speak of the same users rows.
        const QString above = QStringLiteral("%1>%2").arg(KSGUI::sqlObjectName(key)).arg(baseline);
        // Has to come before the deletes, since the query joins the roles with users rows that the
        // reset removes. The test for an empty set also prevents an IN () without elements, which
        // PostgreSQL rejects.
        if (table == QLatin1String("users") && !createdRoles.isEmpty()) {
            // The roles this run created go with their users; every other role stays, the
            // session's own and superusers included.
            QStringList names;
            for (const QString& role : createdRoles)
                names << KSGUI::sqlQuoted(role);
            // The join leaves out noted roles that no longer exist, whose DROP ROLE would fail.
            // The two-argument arg fills both places in one pass, so a percent sign in a role name
            // is not taken for a place mark.
            run(query,
                QStringLiteral("SELECT u.username FROM users u JOIN pg_roles r ON r.rolname=u.username WHERE "
                               "u.%1 AND NOT r.rolsuper AND u.username<>current_user AND u.username IN (%2)")
                    .arg(above, names.join(QLatin1Char(','))),
                QStringLiteral("SELECT username FROM users"));
            // Read out completely here, because the same query object runs the savepoints and
            // deletes below.
            while (query.next())
                roles << query.value(0).toString();
        }
        steps.append(
            {table, QStringLiteral("DELETE FROM %1 WHERE %2").arg(KSGUI::sqlObjectName(table), above)});
    }

    // A row still referenced by a row that a later table loses (a client in a scenario's client
    // group) makes its delete wait for the next round; a round that deletes nothing ends the reset.
    while (!steps.isEmpty()) {
        // Say A is referenced by rows of C, and the steps are A, B, C. Round one deletes B and C
        // and leaves A waiting; 1 is not 3, so round two runs with A alone, succeeds, and the loop
        // ends.
        QList<Step> waiting;
        QString error, statement, table;
        for (const Step& step : steps) {
            // PostgreSQL refuses further statements in a transaction after an error until it is
            // rolled back to a savepoint. With one savepoint per delete, a refused delete costs
            // only itself and the earlier ones stay.
            run(query, QStringLiteral("SAVEPOINT reset_step"), QStringLiteral("SAVEPOINT reset_step"));
            if (query.exec(step.statement)) {
                run(query, QStringLiteral("RELEASE SAVEPOINT reset_step"),
                    QStringLiteral("RELEASE SAVEPOINT"));
                continue;
            }
            // 23503 is PostgreSQL's code for a foreign key violation, the one error that another
            // round can cure. Any other error ends the reset here.
            if (query.lastError().nativeErrorCode() != QLatin1String("23503"))
                KSGUI::throwDBException(QStringLiteral("DELETE data FROM %1").arg(step.table),
                                        query.lastError().text(), step.statement);
            // Keeps the first refusal of the round for the exception below. It must be read before
            // the rollback, which runs on the same query and replaces lastError.
            if (waiting.isEmpty()) {
                error = query.lastError().text();
                statement = step.statement;
                table = step.table;
            }
            // Makes the transaction usable again. The savepoint itself survives this, and the next
            // SAVEPOINT of the same name simply hides it until the commit.
            run(query, QStringLiteral("ROLLBACK TO SAVEPOINT reset_step"),
                QStringLiteral("ROLLBACK TO SAVEPOINT"));
            waiting.append(step);
        }
        // As many waiting as tried means that nothing was deleted, as with two tables whose rows
        // refer to each other, and another round would end the same way. This also bounds the
        // loop: a round either shortens the list or throws.
        if (waiting.size() == steps.size())
            KSGUI::throwDBException(QStringLiteral("DELETE data FROM %1").arg(table), error, statement);
        steps = waiting;
    }

    // Comes after the deletes, when the users rows of these roles are gone. PostgreSQL treats both
    // statements as part of the transaction, so a failure at a later role undoes the earlier drops
    // as well.
    for (const QString& role : roles) {
        // DROP ROLE fails while the role owns objects or holds privileges, so these go first. The
        // statement uses the name prepared by sqlRoleName, the message the plain one.
        run(query, QStringLiteral("DROP OWNED BY %1").arg(KSGUI::sqlRoleName(role)),
            QStringLiteral("DROP OWNED BY %1").arg(role));
        run(query, QStringLiteral("DROP ROLE %1").arg(KSGUI::sqlRoleName(role)),
            QStringLiteral("DROP ROLE %1").arg(role));
    }
    query.commitOrThrow();
    // Forgotten only after the commit: if the reset throws earlier, the roles are still noted and
    // a later reset can drop them. Noted roles that the query did not select stay in the set.
    for (const QString& role : roles)
        createdRoles.remove(role);
    return true;
}
