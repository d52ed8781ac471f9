#include "usergroups.h"

#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"
#include "statements.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {
const QString groupsTable = QStringLiteral("user_groups");
const QStringList groupColumns{QStringLiteral("groupname"), QStringLiteral("color_bg"),
                               QStringLiteral("color_fn"), QStringLiteral("description")};
} // namespace

UserGroupsManagement::UserGroupsManagement()
    : DBDataManagementAbstract(groupsTable, QStringLiteral("id"), groupColumns, {})
{
}

void UserGroupsManagement::remove(const QString& key, bool flag)
{
    KSGUI_CHECK(key.toUInt() > 4, QString(), QStringLiteral("key > 4"));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE group_id=%3")
                        .arg(QStringLiteral("username"), QStringLiteral("users"), sqlQuoted(key))))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(QStringLiteral("users")),
                         query.lastError().text(), query.lastQuery());
    if (query.next())
        throwDBException(QObject::tr("Can't delete user group with users"), QString(), QString());
    DBDataManagementAbstract::remove(key, flag);
}

void UserGroupsManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(values, groupColumns, {QStringLiteral("groupname")});
}

QString getUserGroupsTableName()
{
    return groupsTable;
}

} // namespace KSGUI
