/*
 * Reads from the PostgreSQL catalogue which parameters extension tables have and which of their
 * columns the current role cannot see. Both loaders build their table filter with quotedList and
 * need an open connection. The two small checks below them test names and values without touching
 * the database.
 */
#include "extensionparams.h"

#include "modulehelper.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QSqlQuery>

namespace KSGUI {

namespace {

// An empty list gives an empty text, and IN () is a syntax error, so both callers return before
// using it.
QString quotedList(const QStringList& tables)
{
    QStringList quoted;
    for (const QString& table : tables)
        quoted << sqlQuoted(table);
    return quoted.join(QLatin1Char(','));
}

} // namespace

bool loadExtensionParams(const QStringList& tables, int skip, ExtensionParamsByTable& params,
                         QString* failedStatement)
{
    QSqlDatabase db = getDataBase();
    if (!db.isOpen())
        return false;
    if (tables.isEmpty()) {
        params.clear();
        return true;
    }
    QSqlQuery query(db);
    const QString text = QStringLiteral("SELECT table_name, column_name, data_type, column_default FROM "
                                        "INFORMATION_SCHEMA.COLUMNS WHERE table_name IN (%1) ORDER BY "
                                        "table_name, ordinal_position")
                             .arg(quotedList(tables));
    if (!query.exec(text)) {
        if (failedStatement)
            *failedStatement = text;
        return false;
    }
    // Rows are gathered in a local map and moved to params only at the end, so a failed statement
    // leaves the caller's data as it was.
    ExtensionParamsByTable read;
    // operator[] inserts an empty entry, so a table that returns no rows still appears in the
    // result, without parameters.
    for (const QString& table : tables)
        read[table];
    QHash<QString, int> seen;
    while (query.next()) {
        const QString table = query.value(0).toString();
        // Counts the rows of each table separately. With skip 1 the first column counts as 1 and
        // is dropped, the second counts as 2 and is kept; this relies on the ordering by
        // ordinal_position.
        if (++seen[table] <= skip)
            continue;
        read[table].push_back({query.value(1).toString(), parameterTypeCode(query.value(2).toString()),
                               unquotedColumnDefault(query.value(3).toString())});
    }
    params = std::move(read);
    return true;
}

// An empty result also stands for a closed catalogue or a failed statement, so it does not prove
// that every column is visible.
QHash<QString, QStringList> hiddenExtensionColumns(const QStringList& tables)
{
    QHash<QString, QStringList> hidden;
    QSqlDatabase db = getDataBase();
    if (!db.isOpen() || tables.isEmpty())
        return hidden;
    // The visibility rule of INFORMATION_SCHEMA.COLUMNS, negated, over the catalogue's own
    // column list, which every role may read.
    QSqlQuery query(db);
    // Positive attnum values leave out system columns, and attisdropped leaves out columns that
    // were removed but still have a catalogue row.
    const QString text =
        QStringLiteral(
            "SELECT c.relname, a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
            "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public' AND "
            "c.relname IN (%1) AND a.attnum > 0 AND NOT a.attisdropped AND NOT "
            "(pg_has_role(c.relowner, 'USAGE') OR has_column_privilege(c.oid, a.attnum, "
            "'SELECT, INSERT, UPDATE, REFERENCES')) ORDER BY c.relname, a.attnum")
            .arg(quotedList(tables));
    if (!query.exec(text))
        return hidden;
    while (query.next())
        hidden[query.value(0).toString()] << query.value(1).toString();
    return hidden;
}

bool isPlainIdentifier(const QString& alias)
{
    if (alias.isEmpty())
        return false;
    // Compares code units with ASCII ranges, so "task_2" passes while "Task", "a-b" and accented
    // letters do not.
    for (const QChar c : alias) {
        const ushort u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_'))
            return false;
    }
    return true;
}

bool valueFitsType(const QVariant& value, int typeCode)
{
    // canConvert looks only at the type: the text "abc" passes for code 1 because a QString can be
    // converted to an integer.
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
