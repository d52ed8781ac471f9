#include "bandwidthwindowmanagement.h"

#include "exceptions.h"
#include "sqlbuilders.h"

#include <QTime>

namespace KSGUI {

BandwidthWindowManagement::BandwidthWindowManagement(const QString& table, const QString& ownerColumn)
    : DBDataManagementAbstract(table, QStringLiteral("id"),
                               {ownerColumn, QStringLiteral("backup_bandwidth"),
                                QStringLiteral("restore_bandwidth"), QStringLiteral("window_start"),
                                QStringLiteral("window_end")},
                               {})
{
}

bool BandwidthWindowManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty() && !values.isEmpty(), QString(), QStringLiteral("key and values"));
    validateValues(values);
    return updateAllBut({mParamsList.at(0)}, key, values);
}

void BandwidthWindowManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(checkArgumentsCount(values, mParamsList.size()), QString(),
                QStringLiteral("%1 values").arg(mParamsList.size()));
    for (int i = 0; i < values.size(); ++i) {
        const QString& column = mParamsList.at(i);
        const QVariant& value = values.at(i);
        const int type = value.userType();
        if (column.startsWith(QLatin1String("window_")))
            KSGUI_CHECK(value.toTime().isValid(), QString(), column);
        else if ((type == QMetaType::Int || type == QMetaType::Double) && i == 0)
            KSGUI_CHECK(value.toUInt() != 0, QString(), column);
        else if (type == QMetaType::QString)
            KSGUI_CHECK(!value.toString().isEmpty(), QString(), column);
    }
}

} // namespace KSGUI
