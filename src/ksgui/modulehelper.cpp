#include "modulehelper.h"

#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace KSGUI {

QString unquotedColumnDefault(const QString& columnDefault)
{
    static const QRegularExpression quoted(QStringLiteral("^'(.*)'"));
    const QRegularExpressionMatch match = quoted.match(columnDefault);
    if (match.hasMatch() && !match.captured(1).isEmpty())
        return match.captured(1);
    return columnDefault;
}

int parameterTypeCode(const QString& dataType)
{
    if (dataType == QLatin1String("boolean"))
        return 0;
    if (dataType == QLatin1String("integer"))
        return 1;
    return 2;
}

} // namespace KSGUI

ModuleHelper* ModuleHelper::getInstance()
{
    static ModuleHelper helper;
    return &helper;
}

void ModuleHelper::loadModules()
{
    QSqlDatabase db = KSGUI::getDataBase();
    if (!db.isOpen())
        throw KSGUI::Assert(tr("DB isn't accessible."));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM resource_types")))
        throw KSGUI::Assert(QStringLiteral("SELECT FROM resource_types"));
    mModules.clear();
    while (query.next()) {
        const QSqlRecord row = query.record();
        Module module;
        initParams(row.value(QStringLiteral("alias")).toString(), module.params);
        module.id = row.value(QStringLiteral("id")).toInt();
        module.displayName = row.value(QStringLiteral("resource_type")).toString();
        module.systemName = row.value(QStringLiteral("alias")).toString();
        module.browsable = row.value(QStringLiteral("browsable")).toBool();
        module.defaultPath = row.value(QStringLiteral("default_path")).toString();
        module.full = row.value(QStringLiteral("t_full")).toBool();
        module.incremental = row.value(QStringLiteral("t_inc")).toBool();
        module.differential = row.value(QStringLiteral("t_diff")).toBool();
        module.replication = row.value(QStringLiteral("replication")).toBool();
        module.customRestore = row.value(QStringLiteral("custom_restore")).toBool();
        mModules.push_back(std::move(module));
    }
    if (!query.exec(QStringLiteral("SELECT * FROM backup_types")))
        throw KSGUI::Assert(QStringLiteral("SELECT FROM backup_types"));
    mBackupType.clear();
    while (query.next()) {
        const QSqlRecord row = query.record();
        mBackupType.push_back(
            {row.value(QStringLiteral("id")).toUInt(), row.value(QStringLiteral("backup_type")).toString()});
    }
}

void ModuleHelper::initParams(QString alias, std::vector<ModuleHelper::Param>& params)
{
    KSGUI::loadExtensionParams(alias + QStringLiteral("_rule_extentions"), 2, params);
}

QStringList ModuleHelper::getModuleNames() const
{
    QStringList names;
    for (const Module& module : mModules)
        names << module.displayName;
    return names;
}

QStringList ModuleHelper::getModuleSystemNames() const
{
    QStringList names;
    for (const Module& module : mModules)
        names << module.systemName;
    return names;
}

QStringList ModuleHelper::getAllBackupTypes() const
{
    QStringList names;
    for (const BackupType& type : mBackupType)
        names << type.name;
    return names;
}
