// Statement texts, literals, time stamps, error layouts and exceptions of the catalogue layer,
// without a database.
#include "dberrors.h"
#include "exceptions.h"
#include "multirow.h"
#include "qt_print.h"
#include "sqlbuilders.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace KSGUI;

namespace {

QString what(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

QString dbExceptionText(const QString& extra, const QString& error, const QString& query)
{
    try {
        throwDBException(extra, error, query);
    } catch (const DBException& e) {
        return what(e);
    }
    return QStringLiteral("<nothing thrown>");
}

// Values that must stay inside their literal: quotes, backslashes, comment markers, statement
// separators, placeholders and non-ASCII text.
const QStringList hostileValues = {
    QStringLiteral("O'Brien"),      QStringLiteral("''"),           QStringLiteral("'; DROP TABLE items; --"),
    QStringLiteral("x' OR '1'='1"), QStringLiteral("C:\\path\\'"),  QStringLiteral("/* comment */ -- tail"),
    QStringLiteral("a;b;c"),        QStringLiteral("%1 %2 $$ $q$"), QStringLiteral("Привет, мир ✓"),
    QStringLiteral("E'\\x41'"),
};

} // namespace

TEST(KsguiExceptions, KindsCarryUtf8TextAndDbExceptionIsCritical)
{
    const QString cyrillic = QStringLiteral("Ошибка: ключ «5»");
    try {
        throw DBException(cyrillic);
    } catch (const Critical& e) {
        EXPECT_EQ(what(e), cyrillic);
    }
    try {
        throw DBException(QStringLiteral("x"));
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "x");
    }
    EXPECT_STREQ(Assert(QString()).what(), "");
    EXPECT_EQ(what(Warning(cyrillic)), cyrillic);
    EXPECT_EQ(
        assertText(QString(), QStringLiteral("Transaction is already in progress"), "a/b.cpp", 12),
        QStringLiteral("ASSERT failure in : \"Transaction is already in progress\" file a/b.cpp, line 12"));
    EXPECT_EQ(assertText(QStringLiteral("TapeSlots"), QStringLiteral("%1"), "f.cpp", 3),
              QStringLiteral("ASSERT failure in TapeSlots: \"%1\" file f.cpp, line 3"));
}

