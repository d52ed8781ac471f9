#include "tapevalues.h"

#include "exceptions.h"

namespace KSGUI {

void validateTapeValues(const QStringList& columns, const QVariantList& values,
                        const QStringList& zeroAllowed, const QStringList& emptyAllowed)
{
    KSGUI_CHECK(values.size() == columns.size(), QString(),
                QStringLiteral("values.size() == columns.size()"));
    for (int i = 0; i < values.size(); ++i) {
        const QString& column = columns.at(i);
        const QVariant& value = values.at(i);
        const int type = value.userType();
        if ((type == QMetaType::Int || type == QMetaType::Double) && !zeroAllowed.contains(column))
            KSGUI_CHECK(value.toUInt() != 0, QString(), column);
        else if (type == QMetaType::QString && !emptyAllowed.contains(column))
            KSGUI_CHECK(!value.toString().isEmpty(), QString(), column);
    }
}

} // namespace KSGUI
