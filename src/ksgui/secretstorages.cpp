#include "secretstorages.h"

#include "valuechecks.h"

namespace KSGUI {

namespace {

const QString storagesTable = QStringLiteral("secret_storages");

const QStringList& storageColumns()
{
    static const QStringList columns{QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("cacert"),
                                     QStringLiteral("description")};
    return columns;
}

const QHash<QString, ColumnReference>& storageReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("type"), ColumnReference(QStringLiteral("id"), QStringLiteral("description"),
                                                 QStringLiteral("type_secret_storage"), storagesTable)}};
    return map;
}

} // namespace

QString getSecretStoragesTableName()
{
    return storagesTable;
}

SecretStoragesManagement::SecretStoragesManagement()
    : DBDataManagementAbstract(storagesTable, QStringLiteral("id"), storageColumns(), storageReferences())
{
}

void SecretStoragesManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; },
        [](const QString& column) {
            return column == QLatin1String("description") || column == QLatin1String("cacert");
        },
        __FILE__);
}

} // namespace KSGUI
