// Client-defined storages: both pool columns by name, the method text kept as given, and the
// removal guard that reads the storage id between the at signs of archive names.
#include "clientdefinedstorages.h"
#include "ksdbenum.h"
#include "qt_print.h"
#include "session.h"
#include "storage_fixture.h"

using namespace KSGUI;
using namespace ksmtest;

namespace {

// Adds, reads, changes and removes client-defined storages through their commands and checks the
// outcome against the table. The storage() helper builds the five values in the order that the add
// and update commands take and the get command returns, so whole lists can be compared. SetUp
// creates the pools those lists name, which must exist before a storage is added. The masking test
// changes the role in the shared session, so it adds its storage first, while the session still
// has the rights from SetUp.
const QString cloudMethod = QStringLiteral("{\"cloud\":{\"cloud-host\":\"s3.example\",\"cloud-port\":\"443\","
                                           "\"cloud-bucket\":\"b\",\"cloud-secure\":"
                                           "\"on\",\"access-key\":\"a'k\",\"secret-key\":\"s%k\"}}");

// The tests reach into this list by position: 1 is the second pool, 2 the name, 3 the method and 4
// the description.
QVariantList storage(const QString& name, const QString& method = QStringLiteral("{}"),
                     const QString& description = QString())
{
    return {QStringLiteral("client pool"), QStringLiteral("Default pool"), name, method, description};
}

class ClientDefinedStorages : public CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        // The storage editor's session.
        AuthData& a = SessionState::instance().authRef();
        a.super_user_name = a.username;
        a.role_flags = KSGUI::SuperUser | KSGUI::User;
        // The two pools fill different columns: the first is of the client-defined type, while the
        // file-system one is what the update test moves the second column to.
        addPoolRow(QStringLiteral("client pool"), 5);
        addPoolRow(QStringLiteral("second fs"), 1);
    }

    // Counts in the table itself, so a refused command that still left a row behind is noticed.
    static int storages()
    {
        return scalar(QStringLiteral("SELECT count(*) FROM client_defined_storages")).toInt();
    }
};

TEST_F(ClientDefinedStorages, AStorageKeepsItsValuesAndItsMethodText)
{
    // The name and description contain %1, which a later arg() call on the finished statement
    // would replace, so an exact match shows that the text was not used as a template.
    const int id =
        run(KSDbEnum::AddClientDefinedStorage, storage(hostileText, cloudMethod, hostileText)).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(run(KSDbEnum::GetClientDefinedStorage, {QString::number(id)}).toList(),
              storage(hostileText, cloudMethod, hostileText));

    // An update replaces all five values: the method falls back to {} and the description becomes
    // empty, which the comparison of the whole list confirms.
    QVariantList changed = storage(QStringLiteral("renamed"));
    changed[1] = QStringLiteral("second fs");
    EXPECT_TRUE(run(KSDbEnum::UpdateClientDefinedStorage, {QString::number(id), changed}).toBool());
    EXPECT_EQ(run(KSDbEnum::GetClientDefinedStorage, {id}).toList(), changed);
}

// The method may hold a cloud's secret key: a role that may not change a storage reads it masked.
TEST_F(ClientDefinedStorages, TheMethodIsMaskedForRolesThatMayNotEditIt)
{
    const int id = run(KSDbEnum::AddClientDefinedStorage, storage(QStringLiteral("s"), cloudMethod)).toInt();
    ASSERT_GT(id, 0);
    int masked = 0;
    for (const auto& [name, flags] : everyRole) {
        SCOPED_TRACE(name);
        SessionState::instance().authRef().role_flags = flags;
        // The expectation is taken from the permission check and not from a fixed list of roles,
        // so it follows a change of rights.
        const bool mayEdit =
            KSDbEnum::getInstance()->checkUsersPermissions(KSDbEnum::UpdateClientDefinedStorage);
        const QVariantList values = run(KSDbEnum::GetClientDefinedStorage, {QString::number(id)}).toList();
        ASSERT_EQ(values.size(), 5);
        // The mask stands in for the whole method text, not just for the secret key inside it.
        EXPECT_EQ(values.at(3).toString(), mayEdit ? cloudMethod : secretMask());
        EXPECT_EQ(values.at(2).toString(), QStringLiteral("s"));
        masked += mayEdit ? 0 : 1;
    }
    // If every role could edit, the loop would pass without testing the mask once, so at least one
    // masked read is required.
    EXPECT_GT(masked, 0);
}

