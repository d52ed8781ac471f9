// The catalogue layer's SQL against a real PostgreSQL: builders, error texts, transactions,
// connections. Each test works in a fresh database with scratch tables of its own.
#include "actionlog.h"
#include "catalogue_session.h"
#include "customsqlquery.h"
#include "dbdatamanagementabstract.h"
#include "exceptions.h"
#include "extensionparams.h"
#include "multirow.h"
#include "qt_print.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <thread>

using namespace KSGUI;

namespace {

const char* const scratchSchema[] = {
    "DROP TABLE IF EXISTS helper_items, helper_pools, split_rows, split_statements, clients_log, task_queue "
    "CASCADE",
    "CREATE TABLE helper_pools (id serial PRIMARY KEY, pool_name text UNIQUE NOT NULL)",
    "CREATE TABLE helper_items (id serial PRIMARY KEY, name text UNIQUE, note text, amount integer, "
    "pool integer REFERENCES helper_pools(id), ts timestamptz, day date)",
    "CREATE TABLE clients_log (id serial PRIMARY KEY, hostname text, message text)",
    "CREATE TABLE task_queue (id serial PRIMARY KEY, task_type integer, client text)",
    "CREATE TABLE split_rows (id serial PRIMARY KEY, v text UNIQUE)",
    // Counts the insert statements multiInsertSplit sends.
    "CREATE TABLE split_statements (n integer NOT NULL)",
    "INSERT INTO split_statements VALUES (0)",
    "CREATE FUNCTION count_split_statements() RETURNS trigger LANGUAGE plpgsql AS "
    "$$BEGIN UPDATE split_statements SET n = n + 1; RETURN NULL; END$$",
    "CREATE TRIGGER count_split_statements AFTER INSERT ON split_rows FOR EACH STATEMENT EXECUTE FUNCTION "
    "count_split_statements()",
};

// Values that must come back exactly as given and change no statement.
const QStringList hostileValues = {
    QStringLiteral("O'Brien"),
    QStringLiteral("''"),
    QStringLiteral("'; DROP TABLE helper_items; --"),
    QStringLiteral("x' OR '1'='1"),
    QStringLiteral("C:\\path\\'"),
    QStringLiteral("back\\slash"),
    QStringLiteral("/* comment */ -- tail"),
    QStringLiteral("a;b;c"),
    QStringLiteral("%1 %2 $$ $q$"),
    QStringLiteral("Привет, мир ✓"),
    QStringLiteral("E'\\x41'"),
};

// A management class over the scratch table: the pool column shows the pool's name.
class Items : public DBDataManagementAbstract
{
public:
    Items()
        : DBDataManagementAbstract(
              QStringLiteral("helper_items"), QStringLiteral("id"),
              {QStringLiteral("name"), QStringLiteral("note"), QStringLiteral("amount"),
               QStringLiteral("pool"), QStringLiteral("ts"), QStringLiteral("day")},
              {{QStringLiteral("pool"),
                ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                QStringLiteral("helper_pools"), QStringLiteral("helper_items"))}})
    {
    }
    void validateValues(const QVariantList& values) override
    {
        KSGUI_CHECK(checkArgumentsCount(values, mParamsList.size()), QString(), QStringLiteral("count"));
        KSGUI_CHECK(values.at(2).toString().isEmpty() || values.at(2).toInt() >= 0, QString(),
                    QStringLiteral("amount"));
    }
};

QVariantList row(const QString& name, const QString& note = QStringLiteral("n"),
                 const QString& pool = QString(), const QVariant& ts = QVariant(),
                 const QVariant& day = QVariant())
{
    return {name, note, QStringLiteral("1"), pool.isEmpty() ? QVariant() : QVariant(pool), ts, day};
}

template <class E, class F> QString thrownText(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing thrown>");
}

