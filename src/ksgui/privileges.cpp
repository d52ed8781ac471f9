/*
 * Builds and runs the GRANT, REVOKE and ALTER statements that give a catalogue role its manager
 * rights or take them back. On the main path manageUserPrivileges calls manageRolePrivileges,
 * which picks the statements for the user type; the PrivilegeText functions write their text and
 * run executes them, logging a failure instead of throwing. limitSecretColumns has to come last,
 * because the grants before it may cover whole tables that hold secrets: it revokes SELECT there
 * and gives back the readable columns. One mask byte travels through all of this and carries table
 * and sequence privileges together.
 */
#include "privileges.h"

#include "cataloguelog.h"
#include "dberrors.h"
#include "exceptions.h"
#include "permissions.h"
#include "privilegetable.h"
#include "rolechecks.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QObject>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace KSGUI {

namespace {

const QString publicSchema = QStringLiteral("public");
// The masks serve tables and sequences alike, since privilegeList picks out the bits of the kind
// it is asked for. 0x7f without 0x6e leaves 0x11, the two SELECT bits, so a revoke limited by the
// second mask takes the right to change data and leaves the right to read it.
constexpr unsigned char grantAllMask = 0x7f;
constexpr unsigned char revokeMask = 0x6e; // everything but the two SELECT bits
constexpr unsigned char schemaUsageMask = 0x40;

// Reports failure by its result, so callers decide whether to stop or go on. Inside an open
// transaction PostgreSQL refuses further statements after a failed one until a rollback, so steps
// that still run after a failure can then fail as well.
bool run(const QString& statement)
{
    QSqlQuery query(getDataBase());
    if (query.exec(statement))
        return true;
    qCDebug(lcCatalogue).noquote() << "Privileges statement failed:" << statement << query.lastError().text();
    return false;
}

QString optionText(bool withGrantOption)
{
    // The leading blank lets grantSelect append this text straight after the role name. Where a
    // template already has a blank before it, the extra one does no harm in SQL.
    return withGrantOption ? QStringLiteral(" WITH GRANT OPTION") : QString();
}

// The first column of a statement's rows; false when the catalogue cannot be asked.
bool firstColumn(const QString& statement, QStringList& values)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(statement)) {
        qCDebug(lcCatalogue).noquote()
            << "Privileges query failed:" << query.lastQuery() << query.lastError().text();
        return false;
    }
    // Rows are added to what the list already holds, so callers pass an empty one. A result
    // without rows still answers true, which keeps "nothing found" apart from "could not ask".
    while (query.next())
        values << query.value(0).toString();
    return true;
}

// The sequences owned by a column of the table; false when the catalogue cannot be asked.
bool ownedSequences(const QString& table, QStringList& sequences)
{
    return firstColumn(PrivilegeText::ownedSequences(table), sequences);
}

// The module extension tables of the public schema, which administrators change as well.
bool manageExtensionTables(int action, const QString& user)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(PrivilegeText::extensionTables())) {
        qCDebug(lcCatalogue).noquote()
            << "Privileges query failed:" << query.lastQuery() << query.lastError().text();
        return false;
    }
    // The names are read completely before the first GRANT or REVOKE runs, so the list is settled
    // when the changes begin.
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    // A revoke here leaves SELECT on the extension tables and their sequences; only the rights to
    // change them go.
    const unsigned char mask = action == GrantPrivileges ? grantAllMask : revokeMask;
    for (const QString& table : tables) {
        // The first failing statement ends the work. What ran before it is not undone here; that
        // is up to the caller's transaction.
        if (!run(PrivilegeText::onObject(action, privilegeList(TablePrivileges, mask), sqlObjectName(table),
                                         user)))
            return false;
        QStringList sequences;
        if (!ownedSequences(table, sequences))
            return false;
        // A table without a sequence of its own has nothing more to change; the tables after it
        // still get their statements.
        for (const QString& sequence : sequences) {
            if (!run(PrivilegeText::onObject(action, privilegeList(SequencePrivileges, mask),
                                             sqlObjectName(sequence), user)))
                return false;
        }
    }
    return true;
}

