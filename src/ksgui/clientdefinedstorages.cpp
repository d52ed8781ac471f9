#include "clientdefinedstorages.h"

#include "dberrors.h"
#include "exceptions.h"
#include "permissions.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QString methodColumn = QStringLiteral("method");
constexpr int updateCommand = 160; // UpdateClientDefinedStorage

// Both pool columns travel as pool names.
ColumnReference poolReference()
{
    return ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"), QStringLiteral("pool_list"),
                           getClientDefinedStoragesTableName());
}

} // namespace

ClientDefinedStoragesManagement::ClientDefinedStoragesManagement()
    : DBDataManagementAbstract(
          getClientDefinedStoragesTableName(), QStringLiteral("id"),
          {QStringLiteral("pool"), QStringLiteral("metadata_fs_pool"), QStringLiteral("name"),
           QStringLiteral("method"), QStringLiteral("description")},
          {{QStringLiteral("pool"), poolReference()}, {QStringLiteral("metadata_fs_pool"), poolReference()}})
{
    mSecretColumns << methodColumn;
    mMaskExpressions.insert(methodColumn, sqlQuoted(secretMask())); // never empty
}

int ClientDefinedStoragesManagement::create(const QVariantList& values)
{
    validateValues(values);
    SecretParameters secrets;
    const SqlPairs pairs = valuePairs(values, secrets);
    return insertWithSecrets(pairs, secrets);
}

bool ClientDefinedStoragesManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("key"));
    validateValues(values);
    SecretParameters secrets;
    const SqlPairs pairs = valuePairs(values, secrets);
    updateWithSecrets(key, pairs, secrets);
    return true;
}

SqlPairs ClientDefinedStoragesManagement::valuePairs(const QVariantList& values, SecretParameters& secrets)
{
    SqlPairs pairs;
    for (int i = 0; i < mParamsList.size(); ++i) {
        const QString& column = mParamsList.at(i);
        pairs << qMakePair(column, column == methodColumn ? secrets.add(values.at(i).toString())
                                                          : valueExpression(column, values.at(i)));
    }
    return pairs;
}

QVariantList ClientDefinedStoragesManagement::get(const QString& key)
{
    // Only the editor of those who may change a storage shows (and sends back) its method.
    if (!checkUsersPermissions(updateCommand, QString()))
        mMaskedColumns << methodColumn;
    return DBDataManagementAbstract::get(key);
}

void ClientDefinedStoragesManagement::remove(const QString& key, bool flag)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    // Archive names hold the method word and the storage id between at signs: "@7@" is storage 7,
    // "@17@" is not.
    const uint id = key.toUInt();
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT EXISTS (SELECT * FROM repository WHERE archive_name LIKE  "
                                   "ANY(ARRAY['%default@%1@%', '%local-directory@%1@%', '%cloud@%1@%'])) ")
                        .arg(id)) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
    if (query.value(0).toBool())
        throwDBException(
            QObject::tr("Current storage can't be deleted because it contains several backups inside."),
            QString(), QString());
    DBDataManagementAbstract::remove(key, flag);
}

void ClientDefinedStoragesManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; },
        [](const QString& column) { return column == QLatin1String("description"); }, __FILE__);
}

QString getClientDefinedStoragesTableName()
{
    return QStringLiteral("client_defined_storages");
}

} // namespace KSGUI
