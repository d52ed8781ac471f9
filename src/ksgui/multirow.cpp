#include "multirow.h"

#include "cataloguelog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace KSGUI {

namespace SqlText {

QString multiRow(const QVariant& row)
{
    QStringList parts;
    for (const QString& value : row.toStringList())
        parts << (value.isEmpty() ? QStringLiteral(" null ")
                                  : QLatin1Char(' ') + sqlQuoted(value) + QLatin1Char(' '));
    return QStringLiteral(" ( ") + parts.join(QStringLiteral(" , ")) + QStringLiteral(" ),");
}

QString multiInsertHead(const QString& table, const QStringList& columns)
{
    return QStringLiteral("INSERT INTO %1 ( ").arg(table) + columns.join(QStringLiteral(" , ")) +
           QStringLiteral(" ) VALUES ");
}

QString multiInsertTail(bool onConflictDoNothing, const QString& keyColumn)
{
    return (onConflictDoNothing ? QStringLiteral(" ON CONFLICT DO NOTHING") : QString()) +
           QStringLiteral(" returning %1 ").arg(keyColumn);
}

QString multiUpsert(const QString& table, const QStringList& columns, const QVariantList& rows,
                    const QStringList& casts, const QString& keyColumn)
{
    QString values;
    for (const QVariant& row : rows)
        values += multiRow(row);
    values.chop(1);
    QString assignments;
    QStringList selectList;
    for (int i = 0; i < columns.size(); ++i) {
        assignments += columns.at(i) + QStringLiteral(" = nv.%1%2%3")
                                           .arg(columns.at(i), casts.value(i),
                                                i + 1 < columns.size() ? QStringLiteral(",") : QString());
        selectList << columns.at(i) + casts.value(i);
    }
    // The key is compared with its cast too: the VALUES list holds texts, and an integer key
    // compared with a text is an error.
    const QString keyCast = casts.value(columns.indexOf(keyColumn));
    return QStringLiteral("WITH new_values (%1) AS (VALUES ").arg(columns.join(QStringLiteral(", "))) +
           values +
           QStringLiteral(
               "), upsert as ( UPDATE %1 c SET %2 FROM new_values nv WHERE c.%3 = nv.%3%4 RETURNING c.*) ")
               .arg(table, assignments, keyColumn, keyCast) +
           QStringLiteral(
               "INSERT INTO %1 (%2) SELECT %3 FROM new_values WHERE NOT EXISTS (SELECT 1 FROM upsert up "
               "WHERE up.%4 = new_values.%4%5)")
               .arg(table, columns.join(QStringLiteral(", ")), selectList.join(QStringLiteral(", ")),
                    keyColumn, keyCast);
}

QString multiUpdate(const QString& tableName, const QStringList& parNames, const QVariantList& args,
                    const QString& keyColumn)
{
    QStringList sets;
    for (const QString& column : parNames)
        sets << QStringLiteral(" %1 = how.%1 ").arg(column);
    QStringList rows;
    for (const QVariant& row : args) {
        QStringList values;
        for (const QVariant& value : row.toList()) {
            switch (value.userType()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Double:
            case QMetaType::Bool:
                values << QLatin1Char(' ') + sqlValueText(value) + QLatin1Char(' ');
                break;
            default: // texts, and anything else that is not a number, go in as literals
                values << QLatin1Char(' ') + sqlQuoted(value.toString()) + QLatin1Char(' ');
            }
        }
        rows << QStringLiteral(" ( ") + values.join(QLatin1Char(',')) + QStringLiteral(" ) ");
    }
    return QStringLiteral("UPDATE %1 AS who SET ").arg(tableName) + sets.join(QLatin1Char(',')) +
           QStringLiteral(" FROM (VALUES ") + rows.join(QLatin1Char(',')) +
           QStringLiteral(" ) AS how(%1) WHERE who.%2 = how.%2 ")
               .arg(parNames.join(QLatin1Char(',')), keyColumn);
}

QString multiRemoving(const QString& table, const QVariantList& values, const QString& keyColumn,
                      const QStringList& returningColumns, ComparisonOperator comparison)
{
    const QString sign = comparison == Equal  ? QStringLiteral("=")
                         : comparison == Less ? QStringLiteral("<")
                                              : QStringLiteral(">");
    QStringList conditions;
    for (const QVariant& value : values)
        conditions << keyColumn + QLatin1Char(' ') + sign + QLatin1Char(' ') + sqlQuoted(value.toString());
    QString text = QStringLiteral("DELETE FROM %1 WHERE ").arg(table) +
                   conditions.join(QStringLiteral(" OR ")) + QLatin1Char(' ');
    if (!returningColumns.isEmpty())
        return text + QStringLiteral(" RETURNING ") + returningColumns.join(QStringLiteral(", "));
    return QStringLiteral("WITH rows AS (%1 RETURNING 1) SELECT count(*) from rows").arg(text);
}

QString multiSelect(const QString& table, const QStringList& columns, const QString& keyColumn,
                    const QVariantList& values, const QString& order)
{
    QStringList conditions;
    for (const QVariant& value : values)
        conditions << keyColumn + QStringLiteral("  = ") + sqlQuoted(value.toString());
    QString text = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QLatin1Char(' ') +
                   QStringLiteral(" FROM %1 WHERE ").arg(table) + conditions.join(QStringLiteral(" OR "));
    if (!order.isEmpty())
        text += QStringLiteral(" order by %1 %2").arg(keyColumn, order);
    return text;
}

} // namespace SqlText

