// The task queue: deletion by status and of chosen tasks with their audit lines, and the restart
// that copies tasks with their module, restore and common-module extension rows.
#include "../rules/rule_fixture.h"
#include "exceptions.h"
#include "qt_print.h"
#include "tasks.h"

using namespace KSGUI;
using namespace ruletest;

namespace {

class Tasks : public RuleCatalogue
{
protected:
    void SetUp() override
    {
        RuleCatalogue::SetUp();
        if (HasFatalFailure())
            return;
        KSGUI::SessionState::instance().authRef().username = QStringLiteral("operator");
    }

    QStringList taskLog() const
    {
        return rows(QStringLiteral("SELECT hostname, message FROM task_log ORDER BY record_id"));
    }
};

TEST_F(Tasks, StatusNamesMatchTheCatalogue)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT status FROM task_status ORDER BY st_id")), taskStatusNames());
    EXPECT_EQ(getStatusIdByName(QStringLiteral("On pause")), 13);
    EXPECT_EQ(getStatusIdByName(QStringLiteral("done")), -1);
}

TEST_F(Tasks, DeletingByStatusCountsAndWritesOneLine)
{
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO task_queue (status, client) VALUES (5, 3), (5, 3), (5, 4), (8, 3)")));
    EXPECT_EQ(thrownText<Warning>([] { run(KSDbEnum::DeleteTaskByStatus, {14}); }),
              QStringLiteral("No tasks for delete."));
    EXPECT_TRUE(taskLog().isEmpty());

    EXPECT_EQ(run(KSDbEnum::DeleteTaskByStatus, {5}).toUInt(), 3u);
    EXPECT_EQ(taskLog(),
              QStringList{QStringLiteral("kestrova-server|[KSM2] All tasks with status \"done\" from the "
                                         "queue were deleted. Total 3 tasks deleted.")});
    EXPECT_EQ(rows(QStringLiteral("SELECT status FROM task_queue")), QStringList{"8"});

    // A failed audit line keeps the tasks: the retry does not report that there are none.
    ASSERT_TRUE(exec(QStringLiteral("ALTER TABLE task_log ADD CONSTRAINT no_more CHECK (record_id < 2)")));
    EXPECT_THROW(run(KSDbEnum::DeleteTaskByStatus, {8}), DBException);
    EXPECT_EQ(count(QStringLiteral("task_queue")), 1);
    EXPECT_THROW(run(KSDbEnum::DeleteTaskByStatus, {0}), Critical);
    EXPECT_THROW(run(KSDbEnum::DeleteTaskByStatus, {16}), Critical);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Tasks, DeletingChosenTasksWritesLinesOnlyForTasksDeleted)
{
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO task_queue (task_id, status, client) VALUES (10, 5, 3), (11, 8, 3)")));
    const QVariantList chosen{QVariantList{10, "O'Brien-pc", "hw-3"}, QVariantList{12, "gone", "hw-x"},
                              QVariantList{"11", "O'Brien-pc", "hw-3"}};
    run(KSDbEnum::DeleteChosenTasks, {QVariant(chosen)});
    EXPECT_EQ(count(QStringLiteral("task_queue")), 0);
    EXPECT_EQ(
        taskLog(),
        (QStringList{"O'Brien-pc { hw-3 } |[KSM2] Delete task id = 10 from task queue by user: operator ",
                     "O'Brien-pc { hw-3 } |[KSM2] Delete task id = 11 from task queue by user: operator "}));
    EXPECT_THROW(run(KSDbEnum::DeleteChosenTasks,
                     {QVariant(QVariantList{QVariant(QVariantList{"10 OR true", "h", "w"})})}),
                 Critical);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Tasks, RestartCopiesTasksWithTheirOwnExtensionRows)
{
    ASSERT_TRUE(exec(QStringLiteral(
        "ALTER TABLE filesystem_restore_task_extentions ADD COLUMN options json; "
        "INSERT INTO task_queue (task_id, task_type, status, client, rule, resource_type, resource, "
        "backup_type, "
        "priority, notify_normal_CC, arguments) VALUES "
        "(54, 1, 5, 3, 0, 1, '/home', 2, 100, 'ops@example.org', '-v'), "
        "(55, 1, 8, 3, NULL, 1, '/srv', 1, 100, NULL, NULL), "
        "(56, 3, 5, 3, NULL, 1, '/etc', 1, 100, NULL, NULL), "
        "(57, 5, 5, 4, NULL, 1, '/var', 1, 100, NULL, NULL); "
        "SELECT setval('task_queue_task_id_seq', 57); "
        "INSERT INTO filesystem_task_extentions (task, follow_symlinks, exclude_mask) VALUES "
        "(54, true, '*.a'), (55, false, '*.b'); "
        "INSERT INTO common_modules_task_extentions (task, compression, deduplication, threads) VALUES "
        "(54, true, false, 2), (55, false, true, 3); "
        "INSERT INTO filesystem_restore_task_extentions (task, overwrite, target_path, options) VALUES "
        "(56, true, '/restore', '{\"keep\": [1, 2]}'); "
        "INSERT INTO common_modules_restore_task_extentions (task, overwrite, threads) VALUES (56, true, "
        "5)")));

    run(KSDbEnum::RestartTask, {QVariant(QVariantList{54, "55", 56, 57})});

    // Copies in descending order of the old ids, with the catalogue's initial status.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT task_id, task_type, status, rule, resource, notify_normal_cc, arguments "
                            "FROM task_queue WHERE task_id > 57 ORDER BY task_id")),
        (QStringList{"58|5|1|NULL|/var|NULL|NULL", "59|3|1|NULL|/etc|NULL|NULL", "60|1|1|NULL|/srv|NULL|NULL",
                     "61|1|1|NULL|/home|ops@example.org|-v"}));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT task, follow_symlinks, exclude_mask FROM filesystem_task_extentions "
                            "WHERE task > 57 ORDER BY task")),
        (QStringList{"60|false|*.b", "61|true|*.a"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT task, compression, deduplication, threads FROM "
                                  "common_modules_task_extentions WHERE task > 57 ORDER BY task")),
              (QStringList{"60|false|true|3", "61|true|false|2"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT task, overwrite, target_path, options::text FROM "
                                  "filesystem_restore_task_extentions WHERE task > 57")),
              QStringList{"59|true|/restore|{\"keep\": [1, 2]}"});
    EXPECT_EQ(
        rows(QStringLiteral("SELECT task, overwrite, threads FROM common_modules_restore_task_extentions "
                            "WHERE task > 57")),
        QStringList{"59|true|5"});

    // Client 4 has no hardware id: its copy gets no line.
    const QString line =
        QStringLiteral("O'Brien-pc { hw-3 } |[KSM2] Task is restarted. Previous task id: %1 Rule ID: "
                       "0. Strategy Id: 0 Resource: %2. Backup type: %3. Was created in task_queue by "
                       "user: operator");
    EXPECT_EQ(taskLog(), (QStringList{line.arg(56).arg("/etc").arg(1), line.arg(55).arg("/srv").arg(1),
                                      line.arg(54).arg("/home").arg(2)}));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Tasks, AFailedRestartLeavesNoCopy)
{
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT INTO task_queue (task_id, task_type, status, client, resource_type) VALUES (54, 1, 5, 3, 1); "
        "INSERT INTO filesystem_task_extentions (task, follow_symlinks) VALUES (54, true); "
        "ALTER TABLE filesystem_task_extentions ADD CONSTRAINT old_only CHECK (task >= 54)")));
    EXPECT_THROW(run(KSDbEnum::RestartTask, {QVariant(QVariantList{54})}), DBException);
    EXPECT_TRUE(thrownText<DBException>([] {
                    run(KSDbEnum::RestartTask, {QVariant(QVariantList{99})});
                }).startsWith(QStringLiteral("multiInsert: incorrect incoming data")));
    EXPECT_EQ(count(QStringLiteral("task_queue")), 1);
    EXPECT_EQ(count(QStringLiteral("common_modules_task_extentions")), 0);
    EXPECT_TRUE(taskLog().isEmpty());
    EXPECT_TRUE(transactionReleased());
}

} // namespace
