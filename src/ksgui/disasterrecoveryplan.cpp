#include "disasterrecoveryplan.h"

#include "exceptions.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

namespace KSGUI {

namespace {

const char* const sourceFile = "ksgui/disasterrecoveryplan";

const QStringList& columns()
{
    static const QStringList list{QStringLiteral("client"),       QStringLiteral("resource_type"),
                                  QStringLiteral("resource"),     QStringLiteral("restore_destination"),
                                  QStringLiteral("check_status"), QStringLiteral("autorun"),
                                  QStringLiteral("priority"),     QStringLiteral("description")};
    return list;
}

const QHash<QString, ColumnReference>& references()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("resource_type"),
         ColumnReference(QStringLiteral("id"), QStringLiteral("resource_type"),
                         QStringLiteral("resource_types"), getDisasterRecoveryPlanTableName())},
        {QStringLiteral("check_status"), ColumnReference(QStringLiteral("id"), QStringLiteral("check_status"),
                                                         QStringLiteral("disaster_recovery_record_status"),
                                                         getDisasterRecoveryPlanTableName())},
    };
    return map;
}

} // namespace

QString getDisasterRecoveryPlanTableName()
{
    return QStringLiteral("disaster_recovery_plan");
}

DisasterRecoveryPlanManagement::DisasterRecoveryPlanManagement()
    : DBDataManagementAbstract(getDisasterRecoveryPlanTableName(), QStringLiteral("id"), columns(),
                               references())
{
}

bool DisasterRecoveryPlanManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    validateValues(values);
    // Client, resource and destination name what the plan restores; the status is the server's.
    return updateAllBut(mParamsList.mid(0, 5), key, values);
}

void DisasterRecoveryPlanManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; },
        [](const QString& column) {
            return column == QLatin1String("description") || column == QLatin1String("restore_destination");
        },
        sourceFile);
}

} // namespace KSGUI
