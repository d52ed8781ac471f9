// The export/import task queue: an export task written from a backup chosen by hand, ended tasks
// deleted by status with their audit line, and chosen tasks deleted.
#include "ei_fixture.h"
#include "eitasks.h"
#include "qt_print.h"

using namespace KSGUI;
using namespace eitest;

namespace {

class EITasks : public EICatalogue
{
protected:
    void SetUp() override
    {
        EICatalogue::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO repository (record_id, client_hostname, client_hwid, "
                                "resource_type, resource, pool) VALUES (11, 'zeta', 'hw-z', 1, '/etc', 2)")));
        QVariantList rule = exportRuleValues(QStringLiteral("O'Brien by hand"));
        rule[1] = QVariant();
        ASSERT_GT(run(KSDbEnum::AddExportRule, rule).toInt(), 0);
    }

    // Tasks of the given statuses, as the server would leave them.
    static void addTasks(const QList<int>& statuses)
    {
        for (const int status : statuses)
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO export_import_task_queue (repository_id, task_type, "
                                            "export_import_rule, pool, client_id, status) VALUES "
                                            "(11, 1, 1, 2, 3, %1)")
                                 .arg(status)));
    }
};

TEST_F(EITasks, AnExportTaskOfABackupChosenByHand)
{
    const int withDelay =
        run(KSDbEnum::CreateExportTask,
            {11, 1, QStringLiteral("O'Brien by hand"), QStringLiteral("second"), QStringLiteral("2 Days")})
            .toInt();
    const int without = run(KSDbEnum::CreateExportTask,
                            {11, 1, QStringLiteral("O'Brien by hand"), QStringLiteral("second"), QVariant()})
                            .toInt();
    ASSERT_GT(withDelay, 0);
    ASSERT_GT(without, withDelay);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT repository_id, task_type, export_import_rule, pool, delay, status FROM "
                            "export_import_task_queue ORDER BY id")),
        (QStringList{"11|1|1|2|2 days|1", "11|1|1|2|NULL|1"}));

    const struct
    {
        int position;
        QVariant value;
        const char* column;
    } refused[] = {
        {0, 0, "repository_id"}, {1, 0, "task_type"},     {2, QString(), "export_import_rule"},
        {3, QString(), "pool"},  {4, QString(), "delay"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.column);
        QVariantList values{11, 1, QStringLiteral("O'Brien by hand"), QStringLiteral("second"), QVariant()};
        values[c.position] = c.value;
        const QString text = thrownText<Assert>([&] { run(KSDbEnum::CreateExportTask, values); });
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.column))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("eitasks"))) << text.toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("export_import_task_queue")), 2);
}

TEST_F(EITasks, DeleteByStatusWritesItsAuditLine)
{
    addTasks({5, 5, 5, 3, 8});
    EXPECT_EQ(run(KSDbEnum::DeleteEITasksByStatus, {5}).toUInt(), 3u);
    EXPECT_EQ(rows(QStringLiteral("SELECT status FROM export_import_task_queue ORDER BY id")),
              (QStringList{"3", "8"}));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT hostname, message FROM task_log")),
        QStringList{QStringLiteral("kestrova-server|[KSM2] All E/I tasks with status \"done\" from the E/I "
                                   "task queue were deleted. Total 3 tasks deleted.")});

    // None of the status: a warning, and no audit line.
    EXPECT_EQ(thrownText<Warning>([] { run(KSDbEnum::DeleteEITasksByStatus, {9}); }),
              QStringLiteral("No tasks for delete."));
    EXPECT_EQ(count(QStringLiteral("task_log")), 1);

    for (const QVariant& status : {QVariant(0), QVariant(10)})
        EXPECT_THROW(run(KSDbEnum::DeleteEITasksByStatus, {status}), Assert) << status.toInt();
    EXPECT_EQ(count(QStringLiteral("export_import_task_queue")), 2);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(EITasks, ChosenTasksAreDeleted)
{
    addTasks({5, 8, 9, 3});
    const QStringList ids = rows(QStringLiteral("SELECT id FROM export_import_task_queue ORDER BY id"));
    run(KSDbEnum::DeleteSelectedEITasks, {ids.at(0), ids.at(2).toInt()});
    EXPECT_EQ(rows(QStringLiteral("SELECT status FROM export_import_task_queue ORDER BY id")),
              (QStringList{"8", "3"}));
    EXPECT_EQ(count(QStringLiteral("task_log")), 0);
    EXPECT_THROW(run(KSDbEnum::DeleteSelectedEITasks, {}), Assert);
    EXPECT_THROW(run(KSDbEnum::DeleteSelectedEITasks, {QStringLiteral("1 OR true")}), Critical);
    EXPECT_EQ(count(QStringLiteral("export_import_task_queue")), 2);
}

} // namespace
