/*
 * Turns rows of one catalogue table into SQL and back, with position i of a value list always
 * belonging to position i of mParamsList. A write passes each value through valueExpression and
 * hands the column and expression pairs to a statement builder; get goes the other way, with a
 * subquery for a reference and a mask for a protected column, and validates the row again. Column
 * types are read from the database on first need and then kept in the object, where both the date
 * handling and the null handling use them. An update that must leave some columns alone locks and
 * compares the row first, so both steps have to share one transaction.
 */
#include "dbdatamanagementabstract.h"

#include "cataloguelog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "secretstatement.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDateTime>
#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

ColumnReference::ColumnReference(const QString& refKeyColumn, const QString& refDisplayColumn,
                                 const QString& refTable, const QString& ownerTable)
    : refKeyColumn(refKeyColumn), refDisplayColumn(refDisplayColumn), refTable(refTable),
      ownerTable(ownerTable)
{
}

bool checkArgumentsCount(const QVariantList& values, int size)
{
    return values.size() == size;
}

// One fixed text stands for any secret, so its length tells nothing about the real value.
QString secretMask()
{
    return QStringLiteral("********");
}

DBDataManagementAbstract::DBDataManagementAbstract(const QString& tableName, const QString& keyColumn,
                                                   const QStringList& columns,
                                                   const QHash<QString, KSGUI::ColumnReference>& references)
    : mTableName(tableName), mKeyColumn(keyColumn), mParamsList(columns), mReferences(references)
{
}

DBDataManagementAbstract::~DBDataManagementAbstract() = default;

int DBDataManagementAbstract::create(const QVariantList& values)
{
    validateValues(values);
    SqlPairs pairs;
    for (int i = 0; i < mParamsList.size(); ++i)
        pairs << qMakePair(mParamsList.at(i), valueExpression(mParamsList.at(i), values.value(i)));
    return simpleInsert(mTableName, pairs, QString());
}

// Writes the whole column list, not just what changed: a value that counts as missing is stored as
// NULL, so the caller has to pass the complete row.
bool DBDataManagementAbstract::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("key"));
    validateValues(values);
    SqlPairs pairs;
    for (int i = 0; i < mParamsList.size(); ++i)
        pairs << qMakePair(mParamsList.at(i), valueExpression(mParamsList.at(i), values.value(i)));
    return simpleUpdate(mTableName, pairs, mKeyColumn, key);
}

void refuseChangedColumns(const QStringList& columns, const QString& table)
{
    throw Critical(QObject::tr("%1 of an existing row of %2 cannot be changed; nothing was written")
                       .arg(columns.join(QStringLiteral(", ")), table));
}

// Lets the database compare the stored row with the new values, so both sides follow the column's
// own type rules. The row lock lasts only until the transaction ends, which is why one must
// already be held on this thread; without it another writer could change the row between this
// check and the update.
void DBDataManagementAbstract::refuseChangesTo(const QStringList& kept, const QString& key,
                                               const QVariantList& values)
{
    KSGUI_CHECK(TransactionGuard::heldHere(), QString(), QStringLiteral("a transaction holds the row"));
    if (kept.isEmpty())
        return;
    QStringList same;
    // With a plain "=", NULL against NULL would yield NULL, which toBool() reads as false and so
    // as a change. IS NOT DISTINCT FROM counts two NULLs as equal, and NULL against a value as
    // different.
    for (const QString& column : kept)
        same << QStringLiteral("%1 IS NOT DISTINCT FROM %2")
                    .arg(column, valueExpression(column, values.value(mParamsList.indexOf(column))));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4 FOR UPDATE")
                        .arg(same.join(QStringLiteral(", ")), mTableName, mKeyColumn, sqlQuoted(key))))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
    // A key without a row has nothing to compare, so the decision is left to the update that
    // follows.
    if (!query.first())
        return;
    QStringList changed;
    // Result column i answers for kept.at(i), because the SELECT list was built in that order.
    for (int i = 0; i < kept.size(); ++i)
        if (!query.value(i).toBool())
            changed << kept.at(i);
    if (!changed.isEmpty())
        refuseChangedColumns(changed, mTableName);
}