namespace {

QVariantList readKeys(QSqlQuery& query)
{
    QVariantList keys;
    while (query.next())
        keys << query.value(0).toUInt();
    return keys;
}

// Column name to its type (format_type text) for one table.
QHash<QString, QString> columnTypes(const QString& table)
{
    QHash<QString, QString> types;
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a "
                       "WHERE a.attrelid = %1::regclass AND a.attnum > 0 AND NOT a.attisdropped")
            .arg(sqlQuoted(table));
    if (!query.exec(text))
        throwDBException(QObject::tr("Can't upsert data into table: %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    while (query.next())
        types.insert(query.value(0).toString(), query.value(1).toString());
    return types;
}

} // namespace

QString addSqlTypeCast(const QVariant& value, const QString& column)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
        return QStringLiteral("::int");
    case QMetaType::Double:
        return QStringLiteral("::float");
    case QMetaType::QString: {
        const QString text = value.toString();
        const QString lower = column.toLower();
        QHostAddress address;
        const bool ipv4 = text.split(QLatin1Char('.')).size() == 4 && address.setAddress(text) &&
                          address.protocol() == QAbstractSocket::IPv4Protocol;
        const bool ipv6 = address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
        if (ipv4 || ipv6)
            return QStringLiteral("::inet");
        if ((lower.contains(QLatin1String("ip")) || lower.contains(QLatin1String("inet"))) && text.isEmpty())
            return QStringLiteral("::inet");
        static const QRegularExpression mac(QStringLiteral("([0-9A-Fa-f]{2}[:.-]){5}[0-9A-Fa-f]{2}"));
        if (mac.match(text).hasMatch())
            return QStringLiteral("::macaddr");
        if (lower.contains(QLatin1String("mac")) && text.isEmpty())
            return QStringLiteral("::macaddr");
        return QStringLiteral("::text");
    }
    default:
        return QStringLiteral("::text");
    }
}

QString sqlTypeCastForColumnType(const QString& formatType)
{
    if (formatType == QLatin1String("integer"))
        return QStringLiteral("::int");
    if (formatType == QLatin1String("double precision"))
        return QStringLiteral("::float");
    if (formatType == QLatin1String("inet") || formatType == QLatin1String("macaddr"))
        return QStringLiteral("::") + formatType;
    if (formatType.isEmpty() || formatType == QLatin1String("text") ||
        formatType.startsWith(QLatin1String("character")))
        return QStringLiteral("::text");
    return QStringLiteral("::") + formatType;
}

