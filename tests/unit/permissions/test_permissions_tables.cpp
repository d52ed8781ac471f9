// The permission tables and the server command catalogue, entry by entry, against the separate
// transcriptions in data/: two transcriptions that must agree catch a slip in either. A row with a
// last field "kept: ..." is one the manager adds to the system's own tables, with its reason; one
// with "changed: ..." holds another value than the system's, which the note gives with the reason.
#include "ksrequesttoserverenum.h"
#include "privilegetable.h"
#include "session.h"
#include "tsv.h"

#include <QMetaEnum>
#include <QSet>

#include <gtest/gtest.h>

using namespace KSGUI;

namespace {

bool kept(const QStringList& row)
{
    return row.last().startsWith(QLatin1String("kept: "));
}

bool changed(const QStringList& row)
{
    return row.last().startsWith(QLatin1String("changed: "));
}

} // namespace

TEST(PermissionTables, CommandPrivilegesMatchTranscription)
{
    const QVector<QStringList> rows = readTsv(QStringLiteral("command_privileges.tsv"));
    ASSERT_EQ(rows.size(), 254);
    ASSERT_EQ(APICompatibleTable.size(), 254);
    for (const QStringList& row : rows) {
        const int command = row.at(0).toInt();
        SCOPED_TRACE(row.join(QLatin1Char(' ')).toStdString());
        ASSERT_TRUE(APICompatibleTable.contains(command));
        EXPECT_EQ(APICompatibleTable.value(command).privileges, row.at(2).toInt());
        EXPECT_EQ(APICompatibleTable.value(command).tables, row.at(3).split(QLatin1Char(',')));
        EXPECT_EQ(commandTables(command), row.at(3).split(QLatin1Char(',')));
        EXPECT_EQ(commandPrivileges(command), row.at(2).toInt());
    }
    EXPECT_EQ(APICompatibleTable.firstKey(), 0);
    EXPECT_EQ(APICompatibleTable.lastKey(), 253);
    EXPECT_TRUE(commandTables(254).isEmpty());
    EXPECT_EQ(commandPrivileges(-1), 0);
}

TEST(PermissionTables, CommandRolesMatchTranscription)
{
    const QVector<QStringList> rows = readTsv(QStringLiteral("command_roles.tsv"));
    int server = 0, catalogue = 0, keptRows = 0, changedRows = 0;
    for (const QStringList& row : rows) {
        SCOPED_TRACE(row.join(QLatin1Char(' ')).toStdString());
        const QMap<int, unsigned char>& table =
            row.at(0) == QLatin1String("server") ? ServerCommandRoleTable : CommandRoleTable;
        (kept(row) ? keptRows : row.at(0) == QLatin1String("server") ? server : catalogue)++;
        changedRows += changed(row) ? 1 : 0;
        ASSERT_TRUE(table.contains(row.at(1).toInt()));
        EXPECT_EQ(table.value(row.at(1).toInt()), row.at(3).toInt());
    }
    EXPECT_EQ(server, 5);
    EXPECT_EQ(catalogue, 62);
    EXPECT_EQ(keptRows, 6);
    EXPECT_EQ(changedRows, 11);
    EXPECT_EQ(ServerCommandRoleTable.size(), server);
    EXPECT_EQ(CommandRoleTable.size(), catalogue + keptRows);
}

TEST(PermissionTables, TableRolesMatchTranscription)
{
    const QVector<QStringList> rows = readTsv(QStringLiteral("table_roles.tsv"));
    ASSERT_EQ(rows.size(), 34);
    EXPECT_EQ(TableNameRoleTable.size(), 34);
    for (const QStringList& row : rows) {
        SCOPED_TRACE(row.join(QLatin1Char(' ')).toStdString());
        ASSERT_TRUE(TableNameRoleTable.contains(row.at(0)));
        EXPECT_EQ(TableNameRoleTable.value(row.at(0)), row.at(1).toInt());
    }
    // Every row lets the super user see the table.
    for (unsigned char mask : TableNameRoleTable)
        EXPECT_TRUE(mask & SuperUser);
}

