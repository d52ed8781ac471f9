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

QStringList hiddenExtensionColumns(const QString& table)
{
    QStringList hidden;
    QSqlDatabase db = getDataBase();
    if (!db.isOpen())
        return hidden;
    // The visibility rule of INFORMATION_SCHEMA.COLUMNS, negated, over the catalogue's own
    // column list, which every role may read.
    QSqlQuery query(db);
    const QString text =
        QStringLiteral("SELECT a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                       "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public' AND "
                       "c.relname = %1 AND a.attnum > 0 AND NOT a.attisdropped AND NOT "
                       "(pg_has_role(c.relowner, 'USAGE') OR has_column_privilege(c.oid, a.attnum, "
                       "'SELECT, INSERT, UPDATE, REFERENCES')) ORDER BY a.attnum")
            .arg(sqlQuoted(table));
    if (!query.exec(text))
        return hidden;
    while (query.next())
        hidden << query.value(0).toString();
    return hidden;
}

bool isPlainIdentifier(const QString& alias)
{
    if (alias.isEmpty())
        return false;
    for (const QChar c : alias) {
        const ushort u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_'))
            return false;
    }
    return true;
}

bool valueFitsType(const QVariant& value, int typeCode)
{
    switch (typeCode) {
    case 0:
        return value.canConvert<bool>();
    case 1:
        return value.canConvert<int>();
    default:
        return value.canConvert<QString>();
    }
}

} // namespace KSGUI
