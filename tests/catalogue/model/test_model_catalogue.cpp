// The table model against a real PostgreSQL: refresh and swap, counts, client-side filters and
// sorts, the SQL the table view composes, the busy session mutex, wide results and lifetimes.
// Qt's model checker watches the proxy and both buffers through every one of them.
#include "catalogue_session.h"
#include "model.h"
#include "nativeconnection.h"
#include "qt_print.h"
#include "rowmemory.h"
#include "session.h"
#include "universalmodel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <mutex>
#include <vector>

using KSGUI::SessionState;

namespace {

const char* const scratch[] = {
    "CREATE TABLE model_items (id integer PRIMARY KEY, name text, state text, amount integer, "
    "ts timestamp, tstz timestamptz)",
    "INSERT INTO model_items VALUES (1, 'AB', 'ok', 30, '2024-03-01 10:20:30', '2024-03-01 10:20:30+00'), "
    "(2, 'xaby', 'failed', 10, NULL, NULL), (3, 'ab', 'ok', 20, NULL, NULL), "
    "(4, 'cd', 'running', 40, NULL, NULL), (5, 'a%b', 'ok', 50, NULL, NULL), "
    "(6, 'a_b', 'failed', 60, NULL, NULL), (7, 'O''Brien', 'ok', 70, NULL, NULL)",
    "CREATE TABLE paged_rows AS SELECT g AS id, 'row ' || g AS name FROM generate_series(1, 41) g",
};

const QString itemsQuery =
    QStringLiteral("SELECT id, name, state, amount, ts, tstz FROM model_items ORDER BY id");

// Collects the debug lines of the model while a test runs.
QStringList gLog;
std::mutex gLogMutex;
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    gLog << text;
}

class ModelCatalogue : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* statement : scratch)
            exec(QString::fromUtf8(statement));
        model = std::make_unique<Model>(nullptr);
        watchItemModels();
        loaded = std::make_unique<QSignalSpy>(model.get(), &Model::modelIsLoaded);
        updated = std::make_unique<QSignalSpy>(model.get(), &Model::bufferModelUpdated);
        sized = std::make_unique<QSignalSpy>(model.get(), &Model::unpagedModelSizeChanged);
        std::lock_guard<std::mutex> lock(gLogMutex);
        gLog.clear();
    }

    void TearDown() override
    {
        stopCollecting();
        model.reset();
        CatalogueSessionTest::TearDown();
    }

    // The model's log goes to gLog in place of the handler there was (the suite's QML warning
    // net), which stopCollecting or TearDown puts back.
    void startCollecting()
    {
        if (!collecting)
            previousHandler = qInstallMessageHandler(collect);
        collecting = true;
    }
    void stopCollecting()
    {
        if (collecting)
            qInstallMessageHandler(previousHandler);
        collecting = false;
    }

    // The proxy the view binds to and the two buffers behind it, each under a checker that
    // ends the test at the first broken rule; the checkers go with the models.
    void watchItemModels()
    {
        std::vector<QAbstractItemModel*> models{model->getModel()};
        for (UniversalModel* buffer : model->findChildren<UniversalModel*>())
            models.push_back(buffer);
        ASSERT_EQ(models.size(), 3u);
        for (QAbstractItemModel* m : models)
            new QAbstractItemModelTester(m, QAbstractItemModelTester::FailureReportingMode::Fatal, m);
    }

    // The checker walks every cell at every signal: tests of tens of thousands of rows, which
    // are about their order, go without it.
    void unwatchItemModels()
    {
        for (QAbstractItemModelTester* tester : model->findChildren<QAbstractItemModelTester*>())
            delete tester;
    }

    static void exec(const QString& statement)
    {
        QSqlQuery q(KSGUI::getDataBase());
        ASSERT_TRUE(q.exec(statement)) << statement.toStdString() << q.lastError().text().toStdString();
    }

    // Waits for the refreshes under way and delivers what they queued.
    static void settle()
    {
        Model::refreshPool()->waitForDone();
        QCoreApplication::processEvents();
    }

    void load(const QString& query, const QString& tail = QString())
    {
        model->setQuery(query, tail);
        settle();
        ASSERT_EQ(loaded->count(), 1);
        model->swapModel();
        loaded->clear();
        updated->clear();
    }

    // Runs `statement`, refreshes and shows what the refresh read.
    void refreshAfter(const QString& statement)
    {
        exec(statement);
        model->select();
        settle();
        ASSERT_EQ(loaded->count(), 1);
        loaded->clear();
        model->swapModel();
    }

    QStringList column(int c)
    {
        QStringList out;
        for (int r = 0; r < model->getModel()->rowCount(); ++r)
            out << model->get(r, c).toString();
        return out;
    }

    std::unique_ptr<Model> model;
    std::unique_ptr<QSignalSpy> loaded, updated, sized;
    QtMessageHandler previousHandler = nullptr;
    bool collecting = false;
};

TEST_F(ModelCatalogue, UnchangedRefreshEmitsNothingAndOneCellChangeSwapsOnce)
{
    load(itemsQuery);
    EXPECT_EQ(model->get(0, 1).toString(), "AB");
    EXPECT_EQ(model->getInt(3, 3), 40);

    model->select();
    settle();
    EXPECT_EQ(updated->count(), 0);
    EXPECT_EQ(loaded->count(), 0);

    exec(QStringLiteral("UPDATE model_items SET name = 'changed' WHERE id = 1"));
    model->select();
    settle();
    EXPECT_EQ(updated->count(), 1);
    EXPECT_EQ(loaded->count(), 1);
    EXPECT_FALSE(model->equalModels());
    EXPECT_EQ(model->get(0, 1).toString(), "AB") << "the front stays until the view swaps";
    model->swapModel();
    EXPECT_EQ(model->get(0, 1).toString(), "changed");

    // Unswapped news is announced again by the next refresh.
    loaded->clear();
    exec(QStringLiteral("UPDATE model_items SET amount = 99 WHERE id = 7"));
    model->select();
    settle();
    model->select();
    settle();
    EXPECT_EQ(loaded->count(), 2);
    model->swapModel();
    EXPECT_EQ(model->getInt(6, 3), 99);
    EXPECT_TRUE(model->equalModels() == false);
}

// After a swap only the shown result stays in memory: the one swapped out is freed, not kept in
// the buffer that the next refresh refills.
TEST_F(ModelCatalogue, SwappedOutResultIsFreed)
{
    load(itemsQuery);
    auto* front =
        qobject_cast<UniversalModel*>(static_cast<QAbstractProxyModel*>(model->getModel())->sourceModel());
    ASSERT_NE(front, nullptr);
    std::weak_ptr<const ResultData> old = front->resultData();
    ASSERT_FALSE(old.expired());

    exec(QStringLiteral("UPDATE model_items SET name = 'changed' WHERE id = 1"));
    model->select();
    settle();
    ASSERT_EQ(loaded->count(), 1);
    model->swapModel();
    QThreadPool::globalInstance()->waitForDone(); // where results are let go of
    EXPECT_EQ(front->rowCount(), 0);
    EXPECT_TRUE(old.expired()) << "nothing else holds the old rows";
    EXPECT_EQ(model->get(0, 1).toString(), "changed");
}

// A page that opens clears the model: its views hear of that once, with no rows left. Told while
// the rows were still there, every view rebuilt the rows it shows only to drop them at once.
TEST_F(ModelCatalogue, ClearingTellsViewsOnceWithNoRows)
{
    load(itemsQuery);
    QAbstractItemModel* proxy = model->getModel();
    ASSERT_EQ(proxy->rowCount(), 7);
    std::vector<int> rowsAtReset;
    QObject guard;
    QObject::connect(proxy, &QAbstractItemModel::modelReset, &guard,
                     [&] { rowsAtReset.push_back(proxy->rowCount()); });
    model->clear();
    EXPECT_EQ(rowsAtReset, std::vector<int>{0});
}