// The stored secrets and the command whose editor shows or writes each: a role reads the column
// only when it may run that command. No command: no page shows the secret, so only the super
// user reads it.
constexpr int noEditor = -1;
struct SecretColumn
{
    const char* table;
    const char* column;
    int editCommand;
};

// A table may have several rows, which columnLimits merges into one entry. Each name must exist in
// the catalogue as written here, because readsAnyColumn asks PostgreSQL about the column by name
// and an unknown one makes that query fail.
const SecretColumn secretColumns[] = {
    {"s3_clouds", "secret_key_access", 142}, // UpdateCloudStorage
    {"s3_clouds", "proxy_password", 142},
    {"ldap_configuration", "password", 191},    // ConnectMsAdServer
    {"secret_methods", "token", 241},           // UpdateSecretMethod: the super user's alone
    {"client_defined_storages", "method", 160}, // UpdateClientDefinedStorage: a cloud's keys
    {"clients", "hash", noEditor},              // the password reset clears it unread
};

// The audit log keeps whole copies of the rows it records, the key password's hash among them;
// its page reads only these columns (the statement carries no secret: secrets travel as the
// statement's parameters).
const char* const auditLogColumns[] = {"id",
                                       "schema_name",
                                       "table_name",
                                       "user_name",
                                       "inet_client_addr",
                                       "inet_server_addr",
                                       "action_tstamp",
                                       "action",
                                       "query"};

// One table read column by column: the columns a role may not read, or else those it may.
struct ColumnLimit
{
    QString schema;
    QString table;
    // Used for the tables with stored secrets: a column not named here stays readable, so a new
    // secret column needs its own row in secretColumns.
    QStringList hidden;
    // Used for the audit log, where the rule is reversed: when this list is not empty, a column
    // missing from it is hidden, so one added to the table later stays unread until it is listed.
    QStringList shown;
    // Whether the columns given back may be passed on to others. The revoke in limitSecretColumns
    // takes the grant option too, so it has to be restored with the grant.
    bool withGrantOption;

    // The schema is always written, so the statement does not depend on the session's search path.
    QString object() const { return sqlObjectName(schema) + QLatin1Char('.') + sqlObjectName(table); }
};

// Turns a set of role flags into one entry per table. A secret is hidden unless the roles may run
// the command that edits it; a table whose secrets are all allowed keeps an empty hidden list,
// which limitSecretColumns skips.
QList<ColumnLimit> columnLimits(unsigned char roles)
{
    QList<ColumnLimit> limits;
    for (const SecretColumn& secret : secretColumns) {
        const QString table = QLatin1String(secret.table);
        // Rows of the same table must end up in one entry. With two entries for s3_clouds, the
        // second pass would hide proxy_password but grant the remaining columns, secret_key_access
        // among them, and so undo the first pass.
        auto it = std::find_if(limits.begin(), limits.end(),
                               [&table](const ColumnLimit& l) { return l.table == table; });
        if (it == limits.end())
            it = limits.insert(limits.end(), {publicSchema, table, {}, {}, (roles & Supervisor) != 0});
        // The test for noEditor comes first, so -1 is never looked up as a command number.
        if (secret.editCommand == noEditor || !checkPermissionsForRoles(roles, secret.editCommand, QString()))
            it->hidden << QLatin1String(secret.column);
    }
    ColumnLimit audit{auditSchemaName(), QStringLiteral("logged_actions"), {}, {}, (roles & Auditor) != 0};
    for (const char* column : auditLogColumns)
        audit.shown << QLatin1String(column);
    limits << audit;
    return limits;
}

// The columns of a table in their order; none when the catalogue lacks the table.
bool tableColumns(const ColumnLimit& limit, QStringList& columns)
{
    return firstColumn(PrivilegeText::tableColumns(limit.schema, limit.table), columns);
}