// Leaves the kept columns out of the UPDATE but still refuses a call that gives them new values.
// With columns a, b, c and b kept, the statement sets a and c while b is only compared.
bool DBDataManagementAbstract::updateAllBut(const QStringList& kept, const QString& key,
                                            const QVariantList& values)
{
    SqlPairs pairs;
    for (int i = 0; i < mParamsList.size(); ++i)
        if (!kept.contains(mParamsList.at(i)))
            pairs << qMakePair(mParamsList.at(i), valueExpression(mParamsList.at(i), values.value(i)));
    // An exception from the check or the update destroys this object before the commit, which
    // rolls back a transaction of its own. Inside a caller's guard nothing is committed here, so
    // the result is final only once the caller commits.
    JoinedTransaction transaction;
    refuseChangesTo(kept, key, values);
    const bool written = simpleUpdate(mTableName, pairs, mKeyColumn, key);
    transaction.commitOrThrow();
    return written;
}

// Only the first `size` columns form the condition, yet the whole list has to pass validation.
// With size 2 and five columns, the last three values are validated and then ignored.
QVariantList DBDataManagementAbstract::select(const QVariantList& values, int size)
{
    KSGUI_CHECK(!values.isEmpty() && size <= values.size() && size <= mParamsList.size(), QString(),
                QStringLiteral("size"));
    validateValues(values);
    SqlPairs pairs;
    for (int i = 0; i < size; ++i)
        pairs << qMakePair(mParamsList.at(i), valueExpression(mParamsList.at(i), values.at(i)));
    return simpleSelect(mTableName, pairs, mKeyColumn);
}

QVariantList DBDataManagementAbstract::get(const QString& key)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("key"));
    QString text = QStringLiteral("SELECT ");
    for (int i = 0; i < mParamsList.size(); ++i) {
        const QString& column = mParamsList.at(i);
        // Masking happens inside the SELECT, so the stored text of such a column does not reach
        // the client. In the default form 'abc' comes back as the mask, while NULL fails the
        // comparison and takes the ELSE branch, staying NULL; a reader can still tell whether a
        // secret is set.
        if (!mMaskedColumns.contains(column))
            text += columnExpression(column);
        else if (mMaskExpressions.contains(column))
            text += QStringLiteral("%1 AS %2").arg(mMaskExpressions.value(column), column);
        else
            text += QStringLiteral("CASE WHEN %1 <> '' THEN %2 ELSE %1 END AS %1")
                        .arg(column, sqlQuoted(secretMask()));
        text += i + 1 < mParamsList.size() ? QStringLiteral(" , ") : QStringLiteral(" ");
    }
    text += QStringLiteral("FROM %1 WHERE %2=").arg(mTableName, mKeyColumn) + sqlQuoted(key);

    QSqlQuery query(getDataBase());
    // A key that matches no row throws just as a failed statement does; there is no empty result
    // to test for.
    if (!query.exec(text) || query.size() < 1 || !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
    QVariantList values;
    // Values are fetched by name, so each expression in the SELECT has to carry its column's name;
    // the aliases above and in columnExpression serve this.
    for (const QString& column : mParamsList)
        values << query.value(column);
    try {
        validateValues(values);
    } catch (const Assert& e) {
        // A stored row the input rules refuse is the catalogue's state, not a fault of the
        // program: report it as an error so the session goes on.
        throw Critical(QString::fromUtf8(e.what()));
    } catch (const Warning& e) {
        throw Critical(QString::fromUtf8(e.what()));
    }
    // The secrets are blanked in a copy, so the log line shows the mask while the caller still
    // gets the values as read.
    QVariantList logged = values;
    for (const QString& column : mSecretColumns) {
        const int i = mParamsList.indexOf(column);
        if (i >= 0 && !logged.at(i).toString().isEmpty())
            logged[i] = secretMask();
    }
    qCDebug(lcCatalogue) << "DBDataManagementAbstract values: " << logged;
    return values;
}

