#include "clientgroupsmanagement.h"

#include "clients.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const char* const sourceFile = "ksgui/clientgroups";

} // namespace

ClientGroupsManagement::ClientGroupsManagement()
    : DBDataManagementAbstract(getClientGroupsTableName(), QStringLiteral("id"),
                               {QStringLiteral("name"), QStringLiteral("shared"), QStringLiteral("clustered"),
                                QStringLiteral("color_bg"), QStringLiteral("color_fn"),
                                QStringLiteral("launch_attempts_limit"), QStringLiteral("description")},
                               {})
{
}

int ClientGroupsManagement::create(const QVariantList& values)
{
    if (!select(values, 1).isEmpty())
        throwDBException(
            QObject::tr("A client group with this name exists already. Please change client's group name."),
            QString(), QString());
    return DBDataManagementAbstract::create(values);
}

void ClientGroupsManagement::remove(const QString& key, bool flag)
{
    bool ok = false;
    const qulonglong id = key.toULongLong(&ok);
    if (!ok || id < 2)
        throw Assert(assertText(QString(), QStringLiteral("key > 1"), sourceFile, __LINE__));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE group_id='%3'")
                        .arg(getClientsKeyColumn(), getClientsTableName())
                        .arg(id)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(getClientsTableName()),
                         query.lastError().text(), query.lastQuery());
    if (query.first())
        throwDBException(QObject::tr("Can't delete client's group with clients"), QString(), QString());
    DBDataManagementAbstract::remove(QString::number(id), flag);
}

void ClientGroupsManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList,
        [](const QString& column) { return column == QLatin1String("launch_attempts_limit"); },
        [](const QString& column) {
            return column == QLatin1String("description") || column.contains(QLatin1String("color_"));
        },
        sourceFile);
}

} // namespace KSGUI
