#pragma once
// The small SQL vocabulary of the catalogue operations: one-row insert, update and select from
// (column, value expression) pairs, primary keys, literals, time stamps and table tests. Each
// statement runs at once on the main catalogue connection, inside any transaction open on it.
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

namespace KSGUI {

using SqlPairs = QVector<QPair<QString, QString>>;

// The one helper for values in SQL text: the text between single quotes with every single quote
// doubled (standard_conforming_strings is on, so a backslash needs nothing). A NUL is refused
// with KSGUI::Critical, since the catalogue cannot store it.
QString sqlQuoted(const QString& text);
// The same escaping without the enclosing quotes, for a value placed inside a literal.
QString sqlEscaped(const QString& text);
// The escaping for a value inside a LIKE pattern that is meant literally: the default escape
// character (backslash), % and _ get a backslash before them, then quotes are doubled as above.
QString sqlLikeEscaped(const QString& text);

QString getTablePrimaryKey(const QString& table);
int simpleInsert(const QString& table, SqlPairs pairs, const QString& extraMessage);
bool simpleUpdate(const QString& table, SqlPairs pairs, const QString& keyColumn, const QString& key);
QVariantList simpleSelect(const QString& table, SqlPairs pairs, const QString& selectColumn);
// Stands for a missing value where a text is expected. It holds a NUL, which no text stored in
// the catalogue can, so no text a user typed ever equals it.
const QString& missingValue();
// Whether a value stands for none: invalid or JavaScript null, a null value of a type other than
// text (a NULL read back from the catalogue), or missingValue().
bool isMissingValue(const QVariant& value);
// A value as the text SQL gets: a whole real as its digits (1000000.0 is "1000000", not "1e+06",
// which an integer column refuses), anything else as Qt writes it.
QString sqlValueText(const QVariant& value);
// NULL for a missing value; any other text, the empty one and "NULL" included, becomes a quoted
// literal, so that every text is stored as it was typed.
QString sqlValueOrNull(const QString& text);
QString sqlValueOrNull(const QVariant& value);
// The key of the row of `table` whose `nameColumn` equals `name`, as SQL text, looked up now.
// A name that matches no row is refused with KSGUI::Critical naming it, so that no row is ever
// written with a reference that resolved to NULL.
QString sqlKeyOfName(const QString& table, const QString& keyColumn, const QString& nameColumn,
                     const QString& name);
// The same key as a plain text.
QString keyOfName(const QString& table, const QString& keyColumn, const QString& nameColumn,
                  const QString& name);
// "yyyy-MM-dd hh:mm:ss.zzz" and the offset as "+hh", or "+hh:mm" when it has minutes.
QString formatSqlDateTime(const QDateTime& dateTime);
QStringList variantListToStringList(const QVariantList& values);
bool tableExists(const QString& table);
QVector<bool> tablesExist(const QStringList& tables);

// The statement texts, apart from running them.
namespace SqlText {
QString primaryKey(const QString& table);
QString simpleInsert(const QString& table, const SqlPairs& pairs, const QString& keyColumn);
QString simpleUpdate(const QString& table, const SqlPairs& pairs, const QString& keyColumn,
                     const QString& key);
QString simpleSelect(const QString& table, const SqlPairs& pairs, const QString& selectColumn);
QString tableExists(const QString& table);
QString tablesExist(const QStringList& tables);
} // namespace SqlText

} // namespace KSGUI