QVariantList multiInsert(const QString& table, QStringList columns, QVariantList rows,
                         bool onConflictDoNothing)
{
    if (rows.isEmpty() || columns.isEmpty())
        throwDBException(QStringLiteral("multiInsert: incorrect incoming data"), QString(), QString());
    QString text = SqlText::multiInsertHead(table, columns);
    for (const QVariant& row : rows)
        text += SqlText::multiRow(row);
    text.chop(1);
    text += SqlText::multiInsertTail(onConflictDoNothing, getTablePrimaryKey(table));
    QSqlQuery query(getDataBase());
    if (!query.exec(text)) {
        qCDebug(lcCatalogue).noquote() << "multiInserting " << query.lastQuery();
        throwDBException(QObject::tr("Can't insert data into table: %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    }
    CustomSqlQuery::noteWrite(getDataBase());
    return readKeys(query);
}

QVariantList multiInsertSplit(const QString& table, QStringList columns, QVariantList rows,
                              bool onConflictDoNothing)
{
    if (rows.isEmpty() || columns.isEmpty())
        throwDBException(QStringLiteral("multiInsertSplit: incorrect incoming data"), QString(), QString());
    const QString head = SqlText::multiInsertHead(table, columns);
    QVariantList keys;
    QByteArray values; // kept as UTF-8, the size that the limit counts
    auto send = [&] {
        values.chop(1);
        const QString text = head + QString::fromUtf8(values) +
                             SqlText::multiInsertTail(onConflictDoNothing, getTablePrimaryKey(table));
        QSqlQuery query(getDataBase());
        if (!query.exec(text)) {
            qCDebug(lcCatalogue).noquote() << "Split multiInserting " << query.lastQuery().left(200);
            throwDBException(QObject::tr("Can't insert data into table: %1").arg(table),
                             query.lastError().text(), query.lastQuery().left(200));
        }
        CustomSqlQuery::noteWrite(getDataBase());
        keys << readKeys(query);
        values.clear();
    };
    for (int i = 0; i < rows.size(); ++i) {
        values += SqlText::multiRow(rows.at(i)).toUtf8();
        if (values.size() > multiInsertSplitLimit - 1) {
            qCDebug(lcCatalogue) << "Multi In Split" << QString::fromUtf8(values).size() << i << values.size()
                                 << multiInsertSplitLimit;
            send();
        }
    }
    if (!values.isEmpty())
        send();
    return keys;
}

void multiUpsert(const QString& table, QStringList columns, QVariantList rows, const QString& keyColumn)
{
    if (rows.isEmpty() || columns.isEmpty() || keyColumn.isEmpty())
        throwDBException(QStringLiteral("multiUpsert: incorrect incoming data"), QString(), QString());
    // The cast follows the column's type: a first row's value says nothing about the others.
    const QHash<QString, QString> types = columnTypes(table);
    QStringList casts;
    for (const QString& column : columns)
        casts << sqlTypeCastForColumnType(types.value(column));
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::multiUpsert(table, columns, rows, casts, keyColumn))) {
        qCDebug(lcCatalogue).noquote() << "multiUpserting " << query.lastQuery();
        throwDBException(QObject::tr("Can't upsert data into table: %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    }
    CustomSqlQuery::noteWrite(getDataBase());
}

void multiUpdate(const QString& tableName, QStringList parNames, QVariantList args, const QString& keyColumn)
{
    KSGUI_CHECK(!tableName.isEmpty() && !parNames.isEmpty() && !args.isEmpty() && !keyColumn.isEmpty(),
                QString(), QStringLiteral("multiUpdate arguments"));
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::multiUpdate(tableName, parNames, args, keyColumn))) {
        qCDebug(lcCatalogue).noquote() << "multiUpdating " << query.lastQuery();
        throwDBException(QObject::tr("Can't update data of table: %1").arg(tableName),
                         query.lastError().text(), query.lastQuery());
    }
    CustomSqlQuery::noteWrite(getDataBase());
}

QVariantList multiRemoving(const QString& table, QVariantList values, const QString& keyColumn,
                           QStringList returningColumns, KSGUI::ComparisonOperator comparison)
{
    if (values.isEmpty() || (values.size() > 1 && comparison != Equal))
        throwDBException(QStringLiteral("multiRemoving: incorrect incoming data"), QString(), QString());
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::multiRemoving(table, values, keyColumn, returningColumns, comparison))) {
        qCDebug(lcCatalogue).noquote() << "multiRemoving " << query.lastQuery();
        throwDBException(QObject::tr("Can't remove data from table: %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    }
    CustomSqlQuery::noteWrite(getDataBase());
    QVariantList result;
    if (returningColumns.isEmpty()) {
        result << (query.first() ? query.value(0).toString() : QStringLiteral("0"));
        return result;
    }
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < returningColumns.size(); ++i)
            row << query.value(i).toString();
        result << QVariant(row);
    }
    return result;
}

bool multiSelect(QSqlQuery& query, const QString& table, QStringList columns, const QString& keyColumn,
                 QVariantList values, const QString& order)
{
    if (values.isEmpty() || columns.isEmpty())
        throwDBException(QStringLiteral("multiSelect: incorrect incoming data"), QString(), QString());
    if (!query.exec(SqlText::multiSelect(table, columns, keyColumn, values, order)))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    return query.size() != 0;
}

} // namespace KSGUI
