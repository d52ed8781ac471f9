#include "ksfdhelper.h"

#include "cataloguelog.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"

#include <QDebug>
#include <QHash>

KsfdHelper::KsfdHelper() : mParams(std::make_shared<const Snapshot>()) {}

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
    QStringList tables;
    for (const auto& entry : extentionTables())
        tables << entry.second;
    // The five tables in one read of the column description; only each table's key is skipped.
    KSGUI::ExtensionParamsByTable params;
    QString failed;
    if (!KSGUI::loadExtensionParams(tables, 1, params, &failed) && !failed.isEmpty())
        qCCritical(lcCatalogue).noquote() << failed << "can`t be executed";
    const QHash<QString, QStringList> hiddenColumns = KSGUI::hiddenExtensionColumns(tables);
    auto next = std::make_shared<Snapshot>();
    QStringList hidden;
    for (const auto& entry : extentionTables()) {
        if (hiddenColumns.contains(entry.second))
            hidden << QStringLiteral("%1 (%2)").arg(
                entry.second, hiddenColumns.value(entry.second).join(QStringLiteral(", ")));
        next->emplace_back(entry.first, params.value(entry.second));
    }
    {
        std::lock_guard<std::mutex> lock(mSnapshotMutex);
        mParams = std::move(next);
    }
    if (!hidden.isEmpty())
        throw KSGUI::Warning(tr("Some common module parameters are hidden from the catalogue user by "
                                "missing privileges:\n %1.")
                                 .arg(hidden.join(QStringLiteral(",\n "))));
}

std::shared_ptr<const KsfdHelper::Snapshot> KsfdHelper::snapshot() const
{
    std::lock_guard<std::mutex> lock(mSnapshotMutex);
    return mParams;
}

std::optional<std::vector<KsfdHelper::Param>> KsfdHelper::params(int type) const
{
    const auto s = snapshot();
    for (const auto& entry : *s)
        if (entry.first == type)
            return entry.second;
    return std::nullopt;
}

namespace KSGUI {

namespace {

std::vector<KsfdHelper::Param> typeParams(int type)
{
    auto params = KsfdHelper::getInstance()->params(type);
    if (!params)
        throw Assert(QObject::tr("Extention type has no related table"));
    return std::move(*params);
}

const QHash<int, QString>& titles()
{
    // Translated once, when first asked for.
    static const QHash<int, QString> map = {
        {CommonModuleExtentionType::RuleKsfdExtention, QObject::tr("Rule")},
        {CommonModuleExtentionType::StrategyKsfdExtention, QObject::tr("Strategy")},
        {CommonModuleExtentionType::UrgentKsfdExtention, QObject::tr("Urgent backup")},
        {CommonModuleExtentionType::RemoteReplicationKsfdExtention, QObject::tr("Remote replication")},
        {CommonModuleExtentionType::RestoreTaskKsfdExtention, QObject::tr("Restore task")},
    };
    return map;
}

} // namespace

QStringList getKsfdParameters(int type)
{
    QStringList names;
    for (const auto& p : typeParams(type))
        names << p.name;
    return names;
}

QStringList getKsfdParametersDefaultValues(int type)
{
    QStringList values;
    for (const auto& p : typeParams(type))
        values << p.defaultValue;
    return values;
}

QStringList getKsfdParametersTypes(int type)
{
    QStringList codes;
    for (const auto& p : typeParams(type))
        codes << QString::number(p.type);
    return codes;
}

QString getKsfdTargetName(int type)
{
    static const QString unknown = QObject::tr("Unknown value");
    return titles().value(type, unknown);
}

QString getKsfdTableName(int type)
{
    for (const auto& entry : KsfdHelper::extentionTables())
        if (entry.first == type)
            return entry.second;
    throw Assert(
        assertText(QString(), QStringLiteral("extension type %1 has a table").arg(type), __FILE__, __LINE__));
}

QString getKsfdOwnerColumn(int type)
{
    switch (type) {
    case CommonModuleExtentionType::RuleKsfdExtention:
    case CommonModuleExtentionType::RemoteReplicationKsfdExtention:
        return QStringLiteral("rule");
    case CommonModuleExtentionType::StrategyKsfdExtention:
        return QStringLiteral("strategy_rule");
    case CommonModuleExtentionType::UrgentKsfdExtention:
    case CommonModuleExtentionType::RestoreTaskKsfdExtention:
        return QStringLiteral("task");
    default:
        throwDBException(QObject::tr("Table type for module parameters is undefined"), QString(), QString());
    }
}

} // namespace KSGUI
