#include "eisystem.h"

#include "eicommon.h"
#include "valuechecks.h"

#include <QObject>

namespace KSGUI {

namespace {

const QString systemTable = QStringLiteral("export_import_system_list");

const QStringList& systemColumns()
{
    static const QStringList columns{QStringLiteral("fqdn"), QStringLiteral("type"), QStringLiteral("hwid"),
                                     QStringLiteral("description")};
    return columns;
}

const QHash<QString, ColumnReference>& systemReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("type"), ColumnReference(QStringLiteral("id"), QStringLiteral("type"),
                                                 QStringLiteral("export_import_task_types"), systemTable)}};
    return map;
}

QVariantMap systemsOfType(int type)
{
    return idTextList(QStringLiteral("SELECT id, fqdn FROM %1 WHERE type = %2").arg(systemTable).arg(type),
                      systemTable);
}

} // namespace

QString getEISystemTableName()
{
    return systemTable;
}

EISystemManagement::EISystemManagement()
    : DBDataManagementAbstract(systemTable, QStringLiteral("id"), systemColumns(), systemReferences())
{
}

int EISystemManagement::create(const QVariantList& values)
{
    return createUnique(*this, mTableName, values,
                        QObject::tr("A system with such FQDN is present in the list already"));
}

void EISystemManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; },
        [](const QString& column) { return column == QLatin1String("description"); }, __FILE__);
}

QVariantMap getExportFQDNNameList()
{
    return systemsOfType(1);
}

QVariantMap getImportFQDNNameList()
{
    return systemsOfType(2);
}

} // namespace KSGUI