TEST_F(ModelCatalogue, CellsKeepTheirTypesAndTimeStampsTheirInstant)
{
    load(itemsQuery);
    EXPECT_EQ(model->get(0, 0).type(), QVariant::Int);
    EXPECT_EQ(model->get(0, 4).toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30), Qt::LocalTime));
    EXPECT_EQ(model->get(0, 5).toDateTime().toUTC(),
              QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30), Qt::UTC));
    EXPECT_TRUE(model->get(1, 4).isNull());
    EXPECT_FALSE(model->get(99, 0).isValid());
    EXPECT_EQ(model->getInt(99, 0), 0);
    EXPECT_FALSE(model->get(0, -1).isValid());
}

// Cells are kept as the server sent them, one after the other: each must read back on its own,
// whatever stands beside it, and NULL must stay apart from an empty text.
TEST_F(ModelCatalogue, StoredCellsReadBackAsSent)
{
    const QString longText = QString(70000, QLatin1Char('y')) + QStringLiteral("end");
    const struct
    {
        const char* expression;
        QVariant expected;
    } cases[] = {
        {"12", 12},
        {"34", 34}, // right after 12: must not read as 1234
        {"NULL::integer", QVariant(QVariant::Int)},
        {"''", QString("")},
        {"NULL::text", QVariant(QVariant::String)},
        {"'a'", QString("a")},
        {"NULL::bigint", QVariant(QVariant::LongLong)},
        {"9000000000::bigint", qlonglong(9000000000)},
        {"'x' || repeat('y', 70000) || 'end'", QString("x") + longText},
        {"'\\x00ff41'::bytea", QString("\\000\\377A")}, // the driver asks for the escape form
        {"'Grüße ✓'", QString::fromUtf8("Grüße ✓")},
        {"2.5::float8", 2.5},
        {"true", true},
        {"''", QString("")},
    };
    QStringList expressions;
    for (const auto& c : cases)
        expressions << QString::fromUtf8(c.expression);
    // Two equal rows and one of NULLs only: row boundaries must hold too.
    const QString row = expressions.join(QLatin1Char(','));
    // The NULLs take the first row's column types.
    QStringList nulls;
    for (size_t c = 0; c < std::size(cases); ++c)
        nulls << QStringLiteral("NULL");
    load(QStringLiteral("SELECT %1 UNION ALL SELECT %2 UNION ALL SELECT %1").arg(row, nulls.join(',')));
    ASSERT_EQ(model->getModel()->rowCount(), 3);
    for (int r : {0, 2}) {
        for (int c = 0; c < int(std::size(cases)); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1 %2").arg(r).arg(cases[c].expression).toStdString());
            const QVariant v = model->get(r, c);
            EXPECT_EQ(v.type(), cases[c].expected.type());
            EXPECT_EQ(v.isNull(), cases[c].expected.isNull());
            EXPECT_EQ(v, cases[c].expected);
        }
    }
    for (int c = 0; c < int(std::size(cases)); ++c)
        EXPECT_TRUE(model->get(1, c).isNull()) << cases[c].expression;
}

// A statement whose every column is of a type read in binary is read so: each cell must read as
// its text form reads in the session's date style, the odd values (NaN, the infinities, a year
// outside 1 to 9999) as the text the server writes for them, and NULL as NULL; a sort takes the
// same number of each.
TEST_F(ModelCatalogue, BinaryCellsReadAsTheirTextForms)
{
    const char* const expressions[] = {
        "32767::int2",
        "(-32768)::int2",
        "2147483647",
        "(-2147483648)::int4",
        "9223372036854775807::int8",
        "(-9223372036854775807 - 1)::int8",
        "4294967295::oid",
        "true",
        "false",
        "2.5::float8",
        "0.1::float8",
        "'-0'::float8",
        "1e308::float8",
        "'4.9e-324'::float8",
        "'NaN'::float8",
        "'Infinity'::float8",
        "'-Infinity'::float8",
        "0::numeric",
        "123.456::numeric",
        "-0.001::numeric",
        "1e20::numeric",
        "12345678901234567890.123456789::numeric",
        "0.0001000::numeric",
        "100000000::numeric",
        "0.000000000000000000015::numeric",
        "'NaN'::numeric",
        "'Infinity'::numeric",
        "'-Infinity'::numeric",
        // Wider than a double: digits beyond its range, below its least, a long fraction, and the
        // widest the server writes (131,072 digits before the point, 16,383 after).
        "('1' || repeat('0', 1100))::numeric",
        "('0.' || repeat('0', 1100) || '1')::numeric",
        "('-0.' || repeat('3', 1100))::numeric",
        "('9' || repeat('0', 131071))::numeric",
        "('0.' || repeat('1', 16383))::numeric",
        "'2024-03-01'::date",
        "'1999-12-31'::date",
        "'0001-01-01'::date",
        "'0044-03-15 BC'::date",
        "'10000-01-01'::date",
        "'infinity'::date",
        "'-infinity'::date",
        "'10:20:30'::time",
        "'10:20:30.5'::time",
        "'10:20:30.123456'::time",
        "'24:00:00'::time",
        "'00:00:00.000001'::time",
        "'23:59:59.9999'::time",
        "'2024-03-01 10:20:30'::timestamp",
        "'2024-03-01 10:20:30.5'::timestamp",
        "'2024-03-01 10:20:30.123456'::timestamp",
        "'1999-12-31 23:59:59.9995'::timestamp",
        "'1900-01-01 00:00:00'::timestamp",
        "'infinity'::timestamp",
        "'-infinity'::timestamp",
        "'0044-03-15 10:00:00 BC'::timestamp",
        "'10000-01-01 00:00:00'::timestamp",
        "'2024-03-01 10:20:30+00'::timestamptz",
        "'2024-07-01 10:20:30.25+03'::timestamptz",
        "'1999-12-31 23:59:59.9995+00'::timestamptz",
        "'infinity'::timestamptz",
        "''::text",
        "'a'::text",
        "'Grüße ✓'::text",
        "repeat('y', 70000)",
        "'ab'::char(4)",
        "'x'::varchar(10)",
        "'pg'::name",
        "'{\"a\": [1, 2]}'::json",
    };
    QStringList values, nulls;
    for (const char* e : expressions) {
        values << QString::fromUtf8(e);
        nulls << QStringLiteral("NULL");
    }
    // An integer column first tells the form the rows came in: four bytes in binary.
    const QByteArray statement = QStringLiteral("SELECT 12345678, %1 UNION ALL SELECT 1, %2")
                                     .arg(values.join(QStringLiteral(", ")), nulls.join(QStringLiteral(", ")))
                                     .toUtf8();
    PGconn* conn = KSGUI::nativeConnection(KSGUI::getDataBase().driver());
    ASSERT_NE(conn, nullptr);
    PGresult* textResult = PQexec(conn, statement.constData());
    ASSERT_EQ(PQresultStatus(textResult), PGRES_TUPLES_OK) << PQresultErrorMessage(textResult);
    const ResultData text(textResult);
    // Rows by a binary copy, and row by row (what a statement the copy refuses gets).
    std::shared_ptr<const ResultData> binary;
    for (bool byCopy : {true, false}) {
        SCOPED_TRACE(byCopy ? "by copy" : "row by row");
        QString error;
        bool visited = false;
        binary = ResultData::fetch(conn, statement, nullptr, error, visited, nullptr,
                                   ResultData::Statements::AsTheyStand, nullptr, byCopy);
        ASSERT_TRUE(binary) << error.toStdString();
        ASSERT_EQ(binary->rowCount(), 2);
        int length = 0;
        binary->rawValue(0, 0, &length);
        ASSERT_EQ(length, 4) << "the statement was not read in binary";
        for (int row : {0, 1}) {
            for (int c = 1; c < binary->columnCount(); ++c) {
                SCOPED_TRACE(QStringLiteral("row %1: %2").arg(row).arg(values.at(c - 1)).toStdString());
                const QVariant expected = text.value(row, c), got = binary->value(row, c);
                EXPECT_EQ(got.type(), expected.type());
                EXPECT_EQ(got.isNull(), expected.isNull());
                EXPECT_EQ(got, expected);
                EXPECT_EQ(got.toString(), expected.toString());
                if (text.valueType(c) == QVariant::Double) {
                    bool textOk = false, binaryOk = false;
                    const double t = text.realValue(row, c, &textOk),
                                 b = binary->realValue(row, c, &binaryOk);
                    EXPECT_EQ(binaryOk, textOk);
                    if (textOk) {
                        EXPECT_EQ(b, t);
                    }
                }
            }
        }
    }
    // Odd values come as the text the server writes, a year BC not as the year AD.
    const std::pair<const char*, const char*> odd[] = {
        {"'0044-03-15 BC'::date", "0044-03-15 BC"},
        {"'0044-03-15 10:00:00 BC'::timestamp", "0044-03-15 10:00:00 BC"},
        {"'10000-01-01'::date", "10000-01-01"},
        {"'-infinity'::timestamp", "-infinity"},
        {"'NaN'::numeric", "NaN"},
        {"'-Infinity'::float8", "-Infinity"},
    };
    for (const auto& [expression, shown] : odd) {
        const QVariant v = binary->value(0, values.indexOf(QString::fromUtf8(expression)) + 1);
        EXPECT_EQ(v.type(), QVariant::String) << expression;
        EXPECT_EQ(v.toString(), QString::fromUtf8(shown)) << expression;
    }
}