class SqlCatalogue : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        QSqlQuery q(getDataBase());
        for (const char* statement : scratchSchema)
            ASSERT_TRUE(q.exec(QString::fromUtf8(statement)))
                << statement << q.lastError().text().toStdString();
    }

    static QVariant scalar(const QString& statement)
    {
        QSqlQuery q(getDataBase());
        if (!q.exec(statement) || !q.first())
            return QStringLiteral("<failed: %1>").arg(q.lastError().text());
        return q.value(0);
    }

    // A superuser connection beside the session's, for ending its backend.
    void terminateMainBackend()
    {
        const QVariant pid = scalar(QStringLiteral("SELECT pg_backend_pid()"));
        {
            QSqlDatabase admin = ksmtest::openDatabase(mDbName, QStringLiteral("helper_admin"));
            QSqlQuery q(admin);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid.toInt())));
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("helper_admin"));
    }
};

} // namespace

TEST_F(SqlCatalogue, HostileValuesRoundTripThroughEveryBuilder)
{
    Items items;
    int n = 0;
    for (const QString& v : hostileValues) {
        SCOPED_TRACE(v.toStdString());
        const QString tag = QString::number(++n);
        // one-row builders and the data-management base
        simpleInsert(QStringLiteral("helper_pools"), {{QStringLiteral("pool_name"), sqlValueOrNull(v)}},
                     QString());
        const int id = items.create(row(v, v, v));
        QVariantList got = items.get(id);
        EXPECT_EQ(got.at(0).toString(), v);
        EXPECT_EQ(got.at(1).toString(), v);
        EXPECT_EQ(got.at(3).toString(), v);
        EXPECT_EQ(items.select(row(v), 1), QVariantList{id});
        EXPECT_EQ(simpleSelect(QStringLiteral("helper_items"), {{QStringLiteral("note"), sqlValueOrNull(v)}},
                               QStringLiteral("id")),
                  QVariantList{id});
        EXPECT_TRUE(items.update(QString::number(id), row(v + tag, v + tag, v)));
        EXPECT_EQ(items.get(id).at(1).toString(), v + tag);
        simpleUpdate(QStringLiteral("helper_items"), {{QStringLiteral("note"), sqlValueOrNull(v)}},
                     QStringLiteral("name"), v + tag);
        EXPECT_EQ(items.get(id).at(1).toString(), v);

        // multi-row builders
        const QVariantList keys =
            multiInsert(QStringLiteral("helper_items"), {QStringLiteral("name"), QStringLiteral("note")},
                        {QVariant(QVariantList{v + QStringLiteral("m"), v})}, false);
        ASSERT_EQ(keys.size(), 1);
        QSqlQuery q(getDataBase());
        ASSERT_TRUE(multiSelect(q, QStringLiteral("helper_items"), {QStringLiteral("note")},
                                QStringLiteral("name"), {v + QStringLiteral("m")}, QString()));
        ASSERT_TRUE(q.first());
        EXPECT_EQ(q.value(0).toString(), v);
        multiUpsert(QStringLiteral("helper_items"), {QStringLiteral("id"), QStringLiteral("note")},
                    {QVariant(QVariantList{keys.at(0), v + QStringLiteral("u")}),
                     QVariant(QVariantList{100000 + n, v + QStringLiteral("new")})},
                    QStringLiteral("id"));
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT note FROM helper_items WHERE id = %1").arg(keys.at(0).toInt()))
                .toString(),
            v + QStringLiteral("u"));
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT note FROM helper_items WHERE id = %1").arg(100000 + n)).toString(),
            v + QStringLiteral("new"));
        multiUpdate(QStringLiteral("helper_items"), {QStringLiteral("id"), QStringLiteral("note")},
                    {QVariant(QVariantList{keys.at(0).toInt(), v + QStringLiteral("x")})},
                    QStringLiteral("id"));
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT note FROM helper_items WHERE id = %1").arg(keys.at(0).toInt()))
                .toString(),
            v + QStringLiteral("x"));
        EXPECT_EQ(multiRemoving(QStringLiteral("helper_items"), {v + QStringLiteral("m")},
                                QStringLiteral("name"), {QStringLiteral("note")}, Equal),
                  QVariantList{QVariant(QVariantList{v + QStringLiteral("x")})});

        // audit writers and table tests
        writeActionLog(QStringLiteral("clients_log"), QStringLiteral("'[KSM2] by user: %1'"), v);
        writeActionLogs(QStringLiteral("clients_log"), {QVariant(QVariantList{v, v})});
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT count(*) FROM clients_log WHERE hostname = %1").arg(sqlQuoted(v)))
                .toInt(),
            2);
        EXPECT_FALSE(tableExists(v));
        items.remove(QString::number(id), false);
    }
    // Nothing was dropped or lost: the tables and exactly the expected rows are there.
    EXPECT_EQ(tablesExist({QStringLiteral("helper_items"), QStringLiteral("helper_pools"),
                           QStringLiteral("clients_log")}),
              QVector<bool>({true, true, true}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM helper_items")).toInt(), hostileValues.size());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM helper_pools")).toInt(), hostileValues.size());
}