// Whether `user` may read one of `columns` of the table, by any grant. The table is found by its
// key: a session without the use of its schema (a supervisor's, for the audit log) cannot look
// its name up.
bool readsAnyColumn(const QString& user, const ColumnLimit& limit, const QStringList& columns, bool& reads)
{
    // The list must not be empty, since PostgreSQL cannot tell the type of a bare ARRAY[].
    // limitSecretColumns skips a table with nothing to hide before it calls this.
    QStringList literals;
    for (const QString& column : columns)
        literals << sqlQuoted(column);
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT bool_or(has_column_privilege(%1, c.oid, a, 'SELECT')) FROM pg_class "
                           "c JOIN pg_namespace n ON n.oid = c.relnamespace, unnest(ARRAY[%2]) AS a "
                           "WHERE n.nspname = %3 AND c.relname = %4")
                .arg(sqlQuoted(user), literals.join(QStringLiteral(", ")), sqlQuoted(limit.schema),
                     sqlQuoted(limit.table))) ||
        !query.first()) {
        qCDebug(lcCatalogue).noquote()
            << "Privileges query failed:" << query.lastQuery() << query.lastError().text();
        return false;
    }
    // bool_or over no rows gives one row holding NULL, which toBool turns into false. A table the
    // catalogue lacks therefore counts as not readable, not as an error.
    reads = query.value(0).toBool();
    return true;
}

// The key password's hash shares the value column of the global configuration with every
// setting, so a row policy keeps its row from every role but the table's owner, the super user,
// who alone edits it. Only the owner sets a table's policies: another session leaves them as the
// owner's session made them.
bool hideKeyHashRow()
{
    // One query gathers all that is needed: whether the session has the owner's rights, whether
    // row security is on and whether the policy exists. to_regclass gives NULL for a missing table
    // where a cast would raise an error, so the result then simply has no rows.
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral(
            "SELECT pg_has_role(c.relowner, 'USAGE'), c.relrowsecurity, EXISTS (SELECT 1 FROM pg_policy p "
            "WHERE p.polrelid = c.oid AND p.polname = 'key_hash_hidden') FROM pg_class c WHERE c.oid = "
            "to_regclass('public.global_configuration')"))) {
        qCDebug(lcCatalogue).noquote()
            << "Privileges query failed:" << query.lastQuery() << query.lastError().text();
        return false;
    }
    // A missing table and a session without the owner's rights both count as success, because
    // there is nothing this session could do.
    if (!query.first() || !query.value(0).toBool())
        return true;
    const bool enabled = query.value(1).toBool();
    const bool made = query.value(2).toBool();
    // The policy has to exist before row security is switched on: with row security on and no
    // policy, PostgreSQL shows other roles no rows at all. If CREATE POLICY fails, the && leaves
    // the table as it was. Having no command named, the policy also covers writes, so those roles
    // cannot insert the hash row or change another row into it. Parts already in place are
    // skipped, which makes repeated calls harmless.
    return (made || run(QStringLiteral("CREATE POLICY key_hash_hidden ON global_configuration "
                                       "USING (param <> 'ks_key_hash')"))) &&
           (enabled || run(QStringLiteral("ALTER TABLE global_configuration ENABLE ROW LEVEL SECURITY")));
}

} // namespace

// Asks each role list in turn and joins the answers, so one user can carry several flags: a
// supervisor who is also an auditor gets User, Supervisor and Auditor. A DBException thrown by a
// check passes through to the caller; manageUserPrivileges catches it.
unsigned char catalogueRoleFlags(const QString& user)
{
    unsigned char roles = User;
    if (checkSupervisor(user))
        roles |= Supervisor;
    if (checkAdministrator(user, QString()).first > 0)
        roles |= Administrator;
    if (checkMaintainer(user, QString()).first > 0)
        roles |= Maintainer;
    if (checkAuditor(user))
        roles |= Auditor;
    return roles;
}

