// The extra rows of restore tasks: mail selections (as JSON text or from the trees' selection
// file), with the refusal of any other file, and the OpenStack target of the restored machine.
#include "exceptions.h"
#include "ksbackup.h"
#include "qt_print.h"
#include "restore_fixture.h"
#include "restoreextensions.h"

#include <QDir>
#include <QFile>

using namespace KSGUI;
using namespace restoretest;

namespace {

const QString selectionText = QStringLiteral("{\n    \"entity_type\": \"tenant\",\n    \"name\": \"O'Hara $$ "
                                             "$tag$ \\\\ end\"\n}\n");

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return true;
}

class RestoreExtensions : public RestoreTest
{
protected:
    void SetUp() override
    {
        RestoreTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(granularSelectionFolder()));
        mSelection =
            granularSelectionFolder() + QStringLiteral("granular-restore-mailion-chosendata-10_12_2026_01_02_"
                                                       "03_456");
        ASSERT_TRUE(writeFile(mSelection, selectionText));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO task_queue (task_id, task_type, client) VALUES (50, 8, 3)")));
    }

    void TearDown() override
    {
        QDir(granularSelectionFolder()).removeRecursively();
        RestoreTest::TearDown();
    }

    static QStringList entities()
    {
        return rows(QStringLiteral("SELECT t.repository_id, e.entities FROM granular_restore_entities e JOIN "
                                   "task_queue t ON t.task_id = e.task ORDER BY e.id"));
    }

    QString mSelection;
};

TEST_F(RestoreExtensions, AMailionChainStoresTheSelectionPerTaskAndRemovesTheFileAfterTheLast)
{
    addRecord(1, 4, 0);
    addRecord(2, 4, 1);
    addRecord(3, 4, 2);
    restoreCommand(restoreParams({"1", "2", "3"}, {mSelection}, {}, {}, {}, QStringLiteral("Mailion")));
    EXPECT_EQ(entities(), (QStringList{"1|" + selectionText, "2|" + selectionText, "3|" + selectionText}));
    EXPECT_FALSE(QFile::exists(mSelection));
}

TEST_F(RestoreExtensions, TheSelectionFileStaysUntilTheLastTaskIsWritten)
{
    addGranularRestoreEntitiesFromFile({mSelection}, 50, false);
    EXPECT_TRUE(QFile::exists(mSelection));
    addGranularRestoreEntitiesFromFile({mSelection}, 50, true);
    EXPECT_FALSE(QFile::exists(mSelection));
    EXPECT_EQ(rows(QStringLiteral("SELECT task, entities FROM granular_restore_entities")),
              (QStringList{"50|" + selectionText, "50|" + selectionText}));
}