TEST_F(SqlCatalogue, LikeEscapedValuesMatchOnlyThemselves)
{
    QStringList values = hostileValues;
    values << QStringLiteral("50%") << QStringLiteral("a_b") << QStringLiteral("\\%_") << QStringLiteral("%");
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        const QString like = sqlLikeEscaped(v);
        // Exactly the value, and within a longer text; a wildcard in the value matches nothing else.
        EXPECT_TRUE(scalar(QStringLiteral("SELECT %1 LIKE '%2'").arg(sqlQuoted(v), like)).toBool());
        EXPECT_TRUE(scalar(QStringLiteral("SELECT %1 ILIKE '%%2%'")
                               .arg(sqlQuoted(QStringLiteral("<") + v + QStringLiteral(">")), like))
                        .toBool());
        EXPECT_FALSE(
            scalar(QStringLiteral("SELECT %1 LIKE '%2'").arg(sqlQuoted(v + QStringLiteral("x")), like))
                .toBool());
        QString other = v;
        other.replace(QLatin1Char('%'), QLatin1Char('y')).replace(QLatin1Char('_'), QLatin1Char('z'));
        if (other != v) {
            EXPECT_FALSE(scalar(QStringLiteral("SELECT %1 LIKE '%2'").arg(sqlQuoted(other), like)).toBool());
        }
    }
}

TEST_F(SqlCatalogue, ExtensionParamsAreTheColumnsAfterTheKeys)
{
    QSqlQuery q(getDataBase());
    ASSERT_TRUE(q.exec(
        QStringLiteral("CREATE TABLE \"extension_it's_params\" (id serial PRIMARY KEY, owner integer, "
                       "flag boolean DEFAULT true, n integer DEFAULT 5, s text DEFAULT 'a b'::text)")));
    // A second table read in the same statement keeps its own columns and its own skip count.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE other_params (id serial PRIMARY KEY, owner integer, "
                                      "z integer DEFAULT 7)")));
    const QStringList tables = {QStringLiteral("extension_it's_params"), QStringLiteral("other_params"),
                                QStringLiteral("no_such_table")};
    ExtensionParamsByTable params;
    ASSERT_TRUE(loadExtensionParams(tables, 2, params));
    ASSERT_EQ(params.size(), 3);
    const std::vector<ExtensionParam>& first = params.value(tables[0]);
    ASSERT_EQ(first.size(), 3u);
    const struct
    {
        const char* name;
        int type;
        const char* defaultValue;
    } want[] = {{"flag", 0, "true"}, {"n", 1, "5"}, {"s", 2, "a b"}};
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, QString::fromLatin1(want[i].name));
        EXPECT_EQ(first[i].type, want[i].type);
        EXPECT_EQ(first[i].defaultValue, QString::fromLatin1(want[i].defaultValue));
    }
    ASSERT_EQ(params.value(tables[1]).size(), 1u);
    EXPECT_EQ(params.value(tables[1])[0].name, QStringLiteral("z"));
    EXPECT_EQ(params.value(tables[1])[0].type, 1);
    EXPECT_EQ(params.value(tables[1])[0].defaultValue, QStringLiteral("7"));
    EXPECT_TRUE(params.value(tables[2]).empty());
    ASSERT_TRUE(loadExtensionParams(tables, 1, params));
    EXPECT_EQ(params.value(tables[0]).size(), 4u);
    EXPECT_EQ(params.value(tables[1]).size(), 2u);

    // A refused statement (here: inside a failed transaction) leaves the lists as they were and
    // is handed back for the log.
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT no_such_column FROM other_params")));
    QString failed;
    EXPECT_FALSE(loadExtensionParams(tables, 2, params, &failed));
    ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
    EXPECT_EQ(params.value(tables[0]).size(), 4u);
    EXPECT_EQ(failed, QStringLiteral("SELECT table_name, column_name, data_type, column_default FROM "
                                     "INFORMATION_SCHEMA.COLUMNS WHERE table_name IN "
                                     "('extension_it''s_params','other_params','no_such_table') ORDER BY "
                                     "table_name, ordinal_position"));
}

