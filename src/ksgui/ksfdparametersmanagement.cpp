#include "ksfdparametersmanagement.h"

#include "cataloguelog.h"
#include "dberrors.h"
#include "exceptions.h"
#include "extensionparams.h"
#include "ksfdhelper.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QObject>

namespace KSGUI {

namespace {

QStringList ksfdColumns(int type)
{
    const QStringList columns = getKsfdParameters(type);
    for (const QString& column : columns)
        if (!isPlainIdentifier(column))
            throw Critical(QObject::tr("Common module parameter column is not a plain name: %1").arg(column));
    return columns;
}

[[noreturn]] void emptyArguments(const QString& table)
{
    throwDBException(QObject::tr("table %1 exists but module args are empty").arg(table), QString(),
                     QString());
}

} // namespace

KsfdParametersManagement::KsfdParametersManagement(unsigned int ownerId, int extentionType)
    : DBDataManagementAbstract(getKsfdTableName(extentionType), getKsfdOwnerColumn(extentionType),
                               ksfdColumns(extentionType), {}),
      mOwnerId(ownerId), mExtentionType(extentionType), mParamTypes(getKsfdParametersTypes(extentionType))
{
}

int KsfdParametersManagement::create(const QVariantList& values)
{
    if (!tableExists(mTableName)) {
        qCDebug(lcCatalogue).noquote() << QObject::tr("Table %1 doesn't exist").arg(mTableName);
        return 1;
    }
    if (values.isEmpty())
        emptyArguments(mTableName);
    QVariantList row = values;
    row.prepend(QVariant(mOwnerId));
    return DBDataManagementAbstract::create(row) > 0 ? 1 : 0;
}

bool KsfdParametersManagement::update(const QString& key, const QVariantList& values)
{
    if (!tableExists(mTableName))
        return true;
    if (values.isEmpty())
        emptyArguments(mTableName);
    QVariantList row = values;
    row.prepend(QVariant(mOwnerId));
    return DBDataManagementAbstract::update(key, row);
}

QVariantList KsfdParametersManagement::get(const QString& key)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("owner key"));
    if (!tableExists(mTableName)) {
        qCDebug(lcCatalogue).noquote() << QObject::tr("Table %1 doesn't exist").arg(mTableName);
        return {};
    }
    return DBDataManagementAbstract::get(key);
}

void KsfdParametersManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == mParamsList.size() && mParamTypes.size() == mParamsList.size(), QString(),
                QStringLiteral("values match the common module parameters"));
    for (int i = 1; i < values.size(); ++i)
        if (!valueFitsType(values.at(i), mParamTypes.at(i).toInt()))
            throw Assert(assertText(QString(), mParamsList.at(i), __FILE__, __LINE__));
}

} // namespace KSGUI