// A column of a type not read in binary (an interval, bytes, an address, an array) brings the
// whole statement in text, each cell as it always read.
TEST_F(ModelCatalogue, ColumnsNotReadInBinaryComeAsText)
{
    const struct
    {
        const char* expression;
        const char* shown;
    } cases[] = {
        {"interval '1 day 02:03:04'", "1 day 02:03:04"},
        {"'\\x00ff41'::bytea", "\\000\\377A"},
        {"inet '10.0.0.1/8'", "10.0.0.1/8"},
        {"ARRAY[1, 2]", "{1,2}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        load(QStringLiteral("SELECT 12345678, now()::timestamp, %1").arg(QString::fromUtf8(c.expression)));
        EXPECT_EQ(model->get(0, 0).toInt(), 12345678);
        EXPECT_EQ(model->get(0, 1).type(), QVariant::DateTime);
        EXPECT_EQ(model->get(0, 2).toString(), QString::fromUtf8(c.shown));
        auto* proxy = static_cast<QAbstractProxyModel*>(model->getModel());
        int length = 0;
        qobject_cast<UniversalModel*>(proxy->sourceModel())->resultData()->rawValue(0, 0, &length);
        EXPECT_EQ(length, 8) << "read in text";
        model->clear();
        loaded->clear();
    }
}

// Rows from a server's list take the same store: numbers stay numbers and sort as such, an empty
// text is an empty cell.
TEST_F(ModelCatalogue, RowsFromAListAreStoredLikeAResult)
{
    model->setRows({3, "b", 10, "", 2, QString::fromUtf8("ç")}, 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(loaded->count(), 1);
    model->swapModel();
    ASSERT_EQ(model->getModel()->rowCount(), 3);
    EXPECT_EQ(model->get(0, 0), QVariant(3.0));
    EXPECT_EQ(model->get(0, 1).toString(), "b");
    EXPECT_TRUE(model->get(1, 1).isNull());
    EXPECT_EQ(model->get(2, 1).toString(), QString::fromUtf8("ç"));
    model->setSort(0, true);
    EXPECT_EQ(column(0), QStringList({"2", "3", "10"}));
}

// Enough rows of uneven widths that the store grows many times while it is filled; every cell of
// every row must still read back, and rows in blocks the reading handed on must be ordered.
TEST_F(ModelCatalogue, EveryRowOfALargeResultReadsBack)
{
    unwatchItemModels();
    const int rows = 30000;
    model->setSort(0, false);
    load(QStringLiteral("SELECT g, CASE WHEN g % 5 = 0 THEN NULL ELSE repeat(chr(65 + g % 26), g % 300) END, "
                        "g % 3 = 0 FROM generate_series(1, %1) g")
             .arg(rows));
    ASSERT_EQ(model->getModel()->rowCount(), rows);
    int wrong = 0;
    for (int r = 0; r < rows && wrong < 5; ++r) {
        const int g = rows - r; // column 0 descending
        const QVariant text = model->get(r, 1);
        const bool ok = model->getInt(r, 0) == g &&
                        (g % 5 == 0 ? text.isNull()
                                    : text.toString() == QString(g % 300, QLatin1Char(char(65 + g % 26)))) &&
                        model->get(r, 2).toBool() == (g % 3 == 0);
        if (!ok) {
            ++wrong;
            ADD_FAILURE() << "row " << r << ": " << model->getInt(r, 0) << " "
                          << text.toString().left(20).toStdString();
        }
    }
}

// An error or a cancel after the server sent some rows, or before the first: nothing of them is
// shown, the front stays, the reason is told, and the connection takes the next query.
TEST_F(ModelCatalogue, AnErrorAfterSomeRowsKeepsTheFrontAndTheConnection)
{
    load(itemsQuery);
    const struct
    {
        const char* failing; // the cell of row g
        const char* told;
    } cases[] = {
        {"CASE WHEN g = 20000 THEN 1 / (g - g) ELSE g END", "division by zero"},
        {"CASE WHEN g = 1 THEN 1 / (g - g) ELSE g END", "division by zero"},
        {"CASE WHEN g = 20000 AND pg_cancel_backend(pg_backend_pid()) THEN 0 ELSE g END",
         "canceling statement due to user request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        model->setQuery(
            QStringLiteral("SELECT %1, repeat('r', 50), g % 2 = 0 FROM generate_series(1, 30000) g")
                .arg(QString::fromUtf8(c.failing)));
        settle();
        EXPECT_EQ(loaded->count(), 0);
        EXPECT_TRUE(model->queryError().contains(QString::fromUtf8(c.told)))
            << model->queryError().toStdString();
        EXPECT_EQ(model->get(0, 1).toString(), "AB");
        EXPECT_EQ(model->getModel()->rowCount(), 7);
    }
    model->setQuery(QStringLiteral("SELECT 'next'"));
    settle();
    ASSERT_EQ(loaded->count(), 1);
    model->swapModel();
    EXPECT_EQ(model->get(0, 0).toString(), "next");
}

// Statements of every form read their rows, whether a binary copy can take them or they come the
// ordinary way: an end the copy's parentheses must not swallow, a semicolon inside, a lock the
// copy refuses, no rows at all, NULLs only.
TEST_F(ModelCatalogue, EveryFormOfAStatementReadsItsRows)
{
    const struct
    {
        const char* text;
        QStringList shown; // each row's cells joined by '|', NULL as "-"
    } cases[] = {
        {"SELECT id, name FROM model_items WHERE id < 3 ORDER BY id", {"1|AB", "2|xaby"}},
        {"SELECT id, name FROM model_items WHERE id < 3 ORDER BY id;  ;\n", {"1|AB", "2|xaby"}},
        {"SELECT id, name FROM model_items WHERE id < 3 ORDER BY id -- the last line", {"1|AB", "2|xaby"}},
        {"  (SELECT id, name FROM model_items WHERE id = 1)", {"1|AB"}},
        {"values (1, 'a;b')", {"1|a;b"}},
        {"TABLE model_items ORDER BY id LIMIT 1",
         {"1|AB|ok|30|2024-03-01T10:20:30|" +
          QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30), Qt::UTC).toLocalTime().toString(Qt::ISODate)}},
        {"WITH t AS (SELECT 7 AS v) SELECT v, 'w' FROM t", {"7|w"}},
        {"SELECT id, name FROM model_items WHERE id = 7 FOR UPDATE", {"7|O'Brien"}},
        {"/* a comment first */ SELECT 1, 'c'", {"1|c"}},
        {"SELECT id, name FROM model_items WHERE false", {}},
        {"SELECT NULL::integer, NULL::text, NULL::timestamptz", {"-|-|-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        model->clear();
        loaded->clear();
        load(QString::fromUtf8(c.text));
        EXPECT_EQ(model->queryError(), QString());
        QStringList rows;
        for (int r = 0; r < model->getModel()->rowCount(); ++r) {
            QStringList cells;
            for (int col = 0; col < model->getModel()->columnCount(); ++col) {
                const QVariant v = model->get(r, col);
                cells << (v.isNull()                       ? QStringLiteral("-")
                          : v.type() == QVariant::DateTime ? v.toDateTime().toString(Qt::ISODate)
                                                           : v.toString());
            }
            rows << cells.join(QLatin1Char('|'));
        }
        EXPECT_EQ(rows, c.shown);
    }
}

// A text of several statements shows the last one's rows, in the view's order, as a plain query
// call would return them.
TEST_F(ModelCatalogue, SeveralStatementsShowTheLastOnesRows)
{
    model->setSort(0, false);
    const struct
    {
        const char* text;
        QStringList shown; // column 0, top down
    } cases[] = {
        {"SELECT g FROM generate_series(1, 600) g; SELECT g FROM generate_series(1, 3) g", {"3", "2", "1"}},
        {"SET application_name = 'm'; SELECT g FROM generate_series(4, 5) g", {"5", "4"}},
        {"SELECT g FROM generate_series(1, 600) g; SET application_name = 'n'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        model->clear();
        loaded->clear();
        model->setQuery(QString::fromUtf8(c.text));
        settle();
        if (loaded->count() == 1)
            model->swapModel();
        EXPECT_EQ(model->getModel()->rowCount(), c.shown.size());
        EXPECT_EQ(column(0), c.shown);
    }
}

TEST_F(ModelCatalogue, PagedQueriesCountOnceAndSignalOnlyChanges)
{
    const QString q = QStringLiteral("SELECT id, name FROM paged_rows ORDER BY id");
    load(q, QStringLiteral(" OFFSET 20 LIMIT 10"));
    EXPECT_EQ(model->getModel()->rowCount(), 10);
    EXPECT_EQ(model->getInt(0, 0), 21);
    EXPECT_EQ(model->getUnpagedModelSize(), 41u);
    EXPECT_EQ(sized->count(), 1);

    model->select();
    settle();
    EXPECT_EQ(sized->count(), 1) << "an unchanged total is not announced";

    exec(QStringLiteral("INSERT INTO paged_rows VALUES (42, 'row 42')"));
    model->select();
    settle();
    EXPECT_EQ(sized->count(), 2);
    EXPECT_EQ(model->getUnpagedModelSize(), 42u);
    EXPECT_EQ(loaded->count(), 0) << "the page itself did not change";

    model->setQuery(QStringLiteral("SELECT id FROM paged_rows WHERE id > 40"));
    settle();
    EXPECT_EQ(model->getUnpagedModelSize(), 42u) << "an unpaged query runs no count";
    EXPECT_FALSE(model->setUnpagedModelSize());
}

// The rows of a page and the total of all pages are read at one moment: a row committed while
// the refresh reads is in neither, and the next refresh shows it in both.
TEST_F(ModelCatalogue, APageAndItsTotalAreOfOneMoment)
{
    const QString q = QStringLiteral("WITH pause AS MATERIALIZED (SELECT pg_sleep(0.5)) "
                                     "SELECT id, name FROM paged_rows, pause ORDER BY id");
    const QString tail = QStringLiteral(" OFFSET 40 LIMIT 10");
    model->setQuery(q, tail);
    // The refresh's reading has begun once its statement sleeps.
    QSqlQuery sleeping(KSGUI::getDataBase());
    for (bool started = false; !started;) {
        ASSERT_TRUE(
            sleeping.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep' "
                                         "AND datname = current_database() AND pid <> pg_backend_pid()")));
        started = sleeping.next() && sleeping.value(0).toInt() > 0;
        ASSERT_FALSE(started == false && Model::refreshPool()->activeThreadCount() == 0)
            << "the refresh ended before it was seen reading";
    }
    exec(QStringLiteral("INSERT INTO paged_rows VALUES (42, 'row 42')"));
    settle();
    ASSERT_EQ(loaded->count(), 1);
    model->swapModel();
    loaded->clear();
    EXPECT_EQ(column(0), QStringList({"41"}));
    EXPECT_EQ(model->getUnpagedModelSize(), 41u);

    model->select();
    settle();
    ASSERT_EQ(loaded->count(), 1);
    model->swapModel();
    EXPECT_EQ(column(0), QStringList({"41", "42"}));
    EXPECT_EQ(model->getUnpagedModelSize(), 42u);
}

TEST_F(ModelCatalogue, ClientSideFiltersAndSorts)
{
    load(itemsQuery);
    QSignalSpy filtered(model.get(), &Model::filtered);
    QSignalSpy sorted(model.get(), &Model::sorted);
    const QStringList all = {"AB", "xaby", "ab", "cd", "a%b", "a_b", "O'Brien"};
    struct Step
    {
        const char* what;
        std::function<void(Model&)> act;
        QStringList names;
    };
    const std::vector<Step> steps = {
        {"soft ab", [](Model& m) { m.setSoftFilter(1, "ab"); }, {"AB", "xaby", "ab"}},
        {"empty soft removes", [](Model& m) { m.setSoftFilter(1, ""); }, all},
        {"pick failed", [](Model& m) { m.setPickFilter(2, "failed"); }, {"AB", "ab", "cd", "a%b", "O'Brien"}},
        {"pick is exact", [](Model& m) { m.setPickFilter(2, "OK"); }, {"AB", "ab", "cd", "a%b", "O'Brien"}},
        {"pick again toggles",
         [](Model& m) { m.setPickFilter(2, "OK"); },
         {"AB", "ab", "cd", "a%b", "O'Brien"}},
        {"reset alone refilters nothing",
         [](Model& m) { m.resetReverseFilters(2); },
         {"AB", "ab", "cd", "a%b", "O'Brien"}},
        {"next filter op applies it",
         [](Model& m) { m.setSoftFilter(1, "B"); },
         {"AB", "xaby", "ab", "a%b", "a_b", "O'Brien"}},
        {"pick with soft", [](Model& m) { m.setPickFilter(2, "ok"); }, {"xaby", "a_b"}},
        {"reset clears picks too", [](Model& m) { m.resetSoftFilters(); }, all},
        {"sort amount desc",
         [](Model& m) { m.setSort(3, false); },
         {"O'Brien", "a_b", "a%b", "cd", "AB", "ab", "xaby"}},
        {"default sort", [](Model& m) { m.setSort(); }, all},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*model);
        EXPECT_EQ(column(1), s.names);
    }
    EXPECT_EQ(filtered.count(), 8);
    ASSERT_EQ(sorted.count(), 2);
    EXPECT_EQ(sorted.at(0), (QList<QVariant>{3, false}));
    EXPECT_EQ(sorted.at(1), (QList<QVariant>{0, true}));

    // The same value picked twice leaves an empty list.
    model->setPickFilter(2, "ok");
    model->setPickFilter(2, "ok");
    EXPECT_FALSE(model->isReverseFilteredColumn(2));
    EXPECT_EQ(model->getReverseFilters(2), QStringList());

    // Sort and filters survive a swap.
    model->setSort(3, true);
    model->setSoftFilter(2, "o");
    exec(QStringLiteral("UPDATE model_items SET amount = 5 WHERE id = 7"));
    model->select();
    settle();
    model->swapModel();
    EXPECT_EQ(column(1), (QStringList{"O'Brien", "ab", "AB", "a%b"}));
    EXPECT_TRUE(model->isSoftFilteredColumn(2));
    EXPECT_EQ(model->getSoftFilter(2), "o");
}

