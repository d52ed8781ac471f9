#include "extensionparams.h"

#include "modulehelper.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QSqlQuery>

namespace KSGUI {

bool loadExtensionParams(const QString& table, int skip, std::vector<ExtensionParam>& params,
                         QString* failedStatement)
{
    QSqlDatabase db = getDataBase();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    const QString text = QStringLiteral("SELECT column_name, data_type, column_default FROM "
                                        "INFORMATION_SCHEMA.COLUMNS WHERE table_name = %1 ORDER BY "
                                        "ordinal_position OFFSET %2")
                             .arg(sqlQuoted(table), QString::number(skip));
    if (!query.exec(text)) {
        if (failedStatement)
            *failedStatement = text;
        return false;
    }
    params.clear();
    while (query.next())
        params.push_back({query.value(0).toString(), parameterTypeCode(query.value(1).toString()),
                          unquotedColumnDefault(query.value(2).toString())});
    return true;
}

} // namespace KSGUI