// Only a failed statement throws; deleting a key that has no row passes silently. The flag has no
// effect in this implementation.
void DBDataManagementAbstract::remove(const QString& key, bool)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("key"));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("DELETE FROM %1 WHERE %2=").arg(mTableName, mKeyColumn) + sqlQuoted(key)))
        throwDBException(QStringLiteral("DELETE FROM %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
}

// Gives the name behind a reference instead of its key, the reverse of what valueExpression does
// on writing. For column pool of table clouds, referring to pools by id and showing name, the
// result is "(SELECT name FROM pools WHERE id=clouds.pool) AS pool". The owner table qualifies the
// column because the referenced table may have one of the same name.
QString DBDataManagementAbstract::columnExpression(const QString& column)
{
    auto it = mReferences.constFind(column);
    if (it == mReferences.constEnd())
        return column;
    const ColumnReference& ref = it.value();
    if (ref.refDisplayColumn.isEmpty() || ref.refTable.isEmpty() || ref.ownerTable.isEmpty())
        return ref.refKeyColumn;
    return QStringLiteral("(SELECT %1 FROM %2 WHERE %5=%4.%3) AS %3")
        .arg(ref.refDisplayColumn, ref.refTable, column, ref.ownerTable, ref.refKeyColumn);
}

// Guards against a write that would make its own row unreadable: get validates what it reads, and
// a stored NULL comes back as a typed null that the rules may refuse even though they accepted the
// missing value. It has to run before the write, since its message promises that nothing was
// written.
void DBDataManagementAbstract::refuseNullsTheReadRefuses(const QVariantList& values)
{
    if (values.size() != mParamsList.size())
        return;
    const auto readable = [this](const QVariantList& row) {
        try {
            validateValues(row);
        } catch (const Assert&) {
            return false;
        } catch (const Critical&) {
            return false;
        } catch (const Warning&) {
            return false;
        }
        return true;
    };
    // Whatever else the row's checks refuse is the update's own to report.
    if (!readable(values))
        return;
    for (int i = 0; i < values.size(); ++i) {
        if (!isMissingValue(values.at(i)))
            continue;
        // One column at a time is replaced by its read-back form and the rest stay as given, so a
        // refusal can be blamed on that column. A missing integer, for example, becomes a null Int
        // whose toInt() is 0, which a rule demanding at least 1 would reject.
        QVariantList read = values;
        read[i] = readNull(mParamsList.at(i));
        if (!readable(read))
            throw Critical(QObject::tr("%1 of %2 cannot be empty: the row could not be read back; nothing "
                                       "was written")
                               .arg(mParamsList.at(i), mTableName));
    }
}

// The reference test comes first because such a column may be stored as a number but is read as
// text.
QVariant DBDataManagementAbstract::readNull(const QString& column)
{
    // A reference reads as the referenced row's name.
    if (mReferences.contains(column))
        return QVariant(QVariant::String);
    const QString type = columnType(column);
    if (type == QLatin1String("integer") || type == QLatin1String("smallint"))
        return QVariant(QVariant::Int);
    if (type == QLatin1String("bigint"))
        return QVariant(QVariant::LongLong);
    // The type text includes its modifier, as in "numeric(10,2)", so only a prefix test catches
    // each precision.
    if (type.startsWith(QLatin1String("numeric")) || type == QLatin1String("real") ||
        type == QLatin1String("double precision"))
        return QVariant(QVariant::Double);
    if (type == QLatin1String("boolean"))
        return QVariant(QVariant::Bool);
    if (isDateTimeColumn(column))
        return QVariant(QVariant::DateTime);
    return QVariant(QVariant::String);
}

QString DBDataManagementAbstract::columnType(const QString& column)
{
    isDateTimeColumn(column); // reads the types once
    return mColumnTypes.value(column);
}

// The first call loads the types of the whole table. The flag is set only after the rows are read,
// so a failed query throws and the next call tries again.
bool DBDataManagementAbstract::isDateTimeColumn(const QString& column)
{
    if (!mColumnTypesRead) {
        QSqlQuery query(getDataBase());
        const QString text =
            QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a WHERE "
                           "a.attrelid = %1::regclass AND a.attnum > 0 AND NOT a.attisdropped")
                .arg(sqlQuoted(mTableName));
        if (!query.exec(text))
            throwDBException(QStringLiteral("SELECT FROM %1").arg(mTableName), query.lastError().text(),
                             query.lastQuery());
        while (query.next())
            mColumnTypes.insert(query.value(0).toString(), query.value(1).toString());
        mColumnTypesRead = true;
    }
    // PostgreSQL spells these types out, as in "time without time zone" or "time(3) with time
    // zone". The space or bracket in the prefix keeps out other types whose names merely begin
    // with "time". An unknown column has an empty type and counts as no date.
    const QString type = mColumnTypes.value(column);
    return type == QLatin1String("date") || type.startsWith(QLatin1String("timestamp")) ||
           type.startsWith(QLatin1String("time ")) || type.startsWith(QLatin1String("time("));
}

