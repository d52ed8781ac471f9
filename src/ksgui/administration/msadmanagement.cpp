#include "msadmanagement.h"

#include "cataloguelog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"
#include "statements.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QString configurationTable = QStringLiteral("ldap_configuration");
const QString domainTypesTable = QStringLiteral("domain_types");
const QString groupsTable = QStringLiteral("ldap_groups");
const QString mappingTable = QStringLiteral("ldap_groups_mapping");
const QString rolesTable = QStringLiteral("roles");

const QStringList configurationColumns{QStringLiteral("domain_type"),
                                       QStringLiteral("domain"),
                                       QStringLiteral("login"),
                                       QStringLiteral("password"),
                                       QStringLiteral("protocol"),
                                       QStringLiteral("address"),
                                       QStringLiteral("port"),
                                       QStringLiteral("client_cert"),
                                       QStringLiteral("root_cert"),
                                       QStringLiteral("user_search_base"),
                                       QStringLiteral("group_search_base")};
constexpr int passwordPosition = 3;

QStringList names(const QString& text, const QString& table)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), QString(), QString());
    QStringList out;
    while (query.next())
        out << query.value(0).toString();
    return out;
}

} // namespace

QVariantList getDomainControllers()
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT id, name FROM %1").arg(domainTypesTable)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(domainTypesTable), query.lastError().text(),
                         query.lastQuery());
    QVariantList ids;
    QVariantList typeNames;
    while (query.next()) {
        ids << query.value(0);
        typeNames << query.value(1);
    }
    return {QVariant(ids), QVariant(typeNames)};
}

QVariantMap getLDAPConfiguration()
{
    QSqlQuery query(getDataBase());
    // Every column the page shows; the bind password is not read: no page shows it, and the
    // supervisor and the auditor may read this row too.
    if (!query.exec(
            QStringLiteral("SELECT %1.domain, %1.login, %1.protocol, %1.address, %1.port, %1.client_cert, "
                           "%1.root_cert, %1.user_search_base, %1.group_search_base, %2.name FROM %1 "
                           "INNER JOIN %2 ON %1.domain_type = %2.id")
                .arg(configurationTable, domainTypesTable)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(configurationTable), query.lastError().text(),
                         query.lastQuery());
    QVariantMap map;
    if (!query.next())
        return map;
    auto text = [&](const char* column) { return query.value(QLatin1String(column)).toString(); };
    map.insert(QStringLiteral("domain_type"), text("name"));
    map.insert(QStringLiteral("bind_user"), text("domain") + QLatin1Char('\\') + text("login"));
    for (const char* column :
         {"protocol", "address", "port", "client_cert", "root_cert", "user_search_base", "group_search_base"})
        map.insert(QLatin1String(column), text(column));
    return map;
}

bool connectMsAdServer(const QVariantList& values, const ServerRequest& ask)
{
    KSGUI_CHECK(values.size() == configurationColumns.size(),
                QStringLiteral("Add new configuration for domain controller connection"),
                QStringLiteral("Wrong size of param list"));
    if (!ask(ldapTestRequest, values, QVariantList()).isValid())
        return false;

    SqlPairs pairs;
    SecretParameters secrets;
    for (int i = 0; i < configurationColumns.size(); ++i) {
        QString expression = sqlValueOrNull(values.at(i));
        if (i == passwordPosition && expression != QLatin1String("NULL"))
            expression = secrets.add(values.at(i).toString());
        pairs << qMakePair(configurationColumns.at(i), expression);
    }
    // One transaction: a refused insert keeps the old configuration. The insert carries the bind
    // password, so it runs where neither its text nor the password can reach a message.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    query.execOrThrow(QStringLiteral("DELETE FROM %1").arg(configurationTable));
    execSecretStatement(query, SqlText::simpleInsert(configurationTable, pairs, QStringLiteral("id")),
                        secrets, QObject::tr("Can't add new connection configuration"));
    query.commitOrThrow();
    return true;
}

bool addNewGroupAssociation(const QVariantList& args)
{
    KSGUI_CHECK(args.size() >= 2, QStringLiteral("addNewGroupAssociation"), QStringLiteral("lack of params"));
    const QString group = sqlQuoted(args.at(0).toString());
    const QString role = sqlQuoted(args.at(1).toString());
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    // An unknown role would leave the group stored without its role: refused before any write.
    keyOfName(rolesTable, QStringLiteral("id"), QStringLiteral("name"), args.at(1).toString());
    query.execOrThrow(
        QStringLiteral("INSERT INTO %1 (name) VALUES (%2)ON CONFLICT DO NOTHING").arg(groupsTable, group));
    query.execOrThrow(
        QStringLiteral("INSERT INTO %1 (id_ldap, id_role) SELECT %2.id, %3.id FROM %2, %3 WHERE "
                       "%2.name = %4 AND %3.name = %5 FOR UPDATE")
            .arg(mappingTable, groupsTable, rolesTable, group, role));
    query.commitOrThrow();
    return true;
}

void deleteGroupAssociation(const QString& group)
{
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    query.execOrThrow(QStringLiteral("DELETE FROM %1 USING %2 WHERE %3 = %2.%4 and %2.%5 = %6")
                          .arg(mappingTable, groupsTable, QStringLiteral("id_ldap"), QStringLiteral("id"),
                               QStringLiteral("name"), sqlQuoted(group)));
    query.commitOrThrow();
}

bool isMsAdGroupsUnique(const QVariantList& groups)
{
    KSGUI_CHECK(!groups.isEmpty(), QStringLiteral("isMsAdGroupsUnique"), QStringLiteral("No group names"));
    QString text = QStringLiteral("SELECT COUNT(id) FROM %1 WHERE %1.id IN (SELECT id_ldap FROM %2) AND (")
                       .arg(groupsTable, mappingTable);
    for (const QVariant& group : groups)
        text += QStringLiteral("ldap_groups.name = %1 OR ").arg(sqlQuoted(group.toString()));
    text.chop(4);
    text += QLatin1Char(')');
    QSqlQuery query(getDataBase());
    if (!query.exec(text) || !query.next())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(groupsTable), QString(), QString());
    return query.value(0).toInt() == 0;
}

QStringList getUnmappedRolesList()
{
    return names(QStringLiteral("SELECT name FROM %1 WHERE id NOT IN (SELECT id_role FROM %2)")
                     .arg(rolesTable, mappingTable),
                 rolesTable);
}

QStringList getUnmappedLdapGroupsList()
{
    return names(QStringLiteral("SELECT name FROM %1 WHERE id NOT IN (SELECT id_ldap FROM %2)")
                     .arg(groupsTable, mappingTable),
                 groupsTable);
}

void updateLdapGroups(const ServerRequest& ask)
{
    const QStringList groups = ask(ldapGroupsRequest, QVariantList(), QVariantList())
                                   .toString()
                                   .split(QLatin1Char(':'), Qt::KeepEmptyParts);
    qCDebug(lcCatalogue) << "outLust" << groups;
}

} // namespace KSGUI
