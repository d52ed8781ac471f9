#include "statements.h"

#include "exceptions.h"

namespace KSGUI {

void checkColumnValues(const QVariantList& values, const QStringList& columns, const QStringList& textColumns)
{
    KSGUI_CHECK(values.size() == columns.size(), QString(),
                QStringLiteral("values.size() == columns.size()"));
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        const int type = value.userType();
        if (type == QMetaType::Int || type == QMetaType::Double)
            KSGUI_CHECK(value.toUInt() != 0, QString(), columns.at(i));
        else if (type == QMetaType::QString && textColumns.contains(columns.at(i)))
            KSGUI_CHECK(!value.toString().isEmpty(), QString(), columns.at(i));
    }
}

} // namespace KSGUI