// For each limited table it works out the hidden columns, checks whether the user can read one of
// them, and only then replaces the user's SELECT with one on the remaining columns. Once that has
// worked, a repeated call with the same roles finds nothing readable and changes nothing.
bool limitSecretColumns(const QString& user, unsigned char roles)
{
    // Collects the outcome over all tables. A failure makes the final answer false but does not
    // stop the loop, so the remaining tables are still limited.
    bool done = hideKeyHashRow();
    for (const ColumnLimit& limit : columnLimits(roles)) {
        QStringList columns;
        if (!tableColumns(limit, columns)) {
            done = false;
            continue;
        }
        // Both kinds of limit end in one list here. For an audit log with the listed columns plus
        // one more, that extra column is what gets hidden.
        QStringList hidden = limit.hidden;
        if (!limit.shown.isEmpty())
            for (const QString& column : qAsConst(columns))
                if (!limit.shown.contains(column))
                    hidden << column;
        // The table's grants stand where every column in it is the role's to read.
        if (columns.isEmpty() || hidden.isEmpty())
            continue;
        bool reads = false;
        if (!readsAnyColumn(user, limit, hidden, reads)) {
            done = false;
            continue;
        }
        // Nothing to take: a revoke would cascade to what the user passed on for no gain.
        if (!reads)
            continue;
        // What stays in the list is what the user may read. With columns a, b and c and b hidden,
        // the whole-table SELECT is revoked and SELECT (a, c) granted. Revoking b alone would not
        // help, since in PostgreSQL a grant on the whole table outweighs a revoke on one column.
        for (const QString& column : qAsConst(hidden))
            columns.removeAll(column);
        // The revoke takes the whole-table SELECT and every column's, with the grant option and
        // what was passed on with it; the grant gives the readable columns back.
        done = run(PrivilegeText::revokeSelect(limit.object(), user)) && done;
        // With every column hidden the revoke is all that is needed, and a grant with an empty
        // column list would be a syntax error. In both assignments run stands before "&& done", so
        // the statement is executed even after an earlier failure.
        if (!columns.isEmpty())
            done =
                run(PrivilegeText::grantSelect(limit.object(), columns, user, limit.withGrantOption)) && done;
    }
    return done;
}

// The length is checked before the quotes are doubled, because the catalogue stores the name
// without that doubling. For example, a"b is three characters in the catalogue and becomes "a""b"
// in the statement.
QString sqlRoleName(const QString& user)
{
    if (user.contains(QChar(0)))
        throw Critical(QObject::tr("A role name cannot hold a NUL character"));
    checkIdentifierLength(user);
    QString escaped = user;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void checkIdentifierLength(const QString& name)
{
    // The limit counts bytes, not characters: 32 letters of two bytes each make 64 and are
    // refused, while 63 ASCII letters pass.
    constexpr int maxBytes = 63;
    if (name.toUtf8().size() > maxBytes)
        throw Critical(QObject::tr("The name \"%1...\" is too long: the catalogue allows at most %2 bytes "
                                   "(UTF-8) in a user name")
                           .arg(name.left(32))
                           .arg(maxBytes));
}

// Takes one name at a time. A dotted "schema.table" does not match the pattern and would be quoted
// as a single name, so the two parts are converted separately and joined afterwards, as
// ColumnLimit::object does. Names with capitals need the quotes, because PostgreSQL folds bare
// names to lower case.
QString sqlObjectName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (plain.match(name).hasMatch())
        return name;
    return sqlRoleName(name);
}