// The row order a refresh builds beside its query is the order Qt's own sorting proxy gives the
// same buffer: every column type, NULLs, NaN, infinite dates, ties (kept in result order).
TEST_F(ModelCatalogue, ReadyMadeOrderMatchesTheItemModelsSort)
{
    exec(QStringLiteral(
        "CREATE TABLE refreshed_mixed_types AS SELECT g AS id, (g * 7) % 5 AS small, "
        "CASE WHEN g % 6 = 0 THEN NULL ELSE (g * 13) % 9 END::bigint AS big, "
        "CASE g % 7 WHEN 0 THEN 'NaN'::float8 WHEN 1 THEN NULL ELSE ((g * 37) % 11) / 4.0 END AS real, "
        "(g % 4)::numeric / 3 AS num, (ARRAY['b', 'B', 'a', '\u00e9t\u00e9', '', NULL])[1 + g % 6] AS txt, "
        "CASE WHEN g % 5 = 0 THEN NULL ELSE g % 3 = 0 END AS flag, "
        "CASE g % 9 WHEN 0 THEN 'infinity'::date WHEN 1 THEN NULL ELSE date '2024-01-01' + (g * 5) % 17 END "
        "AS day, "
        "CASE WHEN g % 8 = 0 THEN NULL ELSE time '10:00' + (g % 5) * interval '1 minute' END AS t, "
        "CASE WHEN g % 10 = 0 THEN NULL ELSE timestamp '2024-03-31 01:00' + (g % 13) * interval '17 minute' "
        "END "
        "AS ts, timestamptz '2024-01-01 00:00+00' + ((g * 11) % 7) * interval '1 hour' AS tstz, g::oid AS o, "
        "0 AS bump FROM generate_series(1, 60) g"));
    load(QStringLiteral("SELECT * FROM refreshed_mixed_types"));
    auto* proxy = static_cast<QAbstractProxyModel*>(model->getModel());
    const int columns = proxy->columnCount();
    ASSERT_EQ(columns, 13);
    auto shownRows = [](QAbstractProxyModel* p) {
        QList<int> out;
        for (int r = 0; r < p->rowCount(); ++r)
            out << p->mapToSource(p->index(r, 0)).row();
        return out;
    };
    auto expected = [&](int column, bool ascending) {
        QSortFilterProxyModel reference;
        reference.setSourceModel(proxy->sourceModel());
        reference.setSortRole(Qt::UserRole + column);
        reference.sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        return shownRows(&reference);
    };
    int bump = 0;
    for (int column = 0; column < columns; ++column) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(
                QStringLiteral("column %1 %2").arg(column).arg(ascending ? "asc" : "desc").toStdString());
            model->setSort(column, ascending);
            EXPECT_EQ(shownRows(proxy), expected(column, ascending)) << "sorted on the spot";
            // A refresh with new cells brings its order made on the refresh thread.
            refreshAfter(QStringLiteral("UPDATE refreshed_mixed_types SET bump = %1").arg(++bump));
            EXPECT_EQ(shownRows(proxy), expected(column, ascending)) << "ordered by the refresh";
        }
    }
}

