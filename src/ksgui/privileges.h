#pragma once
// GRANT and REVOKE of the catalogue privileges that belong to a manager role, the LOGIN
// attribute of a catalogue role and the audit schema test. Every statement runs on the session's
// main catalogue connection, inside whatever transaction the caller holds.
#include <QString>
#include <QStringList>

namespace KSGUI {

enum PrivilegeAction : int {
    GrantPrivileges = 1,
    RevokePrivileges = 2, // and every other value but 1
};

enum PrivilegeKind : int {
    TablePrivileges = 1,
    SequencePrivileges = 2,
};

// The privilege words of a mask for tables or sequences, e.g. "SELECT, INSERT " (the last comma
// removed, its blank kept). Another kind throws std::runtime_error "DB instance is incorrect".
QString privilegeList(int kind, unsigned char mask);

bool manageSchemaPrivileges(int action, const QString& schema, unsigned char mask, const QString& user);
bool manageDefaultPrivileges(int action, unsigned char mask, const QString& user, const QString& schema);
bool manageAllInSchema(int action, unsigned char mask, const QString& user, bool withGrantOption,
                       const QString& schema);
// The per-table statements of the maintainers' (2) or administrators' (4) table group; another
// type throws std::runtime_error "Wrong user type was passed".
bool manageTableGroupPrivileges(int userType, int action, const QString& user);
// The statements of one user type (KSGUI::UserRoleFlag value). A grant answers as the callers
// expect it; a revoke answers false whenever one of its statements failed, so that a removed
// role is never reported clean while it keeps rights.
bool manageUserPrivileges(int userType, int action, unsigned char mask, const QString& user);
// The manager roles (KSGUI::UserRoleFlag) the role lists give `user`, User always among them.
unsigned char catalogueRoleFlags(const QString& user);
// A table holding a stored secret, or copies of secrets (the audit log), is read column by
// column: `user` gets SELECT on its other columns and on the secrets whose editor `roles` may
// run, never the table as a whole otherwise. The key password's hash, which shares a column with
// every setting, is kept from every role by a row policy, which the table owner's session makes.
bool limitSecretColumns(const QString& user, unsigned char roles);
// LOGIN for flag 1, NOLOGIN otherwise; a failure throws KSGUI::DBException.
void setUserLoginAllowed(const QString& user, int flag);
QString auditSchemaName();
// Throws KSGUI::DBException when the catalogue cannot be asked.
bool schemaExists(const QString& schema);

// A role name as an SQL identifier: between double quotes, inner double quotes doubled; a NUL is
// refused with KSGUI::Critical.
QString sqlRoleName(const QString& user);
// The catalogue keeps 63 bytes of a name and silently cuts the rest, so two long names would
// share one role: a longer name is refused with KSGUI::Critical.
void checkIdentifierLength(const QString& name);
// A schema, table or sequence name: written bare when it is a plain lower-case name, quoted
// like a role name otherwise.
QString sqlObjectName(const QString& name);

// The statement texts, apart from running them.
namespace PrivilegeText {
QString verb(int action);
QString direction(int action);
QString onSchema(int action, const QString& schema, unsigned char mask, const QString& user);
QString defaultOnTables(int action, unsigned char mask, const QString& user, const QString& schema);
QString defaultOnSequences(int action, unsigned char mask, const QString& user, const QString& schema);
QString allSequences(int action, unsigned char mask, const QString& user, bool withGrantOption,
                     const QString& schema);
QString allTables(int action, unsigned char mask, const QString& user, bool withGrantOption,
                  const QString& schema);
// "%1 %2 ON %3 %4 \"%5\"" for one table or sequence, with a ready privilege list.
QString onObject(int action, const QString& privileges, const QString& object, const QString& user);
// Supervisors change everything in public but the supervisors list.
QString revokeSupervisorsChanges(const QString& user);
// CREATE on the public schema, where supervisors make the prepared-resources list.
QString createInPublic(int action, const QString& user);
QString login(const QString& user, int flag);
QString tableColumns(const QString& schema, const QString& table);
// `object` is a table's name as SQL text, its schema first.
QString revokeSelect(const QString& object, const QString& user);
QString grantSelect(const QString& object, const QStringList& columns, const QString& user,
                    bool withGrantOption);
QString extensionTables();
QString ownedSequences(const QString& table);
QString schemaExists(const QString& schema);
} // namespace PrivilegeText

} // namespace KSGUI