TEST_F(ClientDefinedStorages, ValueRulesAndUniqueness)
{
    // The order matters: "name twice" is refused because the first case has already stored a
    // storage named "a".
    const struct
    {
        const char* name;
        QVariantList values;
        QString refusal; // empty: accepted
    } cases[] = {
        {"empty description", storage(QStringLiteral("a")), QString()},
        {"empty name", storage(QString()), QStringLiteral("ASSERT failure in : \"name\"")},
        {"empty method", storage(QStringLiteral("b"), QString()),
         QStringLiteral("ASSERT failure in : \"method\"")},
        {"four values", storage(QStringLiteral("c")).mid(0, 4),
         QStringLiteral("ASSERT failure in : \"values.size() == mParamsList.size()\"")},
        {"name twice", storage(QStringLiteral("a")),
         QStringLiteral("Invalid database operation. Error code: 23505.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = storages();
        if (c.refusal.isEmpty()) {
            EXPECT_GT(run(KSDbEnum::AddClientDefinedStorage, c.values).toInt(), 0);
            continue;
        }
        QString text;
        try {
            run(KSDbEnum::AddClientDefinedStorage, c.values);
        } catch (const std::exception& e) {
            text = QString::fromUtf8(e.what());
        }
        // The messages may go on after the expected start, hence the prefix test. If nothing is
        // thrown, text stays empty and cannot start with a refusal, so a missing refusal fails
        // here.
        EXPECT_TRUE(text.startsWith(c.refusal)) << text.toStdString();
        EXPECT_EQ(storages(), before);
    }
}

TEST_F(ClientDefinedStorages, ArchivesNamingTheStorageBetweenAtSignsBlockItsRemoval)
{
    // The id has to match whole: 17, 77 and 70 contain a 7 but name other storages. "default@7"
    // lacks the second at sign, and "tape@7@x" has both signs but a prefix that does not block the
    // removal.
    const struct
    {
        const char* archiveName;
        bool refused;
    } cases[] = {
        {"client-1_default@7@2024-05-01", true},
        {"local-directory@7@x", true},
        {"vm_cloud@7@", true},
        {"client-1_default@17@2024-05-01", false},
        {"client-1_default@77@x", false},
        {"cloud@70@x", false},
        {"default@7", false},
        {"tape@7@x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archiveName);
        // Both tables are emptied for each case, as an archive left from a refused removal would
        // also block the next one.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM repository; DELETE FROM client_defined_storages")));
        const int id = run(KSDbEnum::AddClientDefinedStorage, storage(QStringLiteral("s"))).toInt();
        // The database hands out the id, so the row is renumbered to the 7 that the archive names
        // use.
        ASSERT_TRUE(exec(QStringLiteral("UPDATE client_defined_storages SET id = 7 WHERE id = %1").arg(id)));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO repository (client_hostname, client_hwid, resource_type, pool, "
                                "archive_name) VALUES ('h', 'w', 1, 1, '%1')")
                     .arg(QString::fromUtf8(c.archiveName))));
        if (c.refused) {
            EXPECT_EQ(thrownText<DBException>([] {
                          run(KSDbEnum::RemoveClientDefinedStorage, {QStringLiteral("7"), false});
                      }),
                      QStringLiteral(
                          "Current storage can't be deleted because it contains several backups inside."));
            EXPECT_EQ(storages(), 1);
        } else {
            run(KSDbEnum::RemoveClientDefinedStorage, {QStringLiteral("7"), false});
            EXPECT_EQ(storages(), 0);
        }
    }
}

} // namespace
