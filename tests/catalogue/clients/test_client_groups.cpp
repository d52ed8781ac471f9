// Client groups against a real catalogue, through their command handlers: the name check before
// the insert, the value checks, and the refusals of the removal.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"

#include <gtest/gtest.h>

using namespace ksmtest;
using KSGUI::Assert;
using KSGUI::DBException;

namespace {

// name, shared, clustered, color_bg, color_fn, launch_attempts_limit, description
QVariantList group(const QString& name, const QVariant& attempts = 3)
{
    return {name, true, false, QString(), QStringLiteral("#ff0000"), attempts, QString()};
}

class ClientGroupsTest : public CatalogueSessionTest
{
};

TEST_F(ClientGroupsTest, CreateGetUpdate)
{
    const int id = run(KSDbEnum::AddClientGroups, group(QStringLiteral("Office"))).toInt();
    ASSERT_GT(id, 1);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT name, shared, clustered, color_bg, color_fn, launch_attempts_limit, "
                            "description FROM client_groups WHERE id = %1")
                 .arg(id)),
        QStringList{"Office|true|false||#ff0000|3|"});
    // Zero launch attempts and empty colours and description are allowed.
    EXPECT_GT(run(KSDbEnum::AddClientGroups, group(QStringLiteral("Lab"), 0)).toInt(), id);

    const QVariantList read = run(KSDbEnum::GetClientGroups, {id}).toList();
    ASSERT_EQ(read.size(), 7);
    EXPECT_EQ(read.at(0).toString(), "Office");
    EXPECT_EQ(read.at(5).toInt(), 3);

    EXPECT_TRUE(run(KSDbEnum::UpdateClientGroups, {id, group(QStringLiteral("Office 2"), 5)}).toBool());
    EXPECT_EQ(
        scalar(
            QStringLiteral("SELECT name || launch_attempts_limit FROM client_groups WHERE id = %1").arg(id))
            .toString(),
        "Office 25");
    // None of this is audited.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients_log")).toInt(), 0);
}

TEST_F(ClientGroupsTest, CreateRefusals)
{
    run(KSDbEnum::AddClientGroups, group(QStringLiteral("Office")));
    EXPECT_EQ(
        thrownText<DBException>([] { run(KSDbEnum::AddClientGroups, group(QStringLiteral("Office"))); }),
        "A client group with this name exists already. Please change client's group name.");
    EXPECT_TRUE(
        thrownText<Assert>([] { run(KSDbEnum::AddClientGroups, group(QString())); }).contains("\"name\""));
    EXPECT_TRUE(thrownText<Assert>([] {
                    run(KSDbEnum::AddClientGroups, {QStringLiteral("short")});
                }).contains("values.size()"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM client_groups")).toInt(), 2);
}

TEST_F(ClientGroupsTest, RemovalRefusals)
{
    const int used = run(KSDbEnum::AddClientGroups, group(QStringLiteral("Office"))).toInt();
    const int empty = run(KSDbEnum::AddClientGroups, group(QStringLiteral("Empty"))).toInt();
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO clients (hostname, hwid, group_id) VALUES ('a', 'A', %1)").arg(used)));

    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::DeleteClientGroups, {used, false});
              }),
              "Can't delete client's group with clients");
    EXPECT_TRUE(thrownText<Assert>([] {
                    run(KSDbEnum::DeleteClientGroups, {1, false});
                }).contains("key > 1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM client_groups")).toInt(), 3);

    run(KSDbEnum::DeleteClientGroups, {empty, false});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM client_groups WHERE id = %1").arg(empty)).toInt(),
              0);
}

} // namespace