// A swap tells the view what changed: the rows whose cells differ, rows added or removed at the
// end; a reset only for the first rows or another shape. Soft filters fold case beyond ASCII.
TEST_F(ModelCatalogue, SwapTellsOnlyWhatChanged)
{
    exec(QStringLiteral(
        "CREATE TABLE refreshed_rows AS SELECT g AS id, 'row ' || g AS name FROM generate_series(1, 50) g"));
    const QString q = QStringLiteral("SELECT id, name FROM refreshed_rows ORDER BY id");
    load(q);
    QAbstractItemModel* proxy = model->getModel();
    QSignalSpy resets(proxy, &QAbstractItemModel::modelReset);
    QSignalSpy changed(proxy, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(proxy, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(proxy, &QAbstractItemModel::rowsRemoved);
    model->setSort(0, false); // rows 50..1
    auto refresh = [&](const QString& statement) {
        changed.clear();
        refreshAfter(statement);
    };
    auto rowsOf = [](const QList<QVariant>& signal) {
        return std::make_pair(signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row());
    };

    refresh(QStringLiteral("UPDATE refreshed_rows SET name = 'new' WHERE id IN (10, 11, 40)"));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(rowsOf(changed.at(0)), std::make_pair(10, 10)) << "id 40 is shown in row 10";
    EXPECT_EQ(rowsOf(changed.at(1)), std::make_pair(39, 40)) << "ids 11 and 10";
    EXPECT_EQ(model->get(10, 1).toString(), "new");

    refresh(QStringLiteral("DELETE FROM refreshed_rows WHERE id > 45"));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 45);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 49);
    EXPECT_EQ(proxy->rowCount(), 45);
    EXPECT_GE(changed.count(), 1) << "every shown row moved up by five";

    refresh(
        QStringLiteral("INSERT INTO refreshed_rows SELECT g, 'row ' || g FROM generate_series(46, 52) g"));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 45);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 51);
    EXPECT_EQ(model->getInt(0, 0), 52);
    EXPECT_EQ(resets.count(), 0) << "no swap above reset the view";

    // Another shape resets.
    model->setQuery(QStringLiteral("SELECT id FROM refreshed_rows"));
    settle();
    model->swapModel();
    EXPECT_EQ(resets.count(), 1);

    // Case folding beyond ASCII, as the text comparison does it (the long s folds to s).
    exec(QStringLiteral(
        "INSERT INTO refreshed_rows VALUES (60, '\u017Fun'), (61, '\u00C9t\u00E9'), (62, 'sun')"));
    model->setQuery(QStringLiteral("SELECT id, name FROM refreshed_rows WHERE id >= 60 ORDER BY id"));
    settle();
    model->swapModel();
    model->setSort(0, true);
    for (const auto& c : std::vector<std::pair<QString, QList<int>>>{
             {"SUN", {60, 62}}, {"\u00E9T\u00C9", {61}}, {"un", {60, 62}}, {"x", {}}}) {
        model->setSoftFilter(1, c.first);
        QList<int> ids;
        for (int r = 0; r < proxy->rowCount(); ++r)
            ids << model->getInt(r, 0);
        EXPECT_EQ(ids, c.second) << c.first.toStdString();
    }
}

