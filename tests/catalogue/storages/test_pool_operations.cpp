// Pool operations of rules and strategies: the kind choosing the table, the duplicate guard, the
// value rules and the deletion by kind.
#include "pooloperationmanagement.h"
#include "qt_print.h"
#include "storage_fixture.h"

using namespace KSGUI;
using namespace ksmtest;

namespace {

QVariantList operation(const QVariant& owner, const QString& pool, int action = 9, int capacity = 80,
                       const QString& windowStart = QStringLiteral("01:00"))
{
    return {owner,
            pool,
            action,
            true,
            capacity,
            true,
            QStringLiteral("2 days"),
            false,
            windowStart,
            QStringLiteral("05:30")};
}

class PoolOperations : public CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO global_schedule (id, client_id, pool_id, resource_type) "
                                        "VALUES (5, 1, 1, 1)")));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO backup_strategies (strategy_id, name, pool_id) VALUES (5, "
                                "'policy', 1)")));
        mCopies = addPoolRow(QStringLiteral("copies"), 1);
    }
    int mCopies = 0;
};

TEST_F(PoolOperations, TheKindChoosesTheTableAndTheOwnerColumn)
{
    const struct
    {
        QVariant kind;
        const char* table;
        const char* owner;
    } cases[] = {
        {0, "global_schedule_replication", "rule"},
        {1, "backup_strategies_replication", "strategy"},
        {QStringLiteral("1"), "backup_strategies_replication", "strategy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM global_schedule_replication; DELETE FROM "
                                        "backup_strategies_replication")));
        const int id =
            run(KSDbEnum::AddPoolOperation, {c.kind, operation(5, QStringLiteral("copies"))}).toInt();
        ASSERT_GT(id, 0);
        EXPECT_EQ(
            rows(QStringLiteral("SELECT %1, pool, action, execution_criteria_enabled, capacity, "
                                "capacity_enabled, period, period_enabled, work_window_start::text, "
                                "work_window_end::text FROM %2 WHERE id = %3")
                     .arg(QString::fromUtf8(c.owner), QString::fromUtf8(c.table))
                     .arg(id)),
            QStringList{QStringLiteral("5|%1|9|true|80|true|2 days|false|01:00:00|05:30:00").arg(mCopies)});
        const QVariantList got = run(KSDbEnum::GetPoolOperation, {c.kind, QString::number(id)}).toList();
        ASSERT_EQ(got.size(), 10);
        EXPECT_EQ(got.at(1).toString(), QStringLiteral("copies"));
        EXPECT_EQ(got.at(8).toTime(), QTime(1, 0));
    }
}

TEST_F(PoolOperations, AKindThatNamesNoTableIsRefusedBeforeAnySql)
{
    const int kept =
        scalar(QStringLiteral("INSERT INTO global_schedule_replication (rule, pool) VALUES (5, %1) "
                              "RETURNING id")
                   .arg(mCopies))
            .toInt();
    for (const QVariant& kind : {QVariant(2), QVariant(255), QVariant(-1), QVariant(256),
                                 QVariant(4294967296.0), QVariant(QStringLiteral("rule"))}) {
        SCOPED_TRACE(kind.toString().toStdString());
        const QString text = thrownText<Critical>([&] {
            run(KSDbEnum::DeletePoolOperation, {kind, QVariantList{kept}});
        });
        // A kind is a byte: one outside it is no kind at all.
        const QString refusal = kind.toInt() == 2 || kind.toInt() == 255
                                    ? QStringLiteral("unknown pool operation kind")
                                    : QStringLiteral("is not a number from 0 to 255");
        EXPECT_TRUE(text.contains(refusal)) << text.toStdString();
        EXPECT_TRUE(thrownText<Critical>([&] {
                        run(KSDbEnum::AddPoolOperation, {kind, operation(5, QStringLiteral("copies"))});
                    }).contains(refusal));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM global_schedule_replication")).toInt(), 1);
}

TEST_F(PoolOperations, OneOperationPerOwnerAndPool)
{
    run(KSDbEnum::AddPoolOperation, {0, operation(5, QStringLiteral("copies"))});
    EXPECT_EQ(thrownText<DBException>([] {
                  run(KSDbEnum::AddPoolOperation, {0, operation(5, QStringLiteral("copies"), 7, 10)});
              }),
              QStringLiteral("Replication for current instance with chosen pool exists already."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM global_schedule_replication")).toInt(), 1);
    // The strategy with the same number lives in the other table.
    EXPECT_GT(run(KSDbEnum::AddPoolOperation, {1, operation(5, QStringLiteral("copies"))}).toInt(), 0);
    // Another pool of the same rule is a new operation.
    addPoolRow(QStringLiteral("more"), 1);
    EXPECT_GT(run(KSDbEnum::AddPoolOperation, {0, operation(5, QStringLiteral("more"))}).toInt(), 0);
}

TEST_F(PoolOperations, ValueRules)
{
    const struct
    {
        const char* name;
        QVariantList values;
        const char* column; // nullptr: accepted
    } cases[] = {
        {"capacity 0", operation(5, QStringLiteral("copies"), 9, 0), nullptr},
        {"action 0", operation(5, QStringLiteral("copies"), 0), "action"},
        {"no pool", operation(5, QString()), "pool"},
        {"owner 0", operation(0, QStringLiteral("copies")), "rule"},
        {"window start", operation(5, QStringLiteral("copies"), 9, 80, QStringLiteral("25:00")),
         "work_window_start"},
        {"nine values", operation(5, QStringLiteral("copies")).mid(0, 9),
         "values.size() == mParamsList.size()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM global_schedule_replication")));
        if (!c.column) {
            EXPECT_GT(run(KSDbEnum::AddPoolOperation, {0, c.values}).toInt(), 0);
            continue;
        }
        const QString text = thrownText<Assert>([&] { run(KSDbEnum::AddPoolOperation, {0, c.values}); });
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("ASSERT failure in : \"%1\" file ").arg(QString::fromUtf8(c.column))))
            << text.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM global_schedule_replication")).toInt(), 0);
    }
}

TEST_F(PoolOperations, UpdateRewritesTheRowAndDeleteTakesEveryIdOfItsKind)
{
    const int a = run(KSDbEnum::AddPoolOperation, {0, operation(5, QStringLiteral("copies"))}).toInt();
    addPoolRow(QStringLiteral("more"), 1);
    const int b = run(KSDbEnum::AddPoolOperation, {0, operation(5, QStringLiteral("more"))}).toInt();
    const int s = run(KSDbEnum::AddPoolOperation, {1, operation(5, QStringLiteral("more"))}).toInt();

    QVariantList moved = operation(5, QStringLiteral("more"), 7, 55);
    moved[6] = QStringLiteral("12:00:00");
    EXPECT_TRUE(run(KSDbEnum::UpdatePoolOperation, {1, QString::number(s), moved}).toBool());
    EXPECT_EQ(rows(QStringLiteral("SELECT action, capacity, period FROM backup_strategies_replication")),
              QStringList{QStringLiteral("7|55|12:00:00")});

    EXPECT_TRUE(run(KSDbEnum::DeletePoolOperation, {0, QVariantList{a, QString::number(b)}}).toBool());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM global_schedule_replication")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM backup_strategies_replication")).toInt(), 1);
    EXPECT_TRUE(thrownText<Critical>([] {
                    run(KSDbEnum::DeletePoolOperation, {1, QVariantList{QStringLiteral("1 OR true")}});
                }).contains(QStringLiteral("is not a number")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM backup_strategies_replication")).toInt(), 1);
}

} // namespace