// The order of the tests matters: missing values first, then references, then dates, and plain
// text for whatever is left, including an invalid date.
QString DBDataManagementAbstract::valueExpression(const QString& column, const QVariant& value)
{
    if (isMissingValue(value))
        return QStringLiteral("NULL");
    auto it = mReferences.constFind(column);
    if (it != mReferences.constEnd()) {
        // No name is no reference; a name is looked up now, so an unknown one is refused.
        const ColumnReference& ref = it.value();
        if (value.toString().isEmpty())
            return QStringLiteral("NULL");
        return sqlKeyOfName(ref.refTable, ref.refKeyColumn, ref.refDisplayColumn, value.toString());
    }
    // A date value is a time stamp wherever it goes; a text only becomes one for a date or time
    // column, so an ordinary text that looks like a date stays a text.
    const int type = value.userType();
    if ((type == QMetaType::QDateTime || type == QMetaType::QDate) && value.toDateTime().isValid())
        return sqlValueOrNull(formatSqlDateTime(value.toDateTime()));
    // The column type is asked for last, since that may cost a query; text that does not parse as
    // a date never gets that far.
    if (type == QMetaType::QString && value.toDateTime().isValid() && isDateTimeColumn(column))
        return sqlValueOrNull(formatSqlDateTime(value.toDateTime()));
    return sqlValueOrNull(sqlValueText(value));
}

bool DBDataManagementAbstract::update(unsigned long key, const QVariantList& values)
{
    return update(QString::number(key), values);
}

// The text form is virtual, so a derived class that overrides it, for instance to mask secrets,
// also serves numeric keys: 7 is looked up as "7".
QVariantList DBDataManagementAbstract::get(int key)
{
    return get(QString::number(key));
}

void DBDataManagementAbstract::remove(unsigned long key, bool flag)
{
    remove(QString::number(key), flag);
}

// The pairs hold placeholders where secrets belong, and the values travel separately in `secrets`;
// the messages passed on here name only the table.
int DBDataManagementAbstract::insertWithSecrets(const SqlPairs& pairs, const SecretParameters& secrets)
{
    QSqlQuery query(getDataBase());
    const QVariant id =
        execSecretStatement(query, SqlText::simpleInsert(mTableName, pairs, mKeyColumn), secrets,
                            QObject::tr("Can`t exec ") + QStringLiteral("INSERT INTO %1").arg(mTableName));
    // An invalid id would turn into 0 in toInt() and look like a real key, so it is thrown as an
    // error.
    if (!id.isValid())
        throwDBException(QStringLiteral("INSERT INTO %1").arg(mTableName), QString(), QString());
    return id.toInt();
}

// Same split of placeholders and values as in insertWithSecrets. The statement's result is
// dropped, so the caller does not learn from here whether a row matched the key.
void DBDataManagementAbstract::updateWithSecrets(const QString& key, const SqlPairs& pairs,
                                                 const SecretParameters& secrets)
{
    QSqlQuery query(getDataBase());
    execSecretStatement(query, SqlText::simpleUpdate(mTableName, pairs, mKeyColumn, key), secrets,
                        QObject::tr("Can't update the params for table: %1").arg(mTableName));
}

} // namespace KSGUI