TEST_F(SqlCatalogue, StatementTextsAndErrorLayouts)
{
    Items items;
    const int poolId =
        simpleInsert(QStringLiteral("helper_pools"),
                     {{QStringLiteral("pool_name"), sqlValueOrNull(QStringLiteral("p"))}}, QString());
    items.create(row(QStringLiteral("dup"), QStringLiteral("n"), QStringLiteral("p")));

    // 23505: the duplicate sentence, the server's detail, the statement, the caller's description.
    const QString dup = thrownText<DBException>([&] { items.create(row(QStringLiteral("dup"))); });
    EXPECT_TRUE(dup.startsWith(QStringLiteral("Invalid database operation. Error code: 23505. \nCurrent data "
                                              "is presented in database already. Сreation of "
                                              "the duplicated data is forbidden.\nError details: Key "
                                              "(name)=(dup) already exists.\n \n\nSQL query error "
                                              "occurred: ")))
        << dup.toStdString();
    EXPECT_TRUE(dup.contains(
        QStringLiteral("\nQuery was: INSERT INTO helper_items (name, note, amount, pool, ts, day) "
                       "VALUES ('dup', 'n', '1', NULL, NULL, NULL) returning id;\n")))
        << dup.toStdString();
    EXPECT_TRUE(dup.endsWith(QStringLiteral("\nExtra message: Can`t exec INSERT INTO helper_items")))
        << dup.toStdString();

    // 23503: a referenced pool cannot go.
    const QString fk = thrownText<DBException>(
        [&] { multiRemoving(QStringLiteral("helper_pools"), {poolId}, QStringLiteral("id"), {}, Equal); });
    EXPECT_TRUE(
        fk.startsWith(QStringLiteral("Invalid database operation. Error code: 23503. \nAnother table refers "
                                     "to the data you are trying to change.\nError details: Key (id)=(%1) is "
                                     "still referenced from table \"helper_items\".\n \n\n")
                          .arg(poolId)))
        << fk.toStdString();
    EXPECT_TRUE(fk.contains(
        QStringLiteral("\nQuery was: WITH rows AS (DELETE FROM helper_pools WHERE id = '%1'  RETURNING "
                       "1) SELECT count(*) from rows\n")
            .arg(poolId)));
    EXPECT_TRUE(fk.endsWith(QStringLiteral("Extra message: Can't remove data from table: helper_pools")));

    // A digit-only code outside the table (42703, undefined column): code line, no sentence.
    const QString unmapped = thrownText<DBException>([] {
        simpleUpdate(QStringLiteral("helper_items"), {{QStringLiteral("nosuch"), QStringLiteral("'v'")}},
                     QStringLiteral("id"), QStringLiteral("5"));
    });
    EXPECT_TRUE(unmapped.startsWith(
        QStringLiteral("Invalid database operation. Error code: 42703. \n\nError details:")))
        << unmapped.toStdString();
    EXPECT_TRUE(unmapped.contains(
        QStringLiteral("\nQuery was: UPDATE helper_items SET nosuch = 'v' WHERE id = '5'\n")));
    EXPECT_TRUE(
        unmapped.endsWith(QStringLiteral("Extra message: Can't update the params for table: helper_items")));

    // A code with a letter (42P01) keeps the caller's description as the headline.
    const QString lettered = thrownText<DBException>([] {
        simpleSelect(QStringLiteral("nosuch"), {{QStringLiteral("a"), QStringLiteral("'1'")}},
                     QStringLiteral("id"));
    });
    EXPECT_TRUE(lettered.startsWith(
        QStringLiteral("Can't select data from table: nosuch \n\nSQL query error occurred: ")));
    // The driver runs (and reports) the statement trimmed.
    EXPECT_TRUE(lettered.endsWith(QStringLiteral("Query was: SELECT id FROM nosuch WHERE a = '1'\n")))
        << lettered.toStdString();

    // get of a missing key names the table and carries the whole select.
    const QString missing = thrownText<DBException>([&] { items.get(999); });
    EXPECT_EQ(missing, QStringLiteral(
                           "SELECT FROM helper_items \n\nQuery was: SELECT name , note , amount , (SELECT "
                           "pool_name FROM helper_pools WHERE id=helper_items.pool) AS pool , ts , day FROM "
                           "helper_items WHERE id='999'\n"));
    EXPECT_NO_THROW(items.remove(999ul, false));

    // Refusals before any statement.
    EXPECT_EQ(thrownText<DBException>([] { simpleUpdate(QStringLiteral("helper_items"), {}, "id", "1"); }),
              QStringLiteral("simpleUpdate: incorrect incoming data \n\n"));
    EXPECT_EQ(simpleSelect(QStringLiteral("nosuch"), {}, QStringLiteral("id")), QVariantList());
    EXPECT_EQ(thrownText<DBException>([] { writeActionLogs(QStringLiteral("clients_log"), {}); }),
              QStringLiteral("multiInsert: incorrect incoming data \n\n"));
    EXPECT_EQ(thrownText<DBException>([] {
                  multiRemoving(QStringLiteral("helper_items"), {1, 2}, QStringLiteral("id"), {}, Less);
              }),
              QStringLiteral("multiRemoving: incorrect incoming data \n\n"));
    EXPECT_TRUE(thrownText<DBException>([] {
                    insertTaskToQueue({{QStringLiteral("nosuch"), QStringLiteral("1")}});
                }).endsWith(QStringLiteral("Extra message: Can`t exec INSERT INTO task_queue")));
}