// Bits of the other kind are ignored, which lets callers pass the same mask for a table and its
// sequence. A mask with no bit of the asked kind gives an empty text, and PostgreSQL rejects a
// GRANT or REVOKE without privileges, so at least one bit is required.
QString privilegeList(int kind, unsigned char mask)
{
    QString text;
    if (kind == TablePrivileges) {
        if (mask & SelectPrivilege)
            text += QStringLiteral("SELECT, ");
        if (mask & InsertPrivilege)
            text += QStringLiteral("INSERT, ");
        if (mask & UpdatePrivilege)
            text += QStringLiteral("UPDATE, ");
        if (mask & DeletePrivilege)
            text += QStringLiteral("DELETE, ");
    } else if (kind == SequencePrivileges) {
        if (mask & SequenceSelectPrivilege)
            text += QStringLiteral("SELECT, ");
        if (mask & SequenceUpdatePrivilege)
            text += QStringLiteral("UPDATE, ");
        if (mask & SequenceUsagePrivilege)
            text += QStringLiteral("USAGE, ");
    } else {
        throw std::runtime_error("DB instance is incorrect");
    }
    // Each word brings its own comma and blank, so only the last comma has to go; the blank left
    // behind is harmless in the statement.
    const int comma = text.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        text.remove(comma, 1);
    return text;
}

