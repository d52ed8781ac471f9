#pragma once
// The static tables of the permission model: which roles may run a server or catalogue command
// or see a table, which tables a maintainer or an administrator may change, and which tables and
// privileges each catalogue command needs. Built before main and never changed afterwards.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace KSGUI {

// The shared command number space: catalogue commands 0..252, Count, server commands 254..340.
constexpr int CatalogueCommandCount = 253;
constexpr int FirstServerCommand = 254;
constexpr int LastServerCommand = 340;
constexpr int ChangeUserPasswordCommand = 40;

// Privilege mask bits: table privileges, then sequence privileges.
enum PrivilegeFlag : unsigned char {
    SelectPrivilege = 0x01,
    InsertPrivilege = 0x02,
    UpdatePrivilege = 0x04,
    DeletePrivilege = 0x08,
    SequenceSelectPrivilege = 0x10,
    SequenceUpdatePrivilege = 0x20,
    SequenceUsagePrivilege = 0x40,
};
constexpr unsigned char OpenCommandMask = 255;

// One table of a role's table group.
struct TablePrivilege
{
    QString tableName;
    unsigned char privileges;
    QString sequenceSuffix; // appended to the table name: the sequence of its key column
};

// What a catalogue command needs: its privilege mask and the tables it reads or writes.
struct CommandPrivileges
{
    unsigned char privileges;
    QStringList tables;
};

extern const QMap<int, unsigned char> ServerCommandRoleTable;
extern const QMap<int, unsigned char> CommandRoleTable;
extern const QVector<TablePrivilege> MaintainerTableGroup;
extern const QVector<TablePrivilege> AdministratorTableGroup;
extern const QMap<int, CommandPrivileges> APICompatibleTable;
extern const QMap<QString, unsigned char> TableNameRoleTable;

// The command's tables, empty for a number without a row.
QStringList commandTables(int command);
// The command's privilege mask, 0 for a number without a row.
unsigned char commandPrivileges(int command);
// The first entry of the group for the table, or nullptr.
const TablePrivilege* findTablePrivilege(const QVector<TablePrivilege>& group, const QString& table);

} // namespace KSGUI
