#include "sqlbuilders.h"

#include "cataloguelog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <cstdlib>

namespace KSGUI {

QString sqlEscaped(const QString& text)
{
    if (text.contains(QChar(0)))
        throw Critical(QObject::tr("A text for the database contains a NUL character"));
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return escaped;
}

QString sqlLikeEscaped(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return sqlEscaped(pattern);
}

QString sqlQuoted(const QString& text)
{
    return QLatin1Char('\'') + sqlEscaped(text) + QLatin1Char('\'');
}

const QString& missingValue()
{
    static const QString marker = QString(QChar(0)) + QStringLiteral("missing");
    return marker;
}

bool isMissingValue(const QVariant& value)
{
    const int type = value.userType();
    if (!value.isValid() || type == QMetaType::Nullptr)
        return true;
    if (type == QMetaType::QString)
        return value.toString() == missingValue();
    return value.isNull();
}

QString sqlValueOrNull(const QString& text)
{
    if (text == missingValue())
        return QStringLiteral("NULL");
    return sqlQuoted(text);
}

QString sqlValueText(const QVariant& value)
{
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float) {
        const double real = value.toDouble();
        if (std::isfinite(real) && std::trunc(real) == real && std::fabs(real) < 1e18)
            return QString::number(static_cast<qlonglong>(real));
    }
    return value.toString();
}

QString sqlValueOrNull(const QVariant& value)
{
    return isMissingValue(value) ? QStringLiteral("NULL") : sqlQuoted(sqlValueText(value));
}

QString sqlKeyOfName(const QString& table, const QString& keyColumn, const QString& nameColumn,
                     const QString& name)
{
    return sqlQuoted(keyOfName(table, keyColumn, nameColumn, name));
}

QString keyOfName(const QString& table, const QString& keyColumn, const QString& nameColumn,
                  const QString& name)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                        .arg(keyColumn, table, nameColumn, sqlQuoted(name))))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    if (!query.first() || query.value(0).isNull())
        throw Critical(QObject::tr("\"%1\" was not found in %2; nothing was written").arg(name, table));
    return query.value(0).toString();
}

QString formatSqlDateTime(const QDateTime& dateTime)
{
    const int offset = dateTime.offsetFromUtc();
    const int absMinutes = std::abs(offset) / 60;
    QString text = dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    text += offset < 0 ? QLatin1Char('-') : QLatin1Char('+');
    text += QStringLiteral("%1").arg(absMinutes / 60, 2, 10, QLatin1Char('0'));
    if (absMinutes % 60 != 0)
        text += QStringLiteral(":%1").arg(absMinutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QStringList variantListToStringList(const QVariantList& values)
{
    QStringList list;
    list.reserve(values.size());
    for (const QVariant& v : values)
        list << sqlValueText(v);
    return list;
}

namespace SqlText {

QString primaryKey(const QString& table)
{
    return QStringLiteral(
               "SELECT a.attname, format_type(a.atttypid, a.atttypmod) AS data_type FROM pg_index i "
               "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) WHERE "
               "i.indrelid = %1::regclass AND i.indisprimary;")
        .arg(sqlQuoted(table));
}

QString simpleInsert(const QString& table, const SqlPairs& pairs, const QString& keyColumn)
{
    QStringList columns, values;
    for (const auto& p : pairs) {
        columns << p.first;
        values << p.second;
    }
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
           values.join(QStringLiteral(", ")) + QStringLiteral(") returning ") + keyColumn + QLatin1Char(';');
}

QString simpleUpdate(const QString& table, const SqlPairs& pairs, const QString& keyColumn,
                     const QString& key)
{
    QStringList sets;
    for (const auto& p : pairs)
        sets << p.first + QStringLiteral(" = ") + p.second;
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ") + sqlQuoted(key);
}

QString simpleSelect(const QString& table, const SqlPairs& pairs, const QString& selectColumn)
{
    QStringList conditions;
    for (const auto& p : pairs)
        conditions << p.first + QStringLiteral(" = ") + p.second;
    return QStringLiteral("SELECT ") + selectColumn + QStringLiteral(" FROM ") + table +
           QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
}

QString tableExists(const QString& table)
{
    return QStringLiteral(
               "SELECT EXISTS ( SELECT FROM pg_tables WHERE schemaname = 'public' AND tablename  = ") +
           sqlQuoted(table) + QLatin1Char(')');
}

QString tablesExist(const QStringList& tables)
{
    QString text = QStringLiteral("SELECT ");
    for (int i = 0; i < tables.size(); ++i) {
        text += QStringLiteral("EXISTS (SELECT FROM pg_tables WHERE schemaname = 'public' AND tablename = ") +
                sqlQuoted(tables.at(i)) + QLatin1Char(')');
        if (i + 1 < tables.size())
            text += QLatin1Char(',');
    }
    return text;
}

} // namespace SqlText

QString getTablePrimaryKey(const QString& table)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::primaryKey(table)) || !query.first())
        throwDBException(QObject::tr("Can`t exec query that uses ") + table, query.lastError().text(),
                         query.lastQuery());
    const QString column = query.value(0).toString();
    if (query.value(1).toString() != QLatin1String("integer") || query.next())
        throw Assert(assertText(QString(), QStringLiteral("single integer primary key of ") + table, __FILE__,
                                __LINE__));
    return column;
}