namespace PrivilegeText {

// Treats each action but GrantPrivileges as a revoke, exactly as direction does. The two have to
// agree, or a statement could pair GRANT with FROM.
QString verb(int action)
{
    return action == GrantPrivileges ? QStringLiteral("GRANT") : QStringLiteral("REVOKE");
}

QString direction(int action)
{
    return action == GrantPrivileges ? QStringLiteral("TO") : QStringLiteral("FROM");
}

QString onSchema(int action, const QString& schema, unsigned char mask, const QString& user)
{
    // Schemas have no word list of their own and borrow the one for sequences. Of those words only
    // USAGE is valid for a schema, so the mask must not carry the other sequence bits. The
    // several-argument form of arg fills all places in one pass, so a "%1" inside a role name
    // stays as it is.
    return QStringLiteral("%1 %2 ON SCHEMA %3 %4 %5")
        .arg(verb(action), privilegeList(SequencePrivileges, mask), sqlObjectName(schema), direction(action),
             sqlRoleName(user));
}

// Default privileges affect only tables created later, and, with no FOR ROLE given, only those
// created by the role that runs the statement. Existing tables need allTables or onObject.
QString defaultOnTables(int action, unsigned char mask, const QString& user, const QString& schema)
{
    return QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 %2 %3 ON TABLES %4 %5")
        .arg(sqlObjectName(schema), verb(action), privilegeList(TablePrivileges, mask), direction(action),
             sqlRoleName(user));
}

QString defaultOnSequences(int action, unsigned char mask, const QString& user, const QString& schema)
{
    return QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 %2 %3 ON SEQUENCES %4 %5")
        .arg(sqlObjectName(schema), verb(action), privilegeList(SequencePrivileges, mask), direction(action),
             sqlRoleName(user));
}

// Reaches the sequences that exist when it runs; later ones depend on defaultOnSequences. The
// grant option is valid only in a GRANT, so a revoke must pass false.
QString allSequences(int action, unsigned char mask, const QString& user, bool withGrantOption,
                     const QString& schema)
{
    return QStringLiteral("%1 %2 ON ALL SEQUENCES IN SCHEMA %3 %4 %5 %6")
        .arg(verb(action), privilegeList(SequencePrivileges, mask), sqlObjectName(schema), direction(action),
             sqlRoleName(user), optionText(withGrantOption));
}

// The same rules as for allSequences hold here. The grant covers whole tables, those with stored
// secrets included, which is why limitSecretColumns has to run after it.
QString allTables(int action, unsigned char mask, const QString& user, bool withGrantOption,
                  const QString& schema)
{
    return QStringLiteral("%1 %2 ON ALL TABLES IN SCHEMA %3 %4 %5 %6")
        .arg(verb(action), privilegeList(TablePrivileges, mask), sqlObjectName(schema), direction(action),
             sqlRoleName(user), optionText(withGrantOption));
}

// The privileges and the object go into the text unchanged, so the caller prepares them with
// privilegeList and sqlObjectName; only the role name is quoted here.
QString onObject(int action, const QString& privileges, const QString& object, const QString& user)
{
    return QStringLiteral("%1 %2 ON %3 %4 %5")
        .arg(verb(action), privileges, object, direction(action), sqlRoleName(user));
}

QString revokeSupervisorsChanges(const QString& user)
{
    return QStringLiteral("REVOKE INSERT, UPDATE, DELETE ON supervisors FROM %1").arg(sqlRoleName(user));
}

QString createInPublic(int action, const QString& user)
{
    return QStringLiteral("%1 CREATE ON SCHEMA public %2 %3")
        .arg(verb(action), direction(action), sqlRoleName(user));
}

// PostgreSQL checks this attribute when a connection is made, so NOLOGIN keeps out new sessions
// and does not end open ones.
QString login(const QString& user, int flag)
{
    return QStringLiteral("ALTER USER %1 WITH %2")
        .arg(sqlRoleName(user), flag == 1 ? QStringLiteral("LOGIN") : QStringLiteral("NOLOGIN"));
}

QString tableColumns(const QString& schema, const QString& table)
{
    // Reads pg_attribute because the information_schema views list only what the session itself
    // has rights to. Numbers above zero leave out the system columns, and attisdropped leaves out
    // removed columns, whose entries stay in the catalogue.
    return QStringLiteral(
               "SELECT a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN "
               "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = %1 AND c.relname = %2 AND "
               "a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum")
        .arg(sqlQuoted(schema), sqlQuoted(table));
}

QString revokeSelect(const QString& object, const QString& user)
{
    // Without CASCADE PostgreSQL refuses the revoke when the user has passed the right on to
    // others.
    return QStringLiteral("REVOKE SELECT ON %1 FROM %2 CASCADE").arg(object, sqlRoleName(user));
}

// The columns must not be empty, and the object must already be SQL text. For columns id and name
// of public.clients and a role r without the grant option, the result is GRANT SELECT (id, name)
// ON public.clients TO "r".
QString grantSelect(const QString& object, const QStringList& columns, const QString& user,
                    bool withGrantOption)
{
    QStringList names;
    for (const QString& column : columns)
        names << sqlObjectName(column);
    return QStringLiteral("GRANT SELECT (%1) ON %2 TO %3%4")
        .arg(names.join(QStringLiteral(", ")), object, sqlRoleName(user), optionText(withGrantOption));
}

QString extensionTables()
{
    // These endings are compared with real table names, so their spelling has to stay exactly as
    // the tables have it.
    static const QStringList suffixes = {
        QStringLiteral("_rule_extentions"),         QStringLiteral("_task_extentions"),
        QStringLiteral("_strategy_extentions"),     QStringLiteral("_remote_replication_extentions"),
        QStringLiteral("_repository_extentions"),   QStringLiteral("_apply_replica_extentions"),
        QStringLiteral("_restore_task_extentions"),
    };
    // Joining the endings closes one pattern and opens the next. The brackets around the OR chain
    // keep the schema condition in force for all of them.
    return QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema='public' AND "
                          "(table_name like '%") +
           suffixes.join(QStringLiteral("' OR table_name like '%")) +
           QStringLiteral("') ORDER BY table_name");
}

QString ownedSequences(const QString& table)
{
    // pg_depend records which column a sequence belongs to. Matching both the table's id and the
    // column number keeps only sequences tied to a column; one that is merely used in a default,
    // without being owned, is not found.
    return QStringLiteral(
               "SELECT s.relname as sequence_name FROM pg_class s JOIN pg_depend d ON d.objid = s.oid "
               "JOIN pg_class t ON d.objid = s.oid AND d.refobjid = t.oid JOIN pg_attribute a ON "
               "(d.refobjid, d.refobjsubid) = (a.attrelid, a.attnum) JOIN pg_namespace n ON n.oid = "
               "s.relnamespace  WHERE s.relkind = 'S' AND n.nspname = 'public' AND t.relname=%1")
        .arg(sqlQuoted(table));
}

