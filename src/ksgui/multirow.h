#pragma once
// Builders that write or read many catalogue rows with one statement. Like the one-row builders
// they run on the main catalogue connection, inside any transaction open on it.
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace KSGUI {

enum ComparisonOperator { Equal = 0, Greater = 1, Less = 2 };

// The UTF-8 size of the values part above which multiInsertSplit sends a statement.
constexpr int multiInsertSplitLimit = 1500000;

QVariantList multiInsert(const QString& table, QStringList columns, QVariantList rows,
                         bool onConflictDoNothing);
QVariantList multiInsertSplit(const QString& table, QStringList columns, QVariantList rows,
                              bool onConflictDoNothing);
void multiUpsert(const QString& table, QStringList columns, QVariantList rows, const QString& keyColumn);
void multiUpdate(const QString& tableName, QStringList parNames, QVariantList args, const QString& keyColumn);
QVariantList multiRemoving(const QString& table, QVariantList values, const QString& keyColumn,
                           QStringList returningColumns, KSGUI::ComparisonOperator comparison);
bool multiSelect(QSqlQuery& query, const QString& table, QStringList columns, const QString& keyColumn,
                 QVariantList values, const QString& order);
// One of "::int", "::float", "::inet", "::macaddr", "::text", guessed from a value.
QString addSqlTypeCast(const QVariant& value, const QString& column);
// The cast multiUpsert puts after a column, from the column's type in the catalogue
// (format_type text): the short names above where they fit, else the type itself.
QString sqlTypeCastForColumnType(const QString& formatType);

// The statement texts, apart from running them.
namespace SqlText {
// " ( 'a' , null ),"-style row text; the final comma stays.
QString multiRow(const QVariant& row);
QString multiInsertHead(const QString& table, const QStringList& columns);
QString multiInsertTail(bool onConflictDoNothing, const QString& keyColumn);
QString multiUpsert(const QString& table, const QStringList& columns, const QVariantList& rows,
                    const QStringList& casts, const QString& keyColumn);
QString multiUpdate(const QString& tableName, const QStringList& parNames, const QVariantList& args,
                    const QString& keyColumn);
QString multiRemoving(const QString& table, const QVariantList& values, const QString& keyColumn,
                      const QStringList& returningColumns, ComparisonOperator comparison);
QString multiSelect(const QString& table, const QStringList& columns, const QString& keyColumn,
                    const QVariantList& values, const QString& order);
} // namespace SqlText

} // namespace KSGUI
