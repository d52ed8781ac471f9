// Updates that write only some columns of a row: a value of another column that differs from the
// stored one is refused with a message naming the column, and nothing is written, instead of being
// reported as saved and dropped. The stored values with a changed editable one are written.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "qt_print.h"

#include <functional>

using namespace KSGUI;
using namespace ksmtest;

namespace {

class FixedColumns : public CatalogueSessionTest
{
protected:
    static int insert(const QString& statement) { return scalar(statement).toInt(); }
};

TEST_F(FixedColumns, AChangedFixedValueIsRefusedUnwrittenAndTheOthersAreStored)
{
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO media_servers (id, hostname) VALUES (2, 'ms-two')")));
    const auto pool = [](const char* name, int type) {
        return insert(
            QStringLiteral("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('%1', "
                           "%2, 1) RETURNING id")
                .arg(QLatin1String(name))
                .arg(type));
    };
    const int fsA = pool("fs a", 1);
    pool("fs b", 1);
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO pool_file_system_extention (pool) VALUES (%1)").arg(fsA)));
    const int tapeA = pool("tape a", 2);
    pool("tape b", 2);
    const int storage = insert(
        QStringLiteral("INSERT INTO storage_local_catalogs (path, pool) VALUES ('/srv/a', %1) RETURNING id")
            .arg(fsA));
    const int cartridge =
        insert(QStringLiteral("INSERT INTO tape_cartriges (type, pool, volume_tag) VALUES (6, %1, "
                              "'FC0001L8') RETURNING tc_id")
                   .arg(tapeA));
    const int client = insert(
        QStringLiteral("INSERT INTO clients (hostname, hwid) VALUES ('db1', 'HW-1') RETURNING client_id"));
    const int plan =
        insert(QStringLiteral("INSERT INTO disaster_recovery_plan (client, resource_type, resource, "
                              "restore_destination, check_status) VALUES (%1, 1, '/etc', "
                              "'/restore', 5) RETURNING id")
                   .arg(client));
    const int group =
        insert(QStringLiteral("INSERT INTO dynamic_pool_groups (name) VALUES ('g') RETURNING id"));
    const int member =
        insert(QStringLiteral("INSERT INTO dynamic_pool_groups_records (dynamic_pool_group, pool, "
                              "enabled) VALUES (%1, %2, true) RETURNING id")
                   .arg(group)
                   .arg(fsA));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO users (username, email, group_id, fullname) VALUES "
                                    "('fixed', 'fixed@corp.test', 1, 'F')")));

    // The row of each update as it is stored, and how the update's arguments are made of what its
    // get command read; the pool's extension values travel as the last item.
    const auto plain = [](const QVariantList& values) { return QVariant(values); };
    // No retention period reads as an empty text and is sent as no value, as the pool page does.
    const auto poolArguments = [](const QVariantList& values) {
        QVariantList row = values.mid(0, 10);
        if (row.at(7).toString().isEmpty())
            row[7] = QVariant();
        return QVariant(row << QVariant(values.mid(10)));
    };
    const struct Row
    {
        const char* what;
        int get;
        int update;
        QString key;
        QString statement;
        std::function<QVariant(const QVariantList&)> arguments;
        int editable;
        QVariant edited;
    } lcStorage{"local file storage",
                KSDbEnum::GetLCStorage,
                KSDbEnum::UpdateLCStorage,
                QString::number(storage),
                QStringLiteral("SELECT path, pool, description FROM storage_local_catalogs"),
                plain,
                2,
                QStringLiteral("after")},
        tape{"cartridge",
             KSDbEnum::GetCartrige,
             KSDbEnum::UpdateCartrige,
             QString::number(cartridge),
             QStringLiteral("SELECT type, pool, volume_tag, description FROM tape_cartriges"),
             plain,
             3,
             QStringLiteral("after")},
        recoveryPlan{
            "recovery plan",
            KSDbEnum::GetDisaterRecoveryPlan,
            KSDbEnum::UpdateDisaterRecoveryPlan,
            QString::number(plan),
            QStringLiteral("SELECT client, resource_type, resource, restore_destination, check_status, "
                           "autorun, priority, description FROM disaster_recovery_plan"),
            plain,
            7,
            QStringLiteral("after")},
        membership{
            "pool in a pool group",
            KSDbEnum::GetPoolInDynamicGroup,
            KSDbEnum::UpdatePoolInDynamicGroup,
            QString::number(member),
            QStringLiteral("SELECT dynamic_pool_group, pool, enabled FROM dynamic_pool_groups_records"),
            plain,
            2,
            false},
        user{"user",
             KSDbEnum::GetUser,
             KSDbEnum::UpdateUser,
             QStringLiteral("fixed"),
             QStringLiteral("SELECT username, email, fullname FROM users WHERE username LIKE 'fixed%'"),
             plain,
             2,
             QStringLiteral("After")},
        poolRow{"pool",
                KSDbEnum::GetPool,
                KSDbEnum::UpdatePool,
                QString::number(fsA),
                QStringLiteral(
                    "SELECT pool_name, pool_type, media_server, description FROM pool_list WHERE id = %1")
                    .arg(fsA),
                poolArguments,
                6,
                QStringLiteral("after")};

    const struct
    {
        const Row& row;
        int at;
        QVariant changed;
        const char* column;
    } cases[] = {
        {lcStorage, 0, QStringLiteral("/elsewhere"), "path"},
        {lcStorage, 1, QStringLiteral("fs b"), "pool"},
        {tape, 0, QStringLiteral("LTO-7"), "type"},
        {tape, 1, QStringLiteral("tape b"), "pool"},
        {recoveryPlan, 1, QStringLiteral("OPENSTACK"), "resource_type"},
        {recoveryPlan, 2, QStringLiteral("/var"), "resource"},
        {recoveryPlan, 3, QStringLiteral("/x"), "restore_destination"},
        {recoveryPlan, 4, QStringLiteral("Unchecked"), "check_status"},
        {membership, 1, QStringLiteral("fs b"), "pool"},
        {user, 0, QStringLiteral("fixed2"), "username"},
        {poolRow, 2, QStringLiteral("ms-two"), "media_server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.what) + " " + c.column);
        const QStringList before = rows(c.row.statement);
        QVariantList values = run(c.row.get, {c.row.key}).toList();
        ASSERT_GT(values.size(), c.at);
        values[c.at] = c.changed;
        values[c.row.editable] = c.row.edited;
        const QString text = thrownText<Critical>([&] {
            run(c.row.update, {c.row.key, c.row.arguments(values)});
        });
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.column) + QStringLiteral(" of an existing row")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("cannot be changed; nothing was written")))
            << text.toStdString();
        EXPECT_EQ(rows(c.row.statement), before);
    }

    // The values as read, with the editable one changed, are written.
    for (const Row* row : {&lcStorage, &tape, &recoveryPlan, &membership, &user, &poolRow}) {
        SCOPED_TRACE(row->what);
        QVariantList values = run(row->get, {row->key}).toList();
        values[row->editable] = row->edited;
        EXPECT_TRUE(run(row->update, {row->key, row->arguments(values)}).toBool());
        EXPECT_EQ(run(row->get, {row->key}).toList(), values);
    }
}

} // namespace
