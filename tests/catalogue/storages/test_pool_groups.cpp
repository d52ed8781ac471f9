// Pool groups and their memberships: the nine group values, the membership that only switches,
// the view the pages read and the catalogue's uniqueness.
#include "dynamicpoolgroups.h"
#include "poolindynamicgroup.h"
#include "qt_print.h"
#include "storage_fixture.h"

using namespace KSGUI;
using namespace ksmtest;

namespace {

const QString duplicateHeadline = QStringLiteral("Invalid database operation. Error code: 23505. \nCurrent "
                                                 "data is presented in database already. Сreation "
                                                 "of the duplicated data is forbidden.");

QVariantList group(const QString& name, const QString& description = QString(), int limit = 10)
{
    return {name, limit, limit, 80, 0, 0, 10, description, 2};
}

class PoolGroups : public CatalogueSessionTest
{
};

TEST_F(PoolGroups, AGroupKeepsItsNineValuesAndMayHaveNoLimits)
{
    const int id = run(KSDbEnum::AddDynamicPoolGroup, group(hostileText, hostileText, 0)).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(run(KSDbEnum::GetDynamicPoolGroup, {QString::number(id)}).toList(),
              (QVariantList{hostileText, 0, 0, 80, 0, 0, 10, hostileText, 2}));

    QVariantList changed = group(QStringLiteral("renamed"), QString(), 5);
    changed[8] = 3;
    EXPECT_TRUE(run(KSDbEnum::UpdateDynamicPoolGroup, {id, changed}).toBool());
    EXPECT_EQ(rows(QStringLiteral("SELECT name, max_pool_tasks, description, pool_selection_policy FROM "
                                  "dynamic_pool_groups")),
              QStringList{QStringLiteral("renamed|5||3")});

    run(KSDbEnum::DeleteDynamicPoolGroup, {QString::number(id), false});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM dynamic_pool_groups")).toInt(), 0);
}

TEST_F(PoolGroups, AnEmptyNameIsRefusedAndADuplicateNameMeetsTheCatalogue)
{
    EXPECT_TRUE(thrownText<Assert>([] {
                    run(KSDbEnum::AddDynamicPoolGroup, group(QString()));
                }).startsWith(QStringLiteral("ASSERT failure in : \"name\"")));
    run(KSDbEnum::AddDynamicPoolGroup, group(QStringLiteral("twice")));
    const QString text =
        thrownText<DBException>([] { run(KSDbEnum::AddDynamicPoolGroup, group(QStringLiteral("twice"))); });
    EXPECT_TRUE(text.startsWith(duplicateHeadline)) << text.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM dynamic_pool_groups")).toInt(), 1);
}

TEST_F(PoolGroups, MembershipGuards)
{
    const int g = run(KSDbEnum::AddDynamicPoolGroup, group(QStringLiteral("g"))).toInt();
    const int other = run(KSDbEnum::AddDynamicPoolGroup, group(QStringLiteral("other"))).toInt();
    addPoolRow(hostileText, 1);
    const struct
    {
        const char* name;
        QVariantList values;
        const char* refusal; // the assertion's column or the catalogue's headline; nullptr: accepted
    } cases[] = {
        {"first membership", {g, hostileText, true}, nullptr},
        {"group member twice", {g, hostileText, false}, "23505"},
        {"the same pool in another group", {other, hostileText, true}, nullptr},
        {"group 0", {0, hostileText, true}, "dynamic_pool_group"},
        {"no pool", {g, QString(), true}, "pool"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = scalar(QStringLiteral("SELECT count(*) FROM dynamic_pool_groups_records")).toInt();
        if (!c.refusal) {
            EXPECT_GT(run(KSDbEnum::AddPoolInDynamicGroup, c.values).toInt(), 0);
            continue;
        }
        const QString refusal = QString::fromUtf8(c.refusal);
        if (refusal == QLatin1String("23505"))
            EXPECT_TRUE(thrownText<DBException>([&] {
                            run(KSDbEnum::AddPoolInDynamicGroup, c.values);
                        }).startsWith(duplicateHeadline));
        else
            EXPECT_TRUE(thrownText<Assert>([&] {
                            run(KSDbEnum::AddPoolInDynamicGroup, c.values);
                        }).startsWith(QStringLiteral("ASSERT failure in : \"%1\"").arg(refusal)));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM dynamic_pool_groups_records")).toInt(), before);
    }
}

TEST_F(PoolGroups, AMembershipUpdateOnlySwitchesItAndTheViewShowsThePool)
{
    const int g = run(KSDbEnum::AddDynamicPoolGroup, group(QStringLiteral("g"))).toInt();
    ASSERT_TRUE(exec(QStringLiteral("UPDATE pool_list SET description = 'built in' WHERE id = 1")));
    const int m = run(KSDbEnum::AddPoolInDynamicGroup, {g, QStringLiteral("Default pool"), true}).toInt();

    EXPECT_TRUE(run(KSDbEnum::UpdatePoolInDynamicGroup,
                    {QString::number(m), QVariantList{g, QStringLiteral("Default pool"), false}})
                    .toBool());
    EXPECT_EQ(run(KSDbEnum::GetPoolInDynamicGroup, {m}).toList(),
              (QVariantList{g, QStringLiteral("Default pool"), false}));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT id, dynamic_pool_group, pool_name, storage_type, enabled, description "
                            "FROM dynamic_pool_groups_records_view")),
        QStringList{QStringLiteral("%1|%2|Default pool|File system|false|built in").arg(m).arg(g)});

    run(KSDbEnum::DeletePoolInDynamicGroup, {QString::number(m), false});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM dynamic_pool_groups_records")).toInt(), 0);
}

} // namespace