// A swap tells views the roles of the columns whose cells changed, in every changed row, so cells
// whose values stayed are not laid out again; a NULL and an empty text differ; rows that moved up
// differ in each column their neighbours' cells differ in; past the ranges told one by one, one
// range still tells only the changed columns.
TEST_F(ModelCatalogue, SwapTellsTheColumnsThatChanged)
{
    unwatchItemModels(); // 150 rows: the checker would walk them at every signal
    exec(QStringLiteral("CREATE TABLE role_rows AS SELECT g AS id, 'row ' || g AS name, '' AS note "
                        "FROM generate_series(1, 150) g"));
    load(QStringLiteral("SELECT id, name, note FROM role_rows ORDER BY id"));
    QAbstractItemModel* proxy = model->getModel();
    QSignalSpy changed(proxy, &QAbstractItemModel::dataChanged);
    // Each column's role, and its face's.
    const int face = UniversalModel::firstFaceRole - UniversalModel::firstColumnRole;
    const int id = 256, name = 257, note = 258;
    struct Case
    {
        const char* statement;
        std::vector<std::pair<int, int>> rows; // each signal's first and last row
        QVector<int> roles;
    };
    const Case cases[] = {
        {"UPDATE role_rows SET name = 'new' WHERE id = 3", {{2, 2}}, {name, name + face}},
        {"UPDATE role_rows SET note = NULL WHERE id = 3", {{2, 2}}, {note, note + face}},
        {"UPDATE role_rows SET name = 'x', note = 'y' WHERE id IN (1, 40)",
         {{0, 0}, {39, 39}},
         {name, name + face, note, note + face}},
        {"UPDATE role_rows SET note = 'z'", {{0, 149}}, {note, note + face}},
        {"UPDATE role_rows SET name = name || '.' WHERE id % 2 = 0", {{0, 149}}, {name, name + face}},
        {"DELETE FROM role_rows WHERE id = 1", {{0, 148}}, {id, id + face, name, name + face}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        changed.clear();
        refreshAfter(QString::fromUtf8(c.statement));
        ASSERT_EQ(changed.count(), static_cast<int>(c.rows.size()));
        for (int i = 0; i < changed.count(); ++i) {
            const QList<QVariant>& signal = changed.at(i);
            EXPECT_EQ(signal.at(0).toModelIndex().row(), c.rows[size_t(i)].first);
            EXPECT_EQ(signal.at(1).toModelIndex().row(), c.rows[size_t(i)].second);
            EXPECT_EQ(signal.at(2).value<QVector<int>>(), c.roles);
        }
    }
    EXPECT_EQ(model->getInt(0, 0), 2);
    EXPECT_EQ(model->get(0, 1).toString(), "row 2.");
    EXPECT_EQ(model->get(0, 2).toString(), "z");
    EXPECT_EQ(model->getInt(148, 0), 150);
}

// A result of several of the blocks that a refresh keys as they arrive, sorted on every kind of
// key its refresh orders without the item models' help: ordered and nearly ordered columns (merged
// runs), numbers in no order with ties, negatives, NULLs and minus zero (sorted by bytes), a NaN,
// texts; alone and under a soft filter. The order must be the one Qt's own sorting proxy gives.
// 2000 rows are eight blocks of 256 and give the nearly ordered column four runs; the order shows
// at that size as at any larger one, and large results belong to the table-model benchmark.
TEST_F(ModelCatalogue, LargeResultsOrderAsTheItemModelsSort)
{
    unwatchItemModels();
    const int rows = 2000;
    exec(QStringLiteral(
             "CREATE TABLE refreshed_large_rows AS SELECT g AS id, "
             "CASE WHEN g % 600 = 0 THEN -g ELSE g END AS nearly, g % 7 AS ties, "
             "CASE WHEN g % 13 = 0 THEN NULL ELSE (g * 7919) % 1001 - 500 END::bigint AS scattered, "
             "CASE g % 11 WHEN 0 THEN '-0'::float8 WHEN 1 THEN NULL ELSE ((g * 37) % 101 - 50) / 8.0 END "
             "AS real, CASE WHEN g = 777 THEN 'NaN'::float8 ELSE (g % 5) / 2.0 END AS withnan, "
             "lpad(g::text, 6, '0') AS padded, 'k' || ((g * 13) % 500) AS word, 0 AS bump "
             "FROM generate_series(1, %1) g")
             .arg(rows));
    load(QStringLiteral("SELECT * FROM refreshed_large_rows"));
    auto* proxy = static_cast<QAbstractProxyModel*>(model->getModel());
    ASSERT_EQ(proxy->rowCount(), rows);
    const int columns = proxy->columnCount();
    const int padded = 6;
    auto shownRows = [](QAbstractProxyModel* p) {
        QList<int> out;
        for (int r = 0; r < p->rowCount(); ++r)
            out << p->mapToSource(p->index(r, 0)).row();
        return out;
    };
    auto expected = [&](int column, bool ascending, const QString& filter) {
        QSortFilterProxyModel reference;
        reference.setSourceModel(proxy->sourceModel());
        reference.setSortRole(Qt::UserRole + column);
        reference.sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        QList<int> out;
        for (int source : shownRows(&reference))
            if (filter.isEmpty() || proxy->sourceModel()
                                        ->index(source, 0)
                                        .data(Qt::UserRole + padded)
                                        .toString()
                                        .contains(filter, Qt::CaseInsensitive))
                out << source;
        return out;
    };
    int bump = 0;
    for (const QString& filter : {QString(), QStringLiteral("3")}) {
        model->setSoftFilter(padded, filter);
        for (int column = 0; column < columns - 1; ++column) {
            for (const bool ascending : {true, false}) {
                SCOPED_TRACE(QStringLiteral("column %1 %2 filter '%3'")
                                 .arg(column)
                                 .arg(ascending ? "asc" : "desc", filter)
                                 .toStdString());
                model->setSort(column, ascending);
                const QList<int> want = expected(column, ascending, filter);
                EXPECT_EQ(shownRows(proxy), want) << "sorted on the spot";
                refreshAfter(
                    QStringLiteral("UPDATE refreshed_large_rows SET bump = %1 WHERE id = 1").arg(++bump));
                EXPECT_EQ(shownRows(proxy), expected(column, ascending, filter)) << "ordered by the refresh";
            }
        }
    }
}

// Rows are compared by every byte of every cell: a change anywhere in a cell, a longer run of the
// same byte, bytes moving from one cell to the next, an empty text becoming NULL, a NULL moving
// to another cell are told; rewriting the same cells is not.
TEST_F(ModelCatalogue, EveryByteOfARowCounts)
{
    exec(QStringLiteral("CREATE TABLE changed_cells (id integer, a text, b text)"));
    exec(QStringLiteral(
        "INSERT INTO changed_cells VALUES (1, '', 'x'), (2, 'ab', 'c'), (3, repeat('z', 40), 'q'), "
        "(4, 'abcdefghijklmnopq', ''), (5, 'same', 'same')"));
    load(QStringLiteral("SELECT id, a, b FROM changed_cells ORDER BY id"));
    QSignalSpy changed(model->getModel(), &QAbstractItemModel::dataChanged);
    const struct
    {
        const char* statement;
        int row; // -1: no change
    } cases[] = {
        {"UPDATE changed_cells SET a = NULL WHERE id = 1", 0},
        {"UPDATE changed_cells SET a = '' WHERE id = 1", 0},
        {"UPDATE changed_cells SET b = 'xxx' WHERE id = 1", 0},
        {"UPDATE changed_cells SET b = 'xxxx' WHERE id = 1", 0},
        {"UPDATE changed_cells SET b = 'xxxxx' WHERE id = 1", 0},
        {"UPDATE changed_cells SET a = 'a', b = 'bc' WHERE id = 2", 1},
        {"UPDATE changed_cells SET a = repeat('z', 39) || 'y' WHERE id = 3", 2},
        {"UPDATE changed_cells SET a = repeat('z', 20) || 'y' || repeat('z', 19) WHERE id = 3", 2},
        {"UPDATE changed_cells SET a = 'abcdefghijklmnopQ' WHERE id = 4", 3},
        {"UPDATE changed_cells SET b = NULL WHERE id = 4", 3},
        // The same bytes, the NULL in the other cell.
        {"UPDATE changed_cells SET a = NULL WHERE id = 5", 4},
        {"UPDATE changed_cells SET a = 'same', b = NULL WHERE id = 5", 4},
        {"UPDATE changed_cells SET a = a, b = b", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        exec(QString::fromUtf8(c.statement));
        model->select();
        settle();
        ASSERT_EQ(loaded->count(), c.row < 0 ? 0 : 1);
        if (c.row < 0)
            continue;
        loaded->clear();
        changed.clear();
        model->swapModel();
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), c.row);
        EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), c.row);
    }
    EXPECT_TRUE(model->get(3, 2).isNull());
    EXPECT_EQ(model->get(3, 1).toString(), "abcdefghijklmnopQ");
}

