#include "ksfdhelper.h"

#include "exceptions.h"
#include "modulehelper.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QSqlQuery>

KsfdHelper* KsfdHelper::getInstance()
{
    static KsfdHelper helper;
    return &helper;
}

const std::vector<std::pair<int, QString>>& KsfdHelper::extentionTables()
{
    static const QString prefix = QStringLiteral("common_modules");
    static const std::vector<std::pair<int, QString>> tables = {
        {CommonModuleExtentionType::RuleKsfdExtention, prefix + QStringLiteral("_rule_extentions")},
        {CommonModuleExtentionType::StrategyKsfdExtention, prefix + QStringLiteral("_strategy_extentions")},
        {CommonModuleExtentionType::UrgentKsfdExtention, prefix + QStringLiteral("_task_extentions")},
        {CommonModuleExtentionType::RemoteReplicationKsfdExtention,
         prefix + QStringLiteral("_remote_replication_extentions")},
        {CommonModuleExtentionType::RestoreTaskKsfdExtention,
         prefix + QStringLiteral("_restore_task_extentions")},
    };
    return tables;
}

void KsfdHelper::loadParams()
{
    if (!KSGUI::getDataBase().isOpen())
        throw KSGUI::Assert(tr("DB isn't accessible."));
    mParams.clear();
    for (const auto& entry : extentionTables()) {
        std::vector<Param> params;
        initParams(entry.second, params);
        mParams.emplace_back(entry.first, std::move(params));
    }
}

void KsfdHelper::initParams(const QString& table, std::vector<Param>& params)
{
    QString failed;
    if (!KSGUI::loadExtensionParams(table, 1, params, &failed) && !failed.isEmpty())
        qCritical().noquote() << failed << "can`t be executed";
}

const std::vector<KsfdHelper::Param>* KsfdHelper::params(int type) const
{
    for (const auto& entry : mParams)
        if (entry.first == type)
            return &entry.second;
    return nullptr;
}