QString schemaExists(const QString& schema)
{
    return QStringLiteral(
               "SELECT EXISTS (SELECT schema_name FROM information_schema.schemata WHERE schema_name = %1)")
        .arg(sqlQuoted(schema));
}

} // namespace PrivilegeText

bool manageSchemaPrivileges(int action, const QString& schema, unsigned char mask, const QString& user)
{
    return run(PrivilegeText::onSchema(action, schema, mask, user));
}

// Tables come first, and if that statement fails the one for sequences is not tried.
bool manageDefaultPrivileges(int action, unsigned char mask, const QString& user, const QString& schema)
{
    if (!run(PrivilegeText::defaultOnTables(action, mask, user, schema)))
        return false;
    return run(PrivilegeText::defaultOnSequences(action, mask, user, schema));
}

bool manageAllInSchema(int action, unsigned char mask, const QString& user, bool withGrantOption,
                       const QString& schema)
{
    if (!run(PrivilegeText::allSequences(action, mask, user, withGrantOption, schema)))
        return false;
    return run(PrivilegeText::allTables(action, mask, user, withGrantOption, schema));
}

// Works through a fixed table list, changing each entry's sequence and then the table itself, and
// stops at the first failure. Administrators continue with the extension tables, which are looked
// up in the catalogue because their names are not fixed.
bool manageTableGroupPrivileges(int userType, int action, const QString& user)
{
    const QVector<TablePrivilege>* group = nullptr;
    if (userType == Maintainer)
        group = &MaintainerTableGroup;
    else if (userType == Administrator)
        group = &AdministratorTableGroup;
    else
        throw std::runtime_error("Wrong user type was passed");

    for (const TablePrivilege& entry : *group) {
        // A grant uses the entry's own mask, while a revoke drops both SELECT bits from it, so the
        // role can still read these tables afterwards.
        const unsigned char mask = action == GrantPrivileges
                                       ? entry.privileges
                                       : static_cast<unsigned char>(entry.privileges & revokeMask);
        // The sequence name is put together from the table name and the entry's suffix and must
        // exist under exactly that name, since a failure here ends the loop before the table's own
        // statement.
        if (!run(PrivilegeText::onObject(action, privilegeList(SequencePrivileges, mask),
                                         sqlObjectName(entry.tableName + entry.sequenceSuffix), user)))
            return false;
        if (!run(PrivilegeText::onObject(action, privilegeList(TablePrivileges, mask),
                                         sqlObjectName(entry.tableName), user)))
            return false;
    }
    if (userType == Maintainer)
        return true;
    return manageExtensionTables(action, user);
}