TEST_F(SqlCatalogue, DataManagementBase)
{
    Items items;
    simpleInsert(QStringLiteral("helper_pools"), {{QStringLiteral("pool_name"), QStringLiteral("'main'")}},
                 QString());
    const int id =
        items.create(row(QStringLiteral("a"), QStringLiteral("2024-03-05"), QStringLiteral("main")));
    const QVariantList got = items.get(id);
    // A date-like text stays a text in a text column; the pool reads back as its name.
    EXPECT_EQ(got.at(1).toString(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(got.at(3).toString(), QStringLiteral("main"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT pool FROM helper_items WHERE id = %1").arg(id)).toInt(),
              scalar(QStringLiteral("SELECT id FROM helper_pools WHERE pool_name = 'main'")).toInt());
    // A pool name that matches no pool is refused, naming it; no pool at all is stored as null.
    const QString all =
        QStringLiteral("SELECT string_agg(helper_items::text, ';' ORDER BY id) FROM helper_items");
    const QVariant before = scalar(all);
    EXPECT_TRUE(thrownText<Critical>([&] {
                    items.create(row(QStringLiteral("b"), QStringLiteral("n"), QStringLiteral("gone")));
                }).contains(QLatin1String("\"gone\"")));
    EXPECT_EQ(scalar(all), before);
    const int id2 = items.create(row(QStringLiteral("b"), QStringLiteral("n")));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT pool FROM helper_items WHERE id = %1").arg(id2)).isNull());
    // select compares the first `size` columns.
    EXPECT_EQ(items.select(row(QStringLiteral("a"), QStringLiteral("other")), 1), QVariantList{id});
    EXPECT_EQ(items.select(row(QStringLiteral("a"), QStringLiteral("other")), 2), QVariantList());
    // Invalid input is refused as the subclass says; a stored row it refuses reads as Critical.
    QVariantList bad = row(QStringLiteral("c"));
    bad[2] = QStringLiteral("-1");
    EXPECT_THROW(items.create(bad), Assert);
    QSqlQuery(getDataBase())
        .exec(QStringLiteral("UPDATE helper_items SET amount = -1 WHERE id = %1").arg(id2));
    try {
        items.get(id2);
        ADD_FAILURE() << "no exception";
    } catch (const Assert&) {
        ADD_FAILURE() << "a stored row was reported as an internal fault";
    } catch (const Critical& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).startsWith(QStringLiteral("ASSERT failure in : \"amount\" file ")));
    }
    EXPECT_THROW(items.get(QString()), Assert);
}

TEST_F(SqlCatalogue, WritersFillUserAndNulls)
{
    writeActionLog(QStringLiteral("clients_log"), QStringLiteral("'[KSM2] Add to clients by user: %1'"),
                   QStringLiteral("h1"));
    writeActionLog(QStringLiteral("clients_log"), QStringLiteral("'x %1'"), QStringLiteral("NULL"));
    writeActionLog(QStringLiteral("clients_log"), QStringLiteral("'y %1'"), missingValue());
    writeActionLogs(QStringLiteral("clients_log"), {QVariant(QVariantList{QString(), QStringLiteral("m")})});
    QSqlQuery q(getDataBase());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT hostname, message FROM clients_log ORDER BY id")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("h1"));
    EXPECT_EQ(q.value(1).toString(),
              QStringLiteral("[KSM2] Add to clients by user: ") + ksmtest::catalogueParams().superuser);
    // A host typed as "NULL" is that text; only a missing one is NULL.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("NULL"));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("m"));
    const int task = insertTaskToQueue({{QStringLiteral("task_type"), QStringLiteral("3")},
                                        {QStringLiteral("client"), sqlValueOrNull(QStringLiteral("c'1"))}});
    EXPECT_EQ(scalar(QStringLiteral("SELECT client FROM task_queue WHERE id = %1").arg(task)).toString(),
              QStringLiteral("c'1"));
}

TEST_F(SqlCatalogue, Transactions)
{
    QSqlDatabase db = getDataBase();
    Items items;
    // Two successive transactions, the first committed before the second begins.
    for (const char* name : {"t1", "t2"}) {
        CustomSqlQuery q(&db);
        q.transactionOrThrow();
        items.create(row(QString::fromLatin1(name)));
        q.commitOrThrow();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM helper_items")).toInt(), 2);

    {
        // A second transaction is refused; a look-up made and dropped beside the open
        // transaction does not end it.
        CustomSqlQuery owner(&db);
        owner.transactionOrThrow();
        items.create(row(QStringLiteral("t3")));
        {
            CustomSqlQuery other(&db);
            const QString text = thrownText<Assert>([&] { other.transaction(); });
            EXPECT_TRUE(
                text.startsWith(QStringLiteral("ASSERT failure in : \"Transaction is already in progress\" "
                                               "file ")))
                << text.toStdString();
            other.execOrThrow(QStringLiteral("SELECT 1"), CustomSqlQuery::FirstRow);
            EXPECT_EQ(other.value(0).toInt(), 1);
            EXPECT_FALSE(other.commit());
        }
        EXPECT_TRUE(CustomSqlQuery::transactionInProgress());
        owner.commitOrThrow();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM helper_items")).toInt(), 3);

    {
        // Destroyed without commit, after a statement threw: rolled back, flag clear.
        CustomSqlQuery q(&db);
        std::lock_guard<std::mutex> lock(getTransactionMutex());
        q.transactionOrThrow();
        items.create(row(QStringLiteral("t4")));
        EXPECT_THROW(items.create(row(QStringLiteral("t4"))), DBException);
    }
    EXPECT_FALSE(CustomSqlQuery::transactionInProgress());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM helper_items")).toInt(), 3);

    {
        CustomSqlQuery q(&db);
        EXPECT_EQ(thrownText<DBException>([&] {
                      q.execOrThrow(QStringLiteral("SELECT 1 WHERE false"), CustomSqlQuery::NotEmpty,
                                    QStringLiteral("extra"));
                  }),
                  QStringLiteral(
                      "Incorrect data size in SQL request! extra \n\nQuery was: SELECT 1 WHERE false\n"));
        EXPECT_TRUE(thrownText<DBException>([&] {
                        q.execOrThrow(QStringLiteral("SELEC 1"), CustomSqlQuery::NoCheck,
                                      QStringLiteral("x"));
                    }).endsWith(QStringLiteral("Extra message: An error occurred during SQL request! x")));
    }
}

TEST_F(SqlCatalogue, CommitAndRollbackWhenTheServerEndsTheSession)
{
    QSqlDatabase db = getDataBase();
    {
        CustomSqlQuery q(&db);
        q.transactionOrThrow();
        terminateMainBackend();
        // The commit fails and is not tried again: the fixed text alone.
        EXPECT_EQ(thrownText<DBException>([&] { q.commitOrThrow(); }),
                  QStringLiteral("An error occurred during commiting to DB \n\n"));
        EXPECT_TRUE(CustomSqlQuery::transactionInProgress());
    }
    // The owner's rollback failed too: the flag stays set until the connection is reopened.
    EXPECT_TRUE(CustomSqlQuery::transactionInProgress());
    QSqlDatabase reopened = getDataBase();
    EXPECT_TRUE(reopened.isOpen());
    EXPECT_FALSE(CustomSqlQuery::transactionInProgress());
    CustomSqlQuery q(&reopened);
    EXPECT_TRUE(q.transaction());
    EXPECT_TRUE(q.commit());
}

TEST_F(SqlCatalogue, ReconnectAfterTheServerEndsTheSession)
{
    const int before = scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    terminateMainBackend();
    // The first statement finds the session gone; the next use reopens the connection.
    QSqlQuery failing(getDataBase());
    EXPECT_FALSE(failing.exec(QStringLiteral("SELECT 1")));
    const QVariant after = scalar(QStringLiteral("SELECT pg_backend_pid()"));
    EXPECT_TRUE(after.toString().at(0).isDigit()) << after.toString().toStdString();
    EXPECT_NE(after.toInt(), before);

    // Background threads get connections of their own, reopened after a logout.
    auto background = [] {
        QSqlDatabase t = SessionState::instance().tableModelDb();
        QSqlDatabase m = getDataBase();
        QSqlQuery q(t);
        const bool ok = q.exec(QStringLiteral("SELECT 1")) && q.first();
        return QStringList{t.connectionName(), m.connectionName(),
                           ok ? QStringLiteral("ok") : q.lastError().text()};
    };
    // A thread of its own: its connections go when it ends.
    auto onThread = [&] {
        QStringList result;
        std::thread t([&] { result = background(); });
        t.join();
        return result;
    };
    const QStringList first = onThread();
    EXPECT_TRUE(first.at(0).startsWith(QStringLiteral("table_model_connection#")))
        << first.at(0).toStdString();
    EXPECT_TRUE(first.at(1).startsWith(QStringLiteral("main_connection#"))) << first.at(1).toStdString();
    EXPECT_EQ(first.at(2), QStringLiteral("ok"));
    SessionState::instance().closeConnections();
    EXPECT_EQ(onThread().at(2), QStringLiteral("ok"));
    EXPECT_EQ(SessionState::instance().tableModelDb().connectionName(),
              QStringLiteral("table_model_connection"));
    EXPECT_TRUE(getDataBase().isOpen());
}

TEST_F(SqlCatalogue, MultiInsertSplitAroundItsLimit)
{
    // Rows of two-byte letters, so characters and UTF-8 bytes differ.
    auto makeRows = [](int count, int offset) {
        QVariantList rows;
        for (int i = 0; i < count; ++i)
            rows << QVariant(QVariantList{QString::number(offset + i).rightJustified(6, QLatin1Char('0')) +
                                          QString(50000, QChar(0x044F))});
        return rows;
    };
    const int rowBytes = SqlText::multiRow(makeRows(1, 0).at(0)).toUtf8().size();
    const int perStatement = (multiInsertSplitLimit - 1) / rowBytes + 1; // the row that crosses the limit
    struct Case
    {
        int rows, statements;
    };
    const Case cases[] = {
        {perStatement - 1, 1}, {perStatement, 1}, {perStatement + 1, 2}, {2 * perStatement, 2}};
    int offset = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        QSqlQuery(getDataBase()).exec(QStringLiteral("UPDATE split_statements SET n = 0"));
        const QVariantList keys = multiInsertSplit(QStringLiteral("split_rows"), {QStringLiteral("v")},
                                                   makeRows(c.rows, offset), false);
        offset += c.rows;
        EXPECT_EQ(keys.size(), c.rows);
        EXPECT_EQ(scalar(QStringLiteral("SELECT n FROM split_statements")).toInt(), c.statements);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM split_rows")).toInt(), offset);
    // Conflicting rows are skipped and return no key.
    const QVariantList again =
        multiInsertSplit(QStringLiteral("split_rows"), {QStringLiteral("v")}, makeRows(2, offset - 1), true);
    EXPECT_EQ(again.size(), 1);
}

TEST_F(SqlCatalogue, TimeStampsUnderSeveralTimeZones)
{
    struct Case
    {
        const char* tz;
        const char* text;
    };
    const Case cases[] = {
        {"UTC", "2024-03-05 14:07:09.120+00"},
        {"Europe/Moscow", "2024-03-05 14:07:09.120+03"},
        {"Asia/Kolkata", "2024-03-05 14:07:09.120+05:30"},
        {"America/St_Johns", "2024-03-05 14:07:09.120-03:30"},
        {"America/New_York", "2024-03-05 14:07:09.120-05"},
    };
    const QByteArray savedTz = qgetenv("TZ");
    Items items;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        qputenv("TZ", c.tz);
        tzset();
        const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9, 120), Qt::LocalTime);
        EXPECT_EQ(formatSqlDateTime(local), QString::fromLatin1(c.text));
        // As a date-time value, and as an ISO text for a time-stamp column: the same instant.
        const int id =
            items.create(row(QStringLiteral("v%1").arg(++n), QStringLiteral("n"), QString(), local));
        const int id2 =
            items.create(row(QStringLiteral("t%1").arg(n), QStringLiteral("2024-03-05T14:07:09.120"),
                             QString(), QStringLiteral("2024-03-05T14:07:09.120")));
        for (int key : {id, id2})
            EXPECT_EQ(scalar(QStringLiteral(
                                 "SELECT (extract(epoch FROM ts) * 1000)::bigint FROM helper_items WHERE id "
                                 "= %1")
                                 .arg(key))
                          .toLongLong(),
                      local.toMSecsSinceEpoch());
        // The date-like text in the text column stays as typed.
        EXPECT_EQ(items.get(id2).at(1).toString(), QStringLiteral("2024-03-05T14:07:09.120"));
    }
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}