int simpleInsert(const QString& table, SqlPairs pairs, const QString& extraMessage)
{
    const QString key = getTablePrimaryKey(table);
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::simpleInsert(table, pairs, key)) || !query.first()) {
        qCDebug(lcCatalogue).noquote()
            << "Error in simpleInsert " << query.lastQuery() << query.lastError().text();
        const QString description =
            extraMessage.isEmpty() ? QObject::tr("Can`t exec ") + QStringLiteral("INSERT INTO %1").arg(table)
                                   : extraMessage;
        throwDBException(description, query.lastError().text(), query.lastQuery());
    }
    CustomSqlQuery::noteWrite(getDataBase());
    return query.value(0).toInt();
}

bool simpleUpdate(const QString& table, SqlPairs pairs, const QString& keyColumn, const QString& key)
{
    if (pairs.isEmpty())
        throwDBException(QStringLiteral("simpleUpdate: incorrect incoming data"), QString(), QString());
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::simpleUpdate(table, pairs, keyColumn, key))) {
        qCDebug(lcCatalogue).noquote() << "simpleUpdate " << query.lastQuery();
        throwDBException(QObject::tr("Can't update the params for table: %1").arg(table),
                         query.lastError().text(), query.lastQuery());
    }
    CustomSqlQuery::noteWrite(getDataBase());
    return true;
}

QVariantList simpleSelect(const QString& table, SqlPairs pairs, const QString& selectColumn)
{
    QVariantList result;
    if (pairs.isEmpty())
        return result;
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::simpleSelect(table, pairs, selectColumn))) {
        qCDebug(lcCatalogue).noquote() << "simpleSelect " << query.lastQuery();
        throwDBException(QObject::tr("Can't select data from table: %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    }
    while (query.next())
        result << query.value(0);
    return result;
}

bool tableExists(const QString& table)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::tableExists(table)) || !query.first())
        throwDBException(QStringLiteral("SELECT FROM ") + table, query.lastError().text(), QString());
    return query.value(0).toBool();
}

QVector<bool> tablesExist(const QStringList& tables)
{
    QVector<bool> result;
    QSqlQuery query(getDataBase());
    if (!query.exec(SqlText::tablesExist(tables)) || !query.first())
        throwDBException(QStringLiteral("SELECT FROM pg_tables"), query.lastError().text(), QString());
    for (int i = 0; i < query.record().count(); ++i)
        result << query.value(i).toBool();
    return result;
}

} // namespace KSGUI