TEST_F(RestoreExtensions, OnlyTheTreesSelectionFilesAreRead)
{
    const QString outside = QDir::homePath() + QStringLiteral("/granular-restore-mailion-chosendata-outside");
    const QString unprefixed = granularSelectionFolder() + QStringLiteral("chosendata-mailion");
    const QString link = granularSelectionFolder() + QStringLiteral("granular-restore-mailion-link");
    const QString nested = granularSelectionFolder() + QStringLiteral("sub/granular-restore-mailion-nested");
    const QString dotted = granularSelectionFolder() + QStringLiteral("../granular-restore-mailion-up");
    ASSERT_TRUE(writeFile(outside, selectionText));
    ASSERT_TRUE(writeFile(unprefixed, selectionText));
    ASSERT_TRUE(QFile::link(outside, link));
    ASSERT_TRUE(QDir().mkpath(granularSelectionFolder() + QStringLiteral("sub")));
    ASSERT_TRUE(writeFile(nested, selectionText));
    ASSERT_TRUE(writeFile(dotted, selectionText));
    for (const QString& path : {outside, unprefixed, link, nested, dotted}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(
            thrownText<Critical>([&] { addGranularRestoreEntitiesFromFile({path}, 50, true); }),
            QStringLiteral("The granular restore selection %1 is not a selection file of the settings folder")
                .arg(path));
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(entities().isEmpty());
    QFile::remove(outside);
    QFile::remove(dotted);
}

TEST_F(RestoreExtensions, AMissingSelectionFailsTheWholeRestore)
{
    EXPECT_EQ(thrownText<Critical>([] { addGranularRestoreEntitiesFromFile({}, 50, true); }),
              QStringLiteral("No data for granular restoration of mailion module"));
    addRecord(1, 4, 0);
    addRecord(2, 4, 1);
    const QString gone =
        granularSelectionFolder() + QStringLiteral("granular-restore-mailion-chosendata-gone");
    EXPECT_EQ(thrownText<Critical>([&] {
                  restoreBackup(restoreParams({"1", "2"}, {gone}, {}, {}, {}, QStringLiteral("Mailion")));
              }),
              QStringLiteral("No file with data for granular restoration of mailion module"));
    EXPECT_TRUE(entities().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM task_queue")).toInt(), 1); // task 50 only
}

TEST_F(RestoreExtensions, HighLoadMailModulesStoreTheFirstEntryAsItIs)
{
    const QString json = QStringLiteral("{\"name\": \"it's $$ here\\nand there\"}");
    addRecord(1, 5, 0);
    restoreCommand(
        restoreParams({"1"}, {json, QStringLiteral("ignored")}, {}, {}, {}, QStringLiteral("RuPost")));
    EXPECT_EQ(entities(), QStringList{"1|" + json});
    EXPECT_TRUE(rows(QStringLiteral("SELECT filename FROM granular_restore_list")).isEmpty());
}

TEST_F(RestoreExtensions, OpenStackTargetsAreInsertedOrAddedToTheModuleRow)
{
    addRecord(1, 3, 0);
    const QString targets = QStringLiteral("SELECT t.repository_id, e.target_project_id, e.target_domain_id "
                                           "FROM openstack_restore_task_extentions e "
                                           "JOIN task_queue t ON t.task_id = e.task ORDER BY e.id");
    // Without module values the row is inserted.
    restoreCommand(restoreParams({"1"}, {}, {}, {},
                                 {false, QStringLiteral("dom-1"), QStringLiteral("proj-1")},
                                 QStringLiteral("OPENSTACK")));
    EXPECT_EQ(rows(targets), QStringList{"1|proj-1|dom-1"});
    // With them the restore's own row is updated: still one row for the task.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM task_queue")));
    restoreCommand(restoreParams({"1"}, {}, {"target_project_id"}, {"initial"},
                                 {false, QStringLiteral("O'Domain"), QVariant()},
                                 QStringLiteral("OPENSTACK")));
    EXPECT_EQ(rows(targets), QStringList{"1|NULL|O'Domain"});
    // Restoring to the initial project writes nothing.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM task_queue")));
    restoreCommand(restoreParams({"1"}, {}, {}, {}, {true, QStringLiteral("dom"), QStringLiteral("proj")},
                                 QStringLiteral("OPENSTACK")));
    EXPECT_TRUE(rows(targets).isEmpty());
}

TEST_F(RestoreExtensions, PlatformListsOfTheWrongSizeOrModuleAreRefusedOrIgnored)
{
    for (const QVariantList& list : {QVariantList{false, "d"}, QVariantList{false, "d", "p", "x"}}) {
        EXPECT_EQ(thrownText<Critical>([&] { addOpenstackRestoreParams(list, 50, 0); }),
                  QStringLiteral("Wrong size of extra restore parameters list for openstack"));
        EXPECT_EQ(thrownText<Critical>([&] { addExtraRestoreParams(list, 3, 50, 0); }),
                  QStringLiteral("Wrong size of extra restore parameters list for openstack"));
    }
    addExtraRestoreParams({false, "d", "p"}, 1, 50, 0); // file system: not a platform module
    addExtraRestoreParams({}, 3, 50, 0);
    EXPECT_TRUE(rows(QStringLiteral("SELECT task FROM openstack_restore_task_extentions")).isEmpty());
}

} // namespace