namespace {

bool manageRolePrivileges(int userType, int action, unsigned char mask, const QString& user)
{
    const QString audit = auditSchemaName();
    if (action == GrantPrivileges) {
        switch (userType) {
        case Auditor: {
            // Auditors read the journal and may let others read it; changing it stays the super
            // user's, as the permission check has it. Each step runs whatever the one before it
            // answered.
            const unsigned char readOnly = mask & (SelectPrivilege | SequenceSelectPrivilege);
            // Rights on the journal's tables are of little use without USAGE on their schema,
            // because names in it cannot be looked up otherwise.
            const bool usage = manageSchemaPrivileges(action, audit, schemaUsageMask, user);
            const bool defaults = manageDefaultPrivileges(action, readOnly, user, audit);
            const bool existing = manageAllInSchema(action, readOnly, user, true, audit);
            return usage && defaults && existing;
        }
        case Maintainer:
            // The result is not passed on: for this type, as for administrators and plain users, a
            // grant answers true and a failed statement shows only in the debug log.
            manageTableGroupPrivileges(Maintainer, action, user);
            return true;
        case Administrator:
            manageDefaultPrivileges(action, mask, user, publicSchema);
            manageTableGroupPrivileges(Administrator, action, user);
            return true;
        default:
            manageDefaultPrivileges(action, mask, user, publicSchema);
            // Covers plain users and supervisors; only supervisors receive the right to pass their
            // privileges on.
            manageAllInSchema(action, mask, user, userType == Supervisor, publicSchema);
            if (userType == Supervisor) {
                // Has to follow the grant on all tables, which includes the supervisors list; in
                // the opposite order that grant would give the rights back.
                const bool revoked = run(PrivilegeText::revokeSupervisorsChanges(user));
                // Since PostgreSQL 15 only the schema's owner creates in public by default.
                const bool create = run(PrivilegeText::createInPublic(action, user));
                return revoked && create;
            }
            return true;
        }
    }
    if (action == RevokePrivileges) {
        // Where a type needs several steps, each result is stored first and combined at the end,
        // so a failed step does not keep the next from being tried.
        switch (userType) {
        case Auditor: {
            const bool defaults = manageDefaultPrivileges(action, mask, user, audit);
            const bool usage = manageSchemaPrivileges(action, audit, schemaUsageMask, user);
            return defaults && usage;
        }
        case Maintainer:
            return manageTableGroupPrivileges(Maintainer, action, user);
        case Administrator: {
            const bool group = manageTableGroupPrivileges(Administrator, action, user);
            const bool defaults = manageDefaultPrivileges(action, mask, user, publicSchema);
            return group && defaults;
        }
        default: {
            const bool existing = manageAllInSchema(action, mask, user, false, publicSchema);
            const bool defaults = manageDefaultPrivileges(action, mask, user, publicSchema);
            // For a type other than Supervisor the left side is already true, so no statement
            // about CREATE is run.
            const bool create = userType != Supervisor || run(PrivilegeText::createInPublic(action, user));
            return existing && defaults && create;
        }
        }
    }
    // Reached only with an action that is neither grant nor revoke, which manageUserPrivileges has
    // already turned away.
    return false;
}

} // namespace

bool manageUserPrivileges(int userType, int action, unsigned char mask, const QString& user)
{
    if (action != GrantPrivileges && action != RevokePrivileges)
        return false;
    const bool done = manageRolePrivileges(userType, action, mask, user);
    // What the role gave may include whole tables that hold secrets, or copies of them: the
    // user's roles after this change decide which of their columns it reads.
    unsigned char roles = User;
    // If the roles cannot be read, it is unknown which secrets the user may see, so the answer is
    // false even when the statements before succeeded.
    try {
        roles = catalogueRoleFlags(user);
    } catch (const DBException& e) {
        qCDebug(lcCatalogue).noquote() << "Privileges: the role lists cannot be read:" << e.what();
        return false;
    }
    // The role lists may not show the change in progress, so the type is added or removed by hand.
    // Revoking Supervisor from a user with User, Supervisor and Auditor leaves User and Auditor,
    // and the columns are limited for those two.
    roles = action == GrantPrivileges ? static_cast<unsigned char>(roles | userType)
                                      : static_cast<unsigned char>(roles & ~userType);
    const bool limited = limitSecretColumns(user, static_cast<unsigned char>(roles | User));
    return done && limited;
}

void setUserLoginAllowed(const QString& user, int flag)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(PrivilegeText::login(user, flag)))
        throwDBException(QObject::tr("Can't manage access to DB for %1").arg(user), QString(), QString());
}

QString auditSchemaName()
{
    return QStringLiteral("kestrova_audit");
}

bool schemaExists(const QString& schema)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(PrivilegeText::schemaExists(schema)) || !query.first())
        throwDBException(QObject::tr("Can't check the presence of schema %1").arg(schema), QString(),
                         QString());
    // PostgreSQL names the result column of SELECT EXISTS "exists", and the value is fetched by
    // that name.
    return query.value(QStringLiteral("exists")).toBool();
}

} // namespace KSGUI
