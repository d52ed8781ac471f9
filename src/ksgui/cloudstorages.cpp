#include "cloudstorages.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "permissions.h"
#include "secretstatement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QStringList& cloudColumns()
{
    static const QStringList list{QStringLiteral("name"),
                                  QStringLiteral("pool"),
                                  QStringLiteral("access_key_id"),
                                  QStringLiteral("secret_key_access"),
                                  QStringLiteral("region"),
                                  QStringLiteral("endpoint_override"),
                                  QStringLiteral("proxy_host"),
                                  QStringLiteral("proxy_port"),
                                  QStringLiteral("proxy_username"),
                                  QStringLiteral("proxy_password"),
                                  QStringLiteral("bucket_name"),
                                  QStringLiteral("allow_auto_bucket_creation"),
                                  QStringLiteral("transfer_workers_number"),
                                  QStringLiteral("use_internal_storage")};
    return list;
}

constexpr uint cloudPoolType = 3;

} // namespace

CloudStoragesManagement::CloudStoragesManagement()
    : DBDataManagementAbstract(getCloudStoragesTableName(), QStringLiteral("id"), cloudColumns(),
                               {{QStringLiteral("pool"),
                                 ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                                 QStringLiteral("pool_list"), getCloudStoragesTableName())}})
{
    mSecretColumns = QStringList{QStringLiteral("access_key_id"), QStringLiteral("secret_key_access"),
                                 QStringLiteral("proxy_password")};
    // The secret key is always set; a proxy password goes with a proxy user.
    mMaskExpressions.insert(QStringLiteral("secret_key_access"), sqlQuoted(secretMask()));
    mMaskExpressions.insert(
        QStringLiteral("proxy_password"),
        QStringLiteral("CASE WHEN proxy_username <> '' THEN %1 END").arg(sqlQuoted(secretMask())));
}

namespace {

// A cloud pool may carry one cloud: the pool must be a cloud pool and bound to no cloud but `own`
// (0 for a new cloud).
void checkPoolBinding(const QString& poolName, uint own)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT pool_type, (SELECT name FROM s3_clouds WHERE s3_clouds.pool = "
                                   "pool_list.id AND s3_clouds.id <> %1) FROM pool_list WHERE pool_name = ")
                        .arg(own) +
                    sqlQuoted(poolName)))
        throwDBException(QStringLiteral("SELECT FROM pool_list and s3_clouds"), query.lastError().text(),
                         query.lastQuery());
    if (!query.first() || query.value(0).toUInt() != cloudPoolType)
        throwDBException(QObject::tr("Pool \"%1\" is not a cloud pool").arg(poolName), QString(), QString());
    if (!query.value(1).isNull())
        throwDBException(QObject::tr("Pool \"%1\" is bound to the cloud \"%2\" already")
                             .arg(poolName, query.value(1).toString()),
                         QString(), QString());
}

} // namespace

int CloudStoragesManagement::create(const QVariantList& values)
{
    if (getUnassociatedCloudPools().isEmpty())
        throwDBException(QObject::tr("There are no unassociated cloud pools"), QString(), QString());
    validateValues(values);
    checkPoolBinding(values.at(mParamsList.indexOf(QStringLiteral("pool"))).toString(), 0);
    SecretParameters secrets;
    const SqlPairs pairs = valuePairs(values, secrets);
    return insertWithSecrets(pairs, secrets);
}

bool CloudStoragesManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty() && !values.isEmpty(), QString(),
                QStringLiteral("!key.isEmpty() && !values.isEmpty()"));
    validateValues(values);
    checkPoolBinding(values.at(mParamsList.indexOf(QStringLiteral("pool"))).toString(), key.toUInt());
    SecretParameters secrets;
    const SqlPairs pairs = valuePairs(values, secrets);
    updateWithSecrets(key, pairs, secrets);
    return true;
}

QVariantList CloudStoragesManagement::get(const QString& key)
{
    // Only the editor of those who may change a cloud shows (and sends back) its secrets.
    if (!checkUsersPermissions(updateCommand, QString()))
        mMaskedColumns = mSecretColumns;
    return DBDataManagementAbstract::get(key);
}

SqlPairs CloudStoragesManagement::valuePairs(const QVariantList& values, SecretParameters& secrets)
{
    SqlPairs pairs;
    for (int i = 0; i < mParamsList.size(); ++i) {
        const QString& column = mParamsList.at(i);
        QString expression = valueExpression(column, values.at(i));
        if (mSecretColumns.contains(column) && expression != QLatin1String("NULL"))
            expression = secrets.add(values.at(i).toString());
        pairs << qMakePair(column, expression);
    }
    return pairs;
}

void CloudStoragesManagement::remove(const QString& key, bool flag)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT id IN (SELECT cloud from s3_clouds_embedded), name from %1 WHERE id = %2")
                .arg(mTableName)
                .arg(key.toUInt())) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM s3_clouds_embedded"), query.lastError().text(),
                         query.lastQuery());
    if (query.value(0).toBool())
        throwDBException(QObject::tr("Can't delete embedded cloud %1").arg(query.value(1).toString()),
                         QString(), QString());
    if (!query.exec(
            QStringLiteral("SELECT EXISTS (SELECT task_id FROM s3_cloud_task_queue WHERE cloud=%1 AND "
                           "status NOT IN (3,4,5))")
                .arg(key.toUInt())) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM s3_cloud_task_queue"), query.lastError().text(),
                         query.lastQuery());
    if (query.value(0).toBool())
        throwDBException(QObject::tr("Can't delete cloud, check the cloud task queue for uncompleted tasks"),
                         QString(), QString());
    DBDataManagementAbstract::remove(key, flag);
}

void CloudStoragesManagement::validateValues(const QVariantList& values)
{
    const int port = mParamsList.indexOf(QStringLiteral("proxy_port"));
    if (port >= 0 && port < values.size())
        checkWholeNumber(QStringLiteral("proxy_port"), values.at(port), 1, 65535, true);
    checkColumnValues(
        values, mParamsList,
        [](const QString& column) { return column == QLatin1String("transfer_workers_number"); },
        [](const QString& column) {
            return column == QLatin1String("endpoint_override") || column == QLatin1String("region") ||
                   column.contains(QLatin1String("proxy_"), Qt::CaseInsensitive);
        },
        __FILE__);
}

QString getCloudStoragesTableName()
{
    return QStringLiteral("s3_clouds");
}

QStringList getUnassociatedCloudPools()
{
    // A cloud without a pool would turn NOT IN into no answer at all.
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT pool_name FROM pool_list WHERE pool_type=") +
                    QString::number(cloudPoolType) +
                    QStringLiteral(" AND id not in (SELECT pool FROM s3_clouds WHERE pool IS NOT NULL)")))
        throwDBException(QStringLiteral("SELECT FROM pool_list and s3_clouds"), query.lastError().text(),
                         query.lastQuery());
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace KSGUI