// A refresh reads the rows against the shown ones and keeps the shown result's chunks where the
// same rows came again: wherever the change falls, or when rows go or come, every cell shown
// after the swap is the catalogue's.
TEST_F(ModelCatalogue, ARefreshShowsTheCatalogueWhereverTheChangeFalls)
{
    exec(QStringLiteral("CREATE TABLE streamed_rows AS SELECT g AS id, CASE WHEN g % 7 = 0 THEN NULL "
                        "ELSE repeat(chr(97 + g % 26), g % 200) END AS a, g % 11 AS b "
                        "FROM generate_series(1, 9000) g"));
    const QString q = QStringLiteral("SELECT id, a, b FROM streamed_rows ORDER BY id");
    load(q);
    const struct
    {
        const char* statement;
        bool changes;
    } cases[] = {
        {"UPDATE streamed_rows SET a = a", false},
        {"UPDATE streamed_rows SET b = -1 WHERE id = 1", true},
        {"UPDATE streamed_rows SET a = 'middle' WHERE id = 4096", true},
        {"UPDATE streamed_rows SET a = 'next' WHERE id = 4097", true},
        {"UPDATE streamed_rows SET a = NULL WHERE id = 9000", true},
        {"DELETE FROM streamed_rows WHERE id > 8192", true},
        {"INSERT INTO streamed_rows SELECT g, repeat('n', g % 90), 0 FROM generate_series(8193, 9100) g",
         true},
        {"UPDATE streamed_rows SET a = '' WHERE id = 14", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        exec(QString::fromUtf8(c.statement));
        model->select();
        settle();
        ASSERT_EQ(loaded->count(), c.changes ? 1 : 0);
        loaded->clear();
        if (c.changes)
            model->swapModel();
        QSqlQuery read(KSGUI::getDataBase());
        ASSERT_TRUE(read.exec(q));
        int row = 0, wrong = 0;
        for (; read.next() && wrong < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                const QVariant shown = model->get(row, col);
                if (shown.isNull() != read.value(col).isNull() ||
                    shown.toString() != read.value(col).toString()) {
                    ++wrong;
                    ADD_FAILURE() << "row " << row << " column " << col << ": "
                                  << shown.toString().toStdString();
                }
            }
        EXPECT_EQ(model->getModel()->rowCount(), row);
    }
}

// Rows that stay are kept as they were, in the memory of the result shown, while rows change,
// come or go before, between or after them; every cell shown is the catalogue's.
TEST_F(ModelCatalogue, AChangedRefreshKeepsTheRowsThatStayed)
{
    unwatchItemModels();
    exec(QStringLiteral("CREATE TABLE kept_rows AS SELECT g AS id, 'row ' || g AS name FROM "
                        "generate_series(1, 200000) g"));
    const QString q = QStringLiteral("SELECT id, name FROM kept_rows ORDER BY id");
    load(q);
    auto shownData = [this] {
        auto* proxy = static_cast<QAbstractProxyModel*>(model->getModel());
        return qobject_cast<UniversalModel*>(proxy->sourceModel())->resultData();
    };
    const char* const statements[] = {
        "UPDATE kept_rows SET name = 'changed' WHERE id = 100000",
        "INSERT INTO kept_rows VALUES (0, 'first')",
        "DELETE FROM kept_rows WHERE id BETWEEN 150000 AND 150010",
        "INSERT INTO kept_rows SELECT g, 'new ' || g FROM generate_series(200001, 200100) g",
        "DELETE FROM kept_rows WHERE id < 3",
    };
    for (const char* statement : statements) {
        SCOPED_TRACE(statement);
        const std::shared_ptr<const ResultData> before = shownData();
        refreshAfter(QString::fromUtf8(statement));
        const std::shared_ptr<const ResultData> after = shownData();
        EXPECT_GT(after->sharedRows(*before), after->rowCount() / 2);
        QSqlQuery read(KSGUI::getDataBase());
        ASSERT_TRUE(read.exec(q));
        int row = 0, wrong = 0;
        for (; read.next() && wrong < 5; ++row)
            if (model->getInt(row, 0) != read.value(0).toInt() ||
                model->get(row, 1).toString() != read.value(1).toString()) {
                ++wrong;
                ADD_FAILURE() << "row " << row << ": " << model->getInt(row, 0);
            }
        EXPECT_EQ(model->getModel()->rowCount(), row);
    }
}

// Rows are written into memory that released results gave back: a page opened after another and
// a refresh after the last one's rows were let go of show their own rows, none of the earlier.
TEST_F(ModelCatalogue, MemoryGivenBackShowsOnlyTheNewRows)
{
    unwatchItemModels();
    exec(QStringLiteral("CREATE TABLE reused_rows AS SELECT g AS id, repeat(chr(97 + g % 26), g % 50) AS t "
                        "FROM generate_series(1, 60000) g"));
    const QString q = QStringLiteral("SELECT id, t FROM reused_rows ORDER BY id");
    const struct
    {
        const char* statement;
        bool opens; // the model is cleared first, as a page that opens clears it
    } steps[] = {
        {"UPDATE reused_rows SET t = upper(t) || 'b'", false},
        {"DELETE FROM reused_rows WHERE id > 30000", true},
        {"INSERT INTO reused_rows SELECT g, repeat('c', g % 70) FROM generate_series(30001, 70000) g", false},
        {"UPDATE reused_rows SET t = NULL WHERE id % 3 = 0", true},
        {"UPDATE reused_rows SET t = 'x' WHERE id = 5", false},
    };
    load(q);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.statement);
        exec(QString::fromUtf8(step.statement));
        if (step.opens) {
            model->clear();
            QThreadPool::globalInstance()->waitForDone(); // where released results are freed
            ASSERT_GT(ksm::RowMemory::instance().freeBytes(), 0u) << "nothing was given back to write into";
        }
        model->setQuery(q);
        settle();
        ASSERT_EQ(loaded->count(), 1);
        loaded->clear();
        model->swapModel();
        QThreadPool::globalInstance()->waitForDone();
        QSqlQuery read(KSGUI::getDataBase());
        ASSERT_TRUE(read.exec(q));
        int row = 0, wrong = 0;
        for (; read.next() && wrong < 5; ++row)
            if (model->getInt(row, 0) != read.value(0).toInt() ||
                model->get(row, 1).isNull() != read.value(1).isNull() ||
                model->get(row, 1).toString() != read.value(1).toString()) {
                ++wrong;
                ADD_FAILURE() << "row " << row << ": " << model->get(row, 1).toString().toStdString();
            }
        EXPECT_EQ(model->getModel()->rowCount(), row);
    }
}

