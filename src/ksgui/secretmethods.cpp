#include "secretmethods.h"

#include "dberrors.h"
#include "domainusers.h"
#include "exceptions.h"
#include "multirow.h"
#include "secretstatement.h"
#include "secretstorages.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QString methodsTable = QStringLiteral("secret_methods");
const QString linksTable = QStringLiteral("secret_methods_user_access_list");
const QString tokenColumn = QStringLiteral("token");

const QStringList& methodColumns()
{
    static const QStringList columns{QStringLiteral("name"), QStringLiteral("storage"),
                                     QStringLiteral("description"), tokenColumn, QStringLiteral("method")};
    return columns;
}

const QHash<QString, ColumnReference>& methodReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("storage"), ColumnReference(QStringLiteral("id"), QStringLiteral("name"),
                                                    getSecretStoragesTableName(), methodsTable)}};
    return map;
}

// A key as a number, so that it reaches SQL as one.
uint positiveKey(const QVariant& value, const char* what)
{
    return uint(checkedKey(value, 1, keyMax, QObject::tr(what)));
}

} // namespace

QString getSecretMethodsTableName()
{
    return methodsTable;
}

QString getSecretMethodUsersTableName()
{
    return linksTable;
}

SecretMethodsManagement::SecretMethodsManagement()
    : DBDataManagementAbstract(methodsTable, QStringLiteral("id"), methodColumns(), methodReferences())
{
    mSecretColumns << tokenColumn;
    mMaskExpressions.insert(tokenColumn, sqlQuoted(secretMask())); // never empty
}

SqlPairs SecretMethodsManagement::pairs(const QVariantList& values, SecretParameters& secrets)
{
    SqlPairs result;
    for (int i = 0; i < mParamsList.size(); ++i)
        result << qMakePair(mParamsList.at(i), mParamsList.at(i) == tokenColumn
                                                   ? secrets.add(values.value(i).toString())
                                                   : valueExpression(mParamsList.at(i), values.value(i)));
    return result;
}

int SecretMethodsManagement::create(const QVariantList& values)
{
    validateValues(values);
    QSqlQuery query(getDataBase());
    SecretParameters secrets;
    return execSecretStatement(query, SqlText::simpleInsert(mTableName, pairs(values, secrets), mKeyColumn),
                               secrets,
                               QObject::tr("Can`t exec ") + QStringLiteral("INSERT INTO %1").arg(mTableName))
        .toInt();
}

bool SecretMethodsManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("key"));
    validateValues(values);
    QSqlQuery query(getDataBase());
    SecretParameters secrets;
    execSecretStatement(query, SqlText::simpleUpdate(mTableName, pairs(values, secrets), mKeyColumn, key),
                        secrets, QObject::tr("Can't update the params for table: %1").arg(mTableName));
    return true;
}

QVariantList SecretMethodsManagement::get(const QString& key)
{
    // Only the super user's editor shows the token.
    if (!isSessionSuperUser())
        mMaskedColumns << tokenColumn;
    return DBDataManagementAbstract::get(key);
}

void SecretMethodsManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; },
        [](const QString& column) { return column == QLatin1String("description"); }, __FILE__);
}

int addUserMethodLink(const QString& storageName, const QString& methodName, const QVariantList& userIds)
{
    KSGUI_CHECK(!storageName.isEmpty() && !methodName.isEmpty() && !userIds.isEmpty(), QString(),
                QStringLiteral("!storageName.isEmpty() && !methodName.isEmpty() && !userIds.isEmpty()"));
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT id FROM %1 WHERE name=%2 AND storage = (SELECT id FROM %3 WHERE name=%4)")
                .arg(methodsTable, sqlQuoted(methodName), getSecretStoragesTableName(),
                     sqlQuoted(storageName))) ||
        !query.first())
        throwDBException(QObject::tr("Cannot get secret method from DB"), query.lastError().text(),
                         query.lastQuery());
    const uint method = query.value(0).toUInt();

    if (!query.exec(QStringLiteral("SELECT uid FROM %1 WHERE method = %2").arg(linksTable).arg(method)))
        throwDBException(QObject::tr("Cannot get users IDs from DB"), query.lastError().text(),
                         query.lastQuery());
    QSet<uint> linked;
    while (query.next())
        linked.insert(query.value(0).toUInt());

    // A user given twice is linked once: the catalogue keeps one link per user and method.
    QVariantList rows;
    for (const QVariant& id : userIds) {
        const uint user = positiveKey(id, "User id");
        if (linked.contains(user))
            continue;
        linked.insert(user);
        rows << QVariant(QVariantList{method, user});
    }
    if (rows.isEmpty())
        return 0;
    return multiInsert(linksTable, {QStringLiteral("method"), QStringLiteral("uid")}, rows, false)
        .value(0)
        .toInt();
}

void deleteUserMethodLink(const QVariantList& linkIds)
{
    QVariantList keys;
    for (const QVariant& id : linkIds)
        keys << positiveKey(id, "Link id");
    multiRemoving(linksTable, keys, QStringLiteral("id"), {}, Equal);
}

} // namespace KSGUI