TEST(KsguiSqlLiterals, QuotingDoublesQuotesAndRefusesNul)
{
    struct Case
    {
        QString in, out;
    };
    const Case cases[] = {
        {QStringLiteral("NULL"), QStringLiteral("'NULL'")},
        {QStringLiteral("null"), QStringLiteral("'null'")},
        {missingValue(), QStringLiteral("NULL")},
        {QString(), QStringLiteral("''")},
        {QStringLiteral("plain"), QStringLiteral("'plain'")},
        {QStringLiteral("O'Brien"), QStringLiteral("'O''Brien'")},
        {QStringLiteral("a\\b"), QStringLiteral("'a\\b'")},
        {QStringLiteral("ёлка"), QStringLiteral("'ёлка'")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sqlValueOrNull(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(sqlQuoted(QStringLiteral("NULL")), QStringLiteral("'NULL'"));
    EXPECT_EQ(sqlEscaped(QStringLiteral("it's")), QStringLiteral("it''s"));
    EXPECT_THROW(sqlQuoted(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), Critical);
    // Values: only a missing one is NULL, whatever text a user typed.
    EXPECT_EQ(sqlValueOrNull(QVariant()), QStringLiteral("NULL"));
    EXPECT_EQ(sqlValueOrNull(QVariant::fromValue(nullptr)), QStringLiteral("NULL"));
    EXPECT_EQ(sqlValueOrNull(QVariant(QVariant::Int)), QStringLiteral("NULL"));
    EXPECT_EQ(sqlValueOrNull(QVariant(QStringLiteral("NULL"))), QStringLiteral("'NULL'"));
    EXPECT_EQ(sqlValueOrNull(QVariant(QString())), QStringLiteral("''"));
    EXPECT_EQ(sqlValueOrNull(QVariant(5)), QStringLiteral("'5'"));
}

TEST(KsguiSqlLiterals, LikeEscapingTakesTheValueLiterally)
{
    struct Case
    {
        QString in, out;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("50%"), QStringLiteral("50\\%")},
        {QStringLiteral("a_b"), QStringLiteral("a\\_b")},
        {QStringLiteral("C:\\dir"), QStringLiteral("C:\\\\dir")},
        // The escapes come first, so the doubled quote is not escaped again.
        {QStringLiteral("it's 5%_\\"), QStringLiteral("it''s 5\\%\\_\\\\")},
        {QStringLiteral("ёлка%"), QStringLiteral("ёлка\\%")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sqlLikeEscaped(c.in), c.out) << c.in.toStdString();
    EXPECT_THROW(sqlLikeEscaped(QStringLiteral("%") + QChar(0)), Critical);
}

TEST(KsguiSqlLiterals, TimeStampKeepsSecondsAndTheWholeOffset)
{
    const QDate date(2024, 3, 5);
    const QTime time(14, 7, 9, 120);
    struct Case
    {
        int offsetSeconds;
        const char* text;
    };
    const Case cases[] = {
        {3 * 3600, "2024-03-05 14:07:09.120+03"},  {0, "2024-03-05 14:07:09.120+00"},
        {-5 * 3600, "2024-03-05 14:07:09.120-05"}, {19800, "2024-03-05 14:07:09.120+05:30"},
        {-12600, "2024-03-05 14:07:09.120-03:30"}, {20700, "2024-03-05 14:07:09.120+05:45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatSqlDateTime(QDateTime(date, time, Qt::OffsetFromUTC, c.offsetSeconds)),
                  QString::fromLatin1(c.text));
    EXPECT_EQ(formatSqlDateTime(QDateTime(date, time, Qt::UTC)),
              QStringLiteral("2024-03-05 14:07:09.120+00"));
    EXPECT_EQ(formatSqlDateTime(QDateTime(date, QTime(0, 0), QTimeZone("Asia/Kolkata"))),
              QStringLiteral("2024-03-05 00:00:00.000+05:30"));
    EXPECT_EQ(formatSqlDateTime(QDateTime(QDate(2024, 7, 1), QTime(8, 0), QTimeZone("America/New_York"))),
              QStringLiteral("2024-07-01 08:00:00.000-04"));
}

TEST(KsguiDbErrors, LayoutOfCodedAndUncodedErrors)
{
    const QString dup = QStringLiteral("ERROR:  duplicate key value violates unique constraint "
                                       "\"items_name_key\"\nDETAIL:  Key (name)=(a) already "
                                       "exists.\n(23505) QPSQL: Unable to create query");
    EXPECT_EQ(
        dbExceptionText(QStringLiteral("Can`t exec INSERT INTO items"), dup, QStringLiteral("INSERT q")),
        QStringLiteral(
            "Invalid database operation. Error code: 23505. \nCurrent data is presented in database "
            "already. Сreation of the duplicated data is forbidden.\nError details: Key (name)=(a) "
            "already exists.\n \n\nSQL query error occurred: ") +
            dup + QStringLiteral("\nQuery was: INSERT q\nExtra message: Can`t exec INSERT INTO items"));
    // The first letter of the duplicate sentence's "Сreation" is the Cyrillic Es.
    EXPECT_TRUE(parseDBErrorDetails(dup).contains(QChar(0x0421)));

    const QString fk =
        QStringLiteral("ERROR:  update or delete on table \"pools\" violates foreign key constraint "
                       "\"items_pool_fkey\" on table \"items\"\nDETAIL:  Key (id)=(1) is still "
                       "referenced from table \"items\".\n(23503) QPSQL: Unable to create query");
    EXPECT_EQ(parseDBErrorDetails(fk),
              QStringLiteral(
                  "Invalid database operation. Error code: 23503. \nAnother table refers to the data you "
                  "are trying to change.\nError details: Key (id)=(1) is still referenced from table "
                  "\"items\".\n"));

    // A bad interval and a reserved role name say their cause in words.
    const struct
    {
        const char* code;
        const char* error;
        const char* sentence;
    } worded[] = {
        {"22007",
         "ERROR:  invalid input syntax for type interval: \"5 dayz\"\nLINE 1: SELECT '5 dayz'::interval\n"
         "               ^\n(22007) QPSQL: Unable to create query",
         "A date, a time or an interval is not written in a form the catalogue reads."},
        {"42939", "ERROR:  role name \"public\" is reserved\n(42939) QPSQL: Unable to create query",
         "The catalogue keeps this name for its own use; choose another one."},
    };
    for (const auto& w : worded)
        EXPECT_EQ(parseDBErrorDetails(QString::fromUtf8(w.error)),
                  QStringLiteral("Invalid database operation. Error code: %1. \n%2\nError details:\n")
                      .arg(QLatin1String(w.code), QString::fromUtf8(w.sentence)));

    // A digit-only code outside the table: the code line, then the details, nothing between.
    const QString unmapped = QStringLiteral(
        "ERROR:  syntax error at or near \"x\"\nLINE 1: x\n(42601) QPSQL: Unable to create query");
    EXPECT_EQ(
        dbExceptionText(QStringLiteral("desc"), unmapped, QString()),
        QStringLiteral("Invalid database operation. Error code: 42601. \n\nError details:\n \n\nSQL query "
                       "error occurred: ") +
            unmapped + QStringLiteral("\nExtra message: desc"));

    // A code with a letter is not recognised: the caller's description stays the headline.
    const QString lettered = QStringLiteral("ERROR:  relation \"x\" does not exist\n(42P01) QPSQL: Unable to "
                                            "create query");
    EXPECT_EQ(dbExceptionText(QStringLiteral("desc"), lettered, QString()),
              QStringLiteral("desc \n\nSQL query error occurred: ") + lettered + QLatin1Char('\n'));

    EXPECT_EQ(dbExceptionText(QStringLiteral("multiInsert: incorrect incoming data"), QString(), QString()),
              QStringLiteral("multiInsert: incorrect incoming data \n\n"));
    // A DETAIL line without a line feed after it is not captured.
    EXPECT_EQ(parseDBErrorDetails(QStringLiteral("x\n(23505) QPSQL: y\nDETAIL:  last")),
              QStringLiteral(
                  "Invalid database operation. Error code: 23505. \nCurrent data is presented in database "
                  "already. Сreation of the duplicated data is forbidden.\nError details:\n"));
}

TEST(KsguiSqlText, OneRowStatements)
{
    const SqlPairs one{{QStringLiteral("c"), QStringLiteral("'v'")}};
    const SqlPairs two{{QStringLiteral("a"), QStringLiteral("'x'")},
                       {QStringLiteral("b"), QStringLiteral("NULL")}};
    EXPECT_EQ(SqlText::simpleUpdate(QStringLiteral("t"), one, QStringLiteral("k"), QStringLiteral("5")),
              QStringLiteral("UPDATE t SET c = 'v' WHERE k = '5'"));
    EXPECT_EQ(SqlText::simpleUpdate(QStringLiteral("t"), two, QStringLiteral("k"), QStringLiteral("5")),
              QStringLiteral("UPDATE t SET a = 'x', b = NULL WHERE k = '5'"));
    EXPECT_EQ(SqlText::simpleInsert(QStringLiteral("t"), two, QStringLiteral("id")),
              QStringLiteral("INSERT INTO t (a, b) VALUES ('x', NULL) returning id;"));
    EXPECT_EQ(SqlText::simpleSelect(QStringLiteral("t"), two, QStringLiteral("id")),
              QStringLiteral("SELECT id FROM t WHERE a = 'x' AND b = NULL "));
    EXPECT_EQ(
        SqlText::tableExists(QStringLiteral("Clients")),
        QStringLiteral("SELECT EXISTS ( SELECT FROM pg_tables WHERE schemaname = 'public' AND tablename  = "
                       "'Clients')"));
    EXPECT_EQ(SqlText::tablesExist({QStringLiteral("a"), QStringLiteral("b")}),
              QStringLiteral(
                  "SELECT EXISTS (SELECT FROM pg_tables WHERE schemaname = 'public' AND tablename = "
                  "'a'),EXISTS (SELECT FROM pg_tables WHERE schemaname = 'public' AND tablename = 'b')"));
    EXPECT_EQ(
        SqlText::primaryKey(QStringLiteral("clients")),
        QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod) AS data_type FROM pg_index i "
                       "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) WHERE "
                       "i.indrelid = 'clients'::regclass AND i.indisprimary;"));
}

TEST(KsguiSqlText, MultiRowStatements)
{
    const QVariantList rows{QVariantList{QStringLiteral("x"), QStringLiteral("y")},
                            QVariantList{QStringLiteral("z"), QString()}};
    QString insert =
        SqlText::multiInsertHead(QStringLiteral("t"), {QStringLiteral("a"), QStringLiteral("b")});
    for (const QVariant& row : rows)
        insert += SqlText::multiRow(row);
    insert.chop(1);
    insert += SqlText::multiInsertTail(false, QStringLiteral("id"));
    EXPECT_EQ(insert, QStringLiteral(
                          "INSERT INTO t ( a , b ) VALUES  (  'x'  ,  'y'  ), (  'z'  ,  null  ) returning "
                          "id "));
    EXPECT_EQ(SqlText::multiInsertTail(true, QStringLiteral("id")),
              QStringLiteral(" ON CONFLICT DO NOTHING returning id "));

    EXPECT_EQ(
        SqlText::multiRemoving(QStringLiteral("t"), {1, 2, 1}, QStringLiteral("k"), {}, Equal),
        QStringLiteral("WITH rows AS (DELETE FROM t WHERE k = '1' OR k = '2' OR k = '1'  RETURNING 1) SELECT "
                       "count(*) from rows"));
    EXPECT_EQ(SqlText::multiRemoving(QStringLiteral("t"), {7}, QStringLiteral("k"),
                                     {QStringLiteral("a"), QStringLiteral("b")}, Less),
              QStringLiteral("DELETE FROM t WHERE k < '7'  RETURNING a, b"));
    EXPECT_EQ(
        SqlText::multiRemoving(QStringLiteral("t"), {7}, QStringLiteral("k"), {QStringLiteral("a")}, Greater),
        QStringLiteral("DELETE FROM t WHERE k > '7'  RETURNING a"));
    EXPECT_EQ(SqlText::multiSelect(QStringLiteral("t"), {QStringLiteral("a"), QStringLiteral("b")},
                                   QStringLiteral("k"), {1, 2}, QStringLiteral("DESC")),
              QStringLiteral("SELECT a, b  FROM t WHERE k  = '1' OR k  = '2' order by k DESC"));
    EXPECT_EQ(
        SqlText::multiUpdate(QStringLiteral("t"), {QStringLiteral("k"), QStringLiteral("v")},
                             {QVariantList{1, QStringLiteral("x")}, QVariantList{2, QString()}},
                             QStringLiteral("k")),
        QStringLiteral("UPDATE t AS who SET  k = how.k , v = how.v  FROM (VALUES  (  1 , 'x'  ) , (  2 , ''  "
                       ")  ) AS how(k,v) WHERE who.k = how.k "));
    EXPECT_EQ(SqlText::multiUpsert(QStringLiteral("t"), {QStringLiteral("a"), QStringLiteral("b")},
                                   {QVariant(QVariantList{QStringLiteral("1"), QStringLiteral("x")})},
                                   {QStringLiteral("::int"), QStringLiteral("::text")}, QStringLiteral("a")),
              QStringLiteral(
                  "WITH new_values (a, b) AS (VALUES  (  '1'  ,  'x'  )), upsert as ( UPDATE t c SET a = "
                  "nv.a::int,b = nv.b::text FROM new_values nv WHERE c.a = nv.a::int RETURNING c.*) "
                  "INSERT INTO t (a, b) SELECT a::int, b::text FROM new_values WHERE NOT EXISTS (SELECT 1 "
                  "FROM upsert up WHERE up.a = new_values.a::int)"));
}

// A hostile value only ever changes its own literal: with the literal replaced by that of a
// plain value, every statement is the plain value's statement.
TEST(KsguiSqlText, HostileValuesChangeNoStatement)
{
    const QString plain = QStringLiteral("plain");
    auto statements = [](const QString& v) {
        const SqlPairs pairs{{QStringLiteral("c"), sqlValueOrNull(v)}};
        return QStringList{
            SqlText::simpleUpdate(QStringLiteral("t"), pairs, QStringLiteral("k"), v),
            SqlText::simpleInsert(QStringLiteral("t"), pairs, QStringLiteral("id")),
            SqlText::simpleSelect(QStringLiteral("t"), pairs, QStringLiteral("id")),
            SqlText::tableExists(v),
            SqlText::tablesExist({v, v}),
            SqlText::primaryKey(v),
            SqlText::multiRow(QVariantList{v, v}),
            SqlText::multiRemoving(QStringLiteral("t"), {v}, QStringLiteral("k"), {}, Equal),
            SqlText::multiSelect(QStringLiteral("t"), {QStringLiteral("a")}, QStringLiteral("k"), {v, v},
                                 QString()),
            SqlText::multiUpdate(QStringLiteral("t"), {QStringLiteral("k")}, {QVariant(QVariantList{v})},
                                 QStringLiteral("k")),
            SqlText::multiUpsert(QStringLiteral("t"), {QStringLiteral("k")}, {QVariant(QVariantList{v})},
                                 {QStringLiteral("::text")}, QStringLiteral("k")),
        };
    };
    const QStringList expected = statements(plain);
    for (const QString& v : hostileValues) {
        QStringList got = statements(v);
        for (QString& s : got)
            s.replace(sqlQuoted(v), sqlQuoted(plain));
        EXPECT_EQ(got, expected) << v.toStdString();
        // Outside the literals nothing of the value is left: an odd quote count would mean a leak.
        for (const QString& s : statements(v))
            EXPECT_EQ(s.count(QLatin1Char('\'')) % 2, 0) << s.toStdString();
    }
}

TEST(KsguiSqlText, TypeCasts)
{
    struct Case
    {
        QVariant value;
        const char* column;
        const char* cast;
    };
    const Case cases[] = {
        {QStringLiteral("10.0.0.1"), "addr", "::inet"},
        {QStringLiteral("10.0.0"), "addr", "::text"},
        {QStringLiteral("fe80::1"), "addr", "::inet"},
        {QStringLiteral("00:1A:2B:3C:4D:5E"), "x", "::macaddr"},
        {QStringLiteral("00-1a-2b-3c-4d-5e"), "x", "::macaddr"},
        {QString(), "client_ip", "::inet"},
        {QString(), "MAC_address", "::macaddr"},
        {QString(), "name", "::text"},
        {QVariant(qlonglong(5)), "n", "::text"},
        {QVariant(5), "n", "::int"},
        {QVariant(5u), "n", "::int"},
        {QVariant(1.5), "n", "::float"},
        {QVariant(true), "n", "::text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addSqlTypeCast(c.value, QString::fromLatin1(c.column)), QString::fromLatin1(c.cast))
            << c.value.toString().toStdString() << " " << c.column;

    const std::pair<const char*, const char*> types[] = {
        {"integer", "::int"},     {"double precision", "::float"},
        {"inet", "::inet"},       {"macaddr", "::macaddr"},
        {"text", "::text"},       {"character varying(64)", "::text"},
        {"bigint", "::bigint"},   {"timestamp with time zone", "::timestamp with time zone"},
        {"boolean", "::boolean"}, {"", "::text"},
    };
    for (const auto& t : types)
        EXPECT_EQ(sqlTypeCastForColumnType(QString::fromLatin1(t.first)), QString::fromLatin1(t.second))
            << t.first;
}