// The WHERE clauses the table view composes for its filter types, run as the model runs them.
TEST_F(ModelCatalogue, FilterClausesOfTheViewSelectTheRightRows)
{
    const struct
    {
        const char* clause;
        QStringList ids;
    } cases[] = {
        {" WHERE CAST(id AS TEXT)  LIKE ANY(ARRAY['3'])", {"3"}},
        {" WHERE CAST(id AS TEXT)  LIKE ANY(ARRAY['1','2','3'])", {"1", "2", "3"}},
        {" WHERE CAST(name AS TEXT)  ILIKE ANY(ARRAY['%ab%'])", {"1", "2", "3"}},
        // LIKE wildcards typed in a header filter are escaped and match only themselves.
        {" WHERE CAST(name AS TEXT)  ILIKE ANY(ARRAY['%a\\%b%'])", {"5"}},
        {" WHERE CAST(name AS TEXT)  ILIKE ANY(ARRAY['%a\\_b%'])", {"6"}},
        {" WHERE CAST(name AS TEXT)  ILIKE ANY(ARRAY['%o''b%'])", {"7"}},
        {" WHERE CAST(state AS TEXT) NOT LIKE ANY(ARRAY['ok']) AND CAST(state AS TEXT) NOT LIKE "
         "ANY(ARRAY['failed'])",
         {"4"}},
        {" WHERE id  in (SELECT id FROM paged_rows WHERE name IN ('row 2','row 4'))", {"2", "4"}},
        {" WHERE amount > 45", {"5", "6", "7"}},
        {" WHERE CAST(name AS TEXT)  ILIKE ANY(ARRAY['%b%']) AND CAST(state AS TEXT) NOT LIKE "
         "ANY(ARRAY['ok'])",
         {"2", "6"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clause);
        model->clear();
        loaded->clear();
        model->setQuery(
            QStringLiteral("SELECT id FROM model_items %1 ORDER BY id").arg(QString::fromUtf8(c.clause)) +
            QString(++n, QLatin1Char(' ')));
        settle();
        if (!c.ids.isEmpty()) {
            ASSERT_EQ(loaded->count(), 1);
            model->swapModel();
        }
        EXPECT_EQ(column(0), c.ids);
    }
}

// A table without a refresh timer asks once: a busy connection must delay its rows, not lose them.
// Asked again meanwhile, the same rows are read once.
TEST_F(ModelCatalogue, BusySessionMutexDelaysTheRefresh)
{
    const QString waitLine = QStringLiteral("locking in Model::select() : ");
    const auto waitsLogged = [&waitLine] {
        std::lock_guard<std::mutex> lock(gLogMutex);
        return gLog.filter(waitLine).size();
    };
    load(itemsQuery);
    startCollecting();
    for (const int asks : {1, 3}) {
        SCOPED_TRACE(asks);
        exec(QStringLiteral("UPDATE model_items SET name = 'late%1' WHERE id = 1").arg(asks));
        const int before = waitsLogged();
        {
            std::lock_guard<std::mutex> busy(SessionState::instance().dbMutex());
            model->select();
            while (waitsLogged() == before)
                QThread::yieldCurrentThread();
            for (int i = 1; i < asks; ++i)
                model->select();
        }
        settle();
        EXPECT_EQ(waitsLogged(), before + 1);
        ASSERT_EQ(loaded->count(), 1) << "the refresh ran once the connection was free";
        model->swapModel();
        loaded->clear();
        EXPECT_EQ(model->get(0, 1).toString(), QStringLiteral("late%1").arg(asks));
    }
    stopCollecting();
    EXPECT_TRUE(gLog.filter(waitLine).first().startsWith(waitLine + itemsQuery.right(40)));
}

TEST_F(ModelCatalogue, FailuresAreLoggedOnceUntilASuccess)
{
    startCollecting();
    auto failures = [] {
        std::lock_guard<std::mutex> lock(gLogMutex);
        return gLog.filter(QStringLiteral("Can`t get model")).size();
    };
    model->setQuery(QStringLiteral("SELECT nothing FROM nowhere"));
    settle();
    model->select();
    settle();
    EXPECT_EQ(failures(), 1);
    model->setQuery(QStringLiteral("SELECT 1"));
    settle();
    model->setQuery(QStringLiteral("SELECT id FROM paged_rows"), QStringLiteral(" LIMIT 5"));
    exec(QStringLiteral("DROP TABLE paged_rows"));
    model->select();
    settle();
    EXPECT_EQ(failures(), 2);
    stopCollecting();
    EXPECT_EQ(loaded->count(), 1) << "only the good query announced data";
}

// A statement the read-only snapshot cannot run (it writes) runs as the page wrote it: its
// rows are shown and what it writes is in the catalogue.
TEST_F(ModelCatalogue, AStatementThatWritesRunsAsThePageWroteIt)
{
    exec(QStringLiteral("CREATE SEQUENCE page_numbers"));
    exec(QStringLiteral("CREATE TABLE page_log (v integer)"));
    exec(QStringLiteral("CREATE SEQUENCE paged_numbers"));
    const struct
    {
        const char* text;
        const char* tail; // a paged query is read beside its total, in a read-only snapshot
        const char* shown;
        const char* probe; // the catalogue's state the statement changes
        const char* before;
        const char* after;
    } cases[] = {
        {"SELECT nextval('page_numbers')", "", "1", "SELECT is_called::text FROM page_numbers", "false",
         "true"},
        {"WITH made AS (INSERT INTO page_log VALUES (7) RETURNING v) SELECT v FROM made", "", "7",
         "SELECT count(*) FROM page_log", "0", "1"},
        {"SELECT nextval('paged_numbers')", " OFFSET 0 LIMIT 5", "1",
         "SELECT is_called::text FROM paged_numbers", "false", "true"},
    };
    auto probe = [](const char* text) {
        QSqlQuery q(KSGUI::getDataBase());
        EXPECT_TRUE(q.exec(QString::fromUtf8(text)) && q.next()) << text;
        return q.value(0).toString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(probe(c.probe), c.before);
        model->clear();
        loaded->clear();
        model->setQuery(QString::fromUtf8(c.text), QString::fromUtf8(c.tail));
        settle();
        EXPECT_EQ(model->queryError(), QString());
        ASSERT_EQ(loaded->count(), 1);
        model->swapModel();
        EXPECT_EQ(column(0), QStringList({c.shown}));
        EXPECT_EQ(probe(c.probe), c.after);
    }
}

// A read the catalogue refuses is told with its reason until a read of the same query succeeds,
// also when that read brings the rows already shown; a new query starts without one.
TEST_F(ModelCatalogue, AFailedReadIsToldUntilAGoodOne)
{
    QSignalSpy told(model.get(), &Model::queryErrorChanged);
    exec(QStringLiteral("CREATE TABLE flaky_rows (a integer)"));
    exec(QStringLiteral("INSERT INTO flaky_rows VALUES (1)"));
    load(QStringLiteral("SELECT a FROM flaky_rows"));
    EXPECT_EQ(model->queryError(), QString());
    exec(QStringLiteral("ALTER TABLE flaky_rows RENAME COLUMN a TO b"));
    model->select();
    settle();
    EXPECT_TRUE(model->queryError().contains(QStringLiteral("column \"a\" does not exist")))
        << model->queryError().toStdString();
    EXPECT_FALSE(model->queryError().contains(QStringLiteral("DECLARE")))
        << "the reason quotes the page's statement as the page wrote it";
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(model->get(0, 0).toInt(), 1) << "the rows read before stay";
    exec(QStringLiteral("ALTER TABLE flaky_rows RENAME COLUMN b TO a"));
    model->select();
    settle();
    EXPECT_EQ(model->queryError(), QString());
    EXPECT_EQ(loaded->count(), 0) << "the same rows as shown";
    model->setQuery(QStringLiteral("SELECT nothing FROM nowhere"));
    settle();
    EXPECT_FALSE(model->queryError().isEmpty());
    model->setQuery(QStringLiteral("SELECT 1"));
    EXPECT_EQ(model->queryError(), QString()) << "before the new query is read";
}

TEST_F(ModelCatalogue, ColumnsBeyondSeventyHaveNoRoleName)
{
    QStringList cols;
    for (int i = 0; i < 75; ++i)
        cols << QStringLiteral("%1 AS c%1").arg(i);
    load(QStringLiteral("SELECT ") + cols.join(QLatin1Char(',')));
    const auto roles = model->getModel()->roleNames();
    EXPECT_EQ(roles.value(256 + 69), "col69");
    EXPECT_FALSE(roles.contains(256 + 70));
    EXPECT_EQ(roles.value(UniversalModel::firstFaceRole + 69), "face69");
    EXPECT_FALSE(roles.contains(UniversalModel::firstFaceRole + 70));
    EXPECT_EQ(model->getModel()->columnCount(), 75);
    EXPECT_EQ(model->getInt(0, 69), 69);
    EXPECT_EQ(model->getInt(0, 74), 74);
    EXPECT_TRUE(model->isVisibleColumn(QStringLiteral("col3")));
}

TEST_F(ModelCatalogue, ResultsOfAnAbandonedQueryAreNeverShown)
{
    model->setQuery(QStringLiteral("SELECT 'old', pg_sleep(0.3)"));
    model->setQuery(QStringLiteral("SELECT 'new'"));
    settle();
    if (loaded->count() == 0) { // the new query met the busy mutex: the timer would retry
        model->select();
        settle();
    }
    ASSERT_EQ(loaded->count(), 1);
    model->swapModel();
    EXPECT_EQ(model->get(0, 0).toString(), "new");
}

TEST_F(ModelCatalogue, DestroyingTheModelWaitsForItsRefresh)
{
    model->setQuery(QStringLiteral("SELECT pg_sleep(0.3)"));
    model.reset(); // must neither crash nor leave work behind that touches the model
    settle();
    SUCCEED();
}

} // namespace