TEST(PermissionTables, TableGroupsMatchTranscriptionInOrder)
{
    const QVector<QStringList> rows = readTsv(QStringLiteral("table_groups.tsv"));
    QVector<QStringList> maintainer, administrator;
    int keptRows = 0;
    for (const QStringList& row : rows) {
        (row.at(0) == QLatin1String("maintainer") ? maintainer : administrator) << row;
        keptRows += kept(row) ? 1 : 0;
    }
    const struct
    {
        const QVector<TablePrivilege>& group;
        const QVector<QStringList>& expected;
    } groups[] = {{MaintainerTableGroup, maintainer}, {AdministratorTableGroup, administrator}};
    EXPECT_EQ(maintainer.size(), 20);
    EXPECT_EQ(administrator.size(), 24);
    EXPECT_EQ(keptRows, 0);
    for (const auto& g : groups) {
        ASSERT_EQ(g.group.size(), g.expected.size());
        QSet<QString> names;
        for (int i = 0; i < g.group.size(); ++i) {
            const QStringList& row = g.expected.at(i);
            SCOPED_TRACE(row.join(QLatin1Char(' ')).toStdString());
            EXPECT_EQ(row.at(1).toInt(), i + 1);
            EXPECT_EQ(g.group.at(i).tableName, row.at(2));
            EXPECT_EQ(g.group.at(i).privileges, row.at(3).toInt());
            EXPECT_EQ(g.group.at(i).sequenceSuffix, row.at(4));
            names.insert(g.group.at(i).tableName);
        }
        EXPECT_EQ(names.size(), g.group.size()) << "table names are unique within a group";
    }
    for (const char* table : {"users", "supervisors", "maintainers", "administrators", "auditors"}) {
        EXPECT_EQ(findTablePrivilege(MaintainerTableGroup, QLatin1String(table)), nullptr);
        EXPECT_EQ(findTablePrivilege(AdministratorTableGroup, QLatin1String(table)), nullptr);
    }
}

TEST(PermissionTables, ServerCommandsMatchTranscription)
{
    const QVector<QStringList> rows = readTsv(QStringLiteral("server_commands.tsv"));
    ASSERT_EQ(rows.size(), 85);
    const QMetaEnum meta = QMetaEnum::fromType<KSRequestToServerEnum::Command>();
    QSet<int> listed;
    for (const QStringList& row : rows) {
        SCOPED_TRACE(row.join(QLatin1Char(' ')).toStdString());
        const int command = row.at(0).toInt();
        listed.insert(command);
        EXPECT_EQ(QString::fromLatin1(meta.valueToKey(command)), row.at(1));
        EXPECT_EQ(KSRequestToServerEnum::commandName(command), row.at(1));
        const QString wire = row.at(2).mid(1, row.at(2).size() - 2);
        EXPECT_EQ(KSRequestToServerEnum::getCommandString(command), wire);
        EXPECT_EQ(
            KSRequestToServerEnum::commandStringHandler(command)({QStringLiteral("ignored")}).toString(),
            wire);
    }
    // 313 and 314 complete the range as placeholders without a wire string.
    for (int command = KSRequestToServerEnum::MSG_LS; command < KSRequestToServerEnum::Count; ++command) {
        if (listed.contains(command))
            continue;
        EXPECT_TRUE(command == 313 || command == 314) << command;
        EXPECT_TRUE(KSRequestToServerEnum::getCommandString(command).isEmpty());
        EXPECT_FALSE(KSRequestToServerEnum::commandName(command).isEmpty());
    }
    EXPECT_EQ(int(KSRequestToServerEnum::Count), 341);
    EXPECT_EQ(KSRequestToServerEnum::MSG_LS, 254);
}

TEST(PermissionTables, OutOfRangeServerNumbersGiveNothing)
{
    for (int command : {-1, 0, 253, 341, 100000}) {
        EXPECT_TRUE(KSRequestToServerEnum::getCommandString(command).isEmpty()) << command;
        EXPECT_FALSE(KSRequestToServerEnum::commandStringHandler(command)({}).isValid()) << command;
        EXPECT_TRUE(KSRequestToServerEnum::commandName(command).isEmpty()) << command;
    }
}
