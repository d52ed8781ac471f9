// The lists the export and import rule editors choose from: systems by type, the sources of an
// export rule, the pools and clients of an import rule, the rules for backups exported by hand,
// and table names outside a command's own list refused before any statement.
#include "ei_fixture.h"
#include "qt_print.h"

using namespace KSGUI;
using namespace eitest;

namespace {

class EISelectionLists : public EICatalogue
{
protected:
    static QString listed(const QVariant& result)
    {
        const QVariantMap map = result.toMap();
        QStringList entries;
        const QVariantList ids = map.value(QStringLiteral("ids")).toList();
        const QStringList data = map.value(QStringLiteral("data")).toStringList();
        EXPECT_EQ(ids.size(), data.size());
        for (int i = 0; i < ids.size() && i < data.size(); ++i)
            entries << ids.at(i).toString() + QLatin1Char('=') + data.at(i);
        return entries.join(QLatin1Char(','));
    }
};

TEST_F(EISelectionLists, SystemsByType)
{
    EXPECT_EQ(listed(run(KSDbEnum::GetExportFQDNNameList, {})),
              QStringLiteral("%1=out.example.org").arg(exportSystem));
    EXPECT_EQ(listed(run(KSDbEnum::GetImportFQDNNameList, {})),
              QStringLiteral("%1=in.example.org").arg(importSystem));
    EXPECT_EQ(run(KSDbEnum::GetExportFQDNNameList, {})
                  .toMap()
                  .value(QStringLiteral("ids"))
                  .toList()
                  .at(0)
                  .userType(),
              int(QMetaType::Int));
}

TEST_F(EISelectionLists, ExportSources)
{
    EXPECT_EQ(
        listed(run(KSDbEnum::GetExportSourceNameList, {QStringLiteral("global_schedule"), QVariantList()})),
        QStringLiteral("5=nightly"));
    EXPECT_EQ(
        listed(run(KSDbEnum::GetExportSourceNameList, {QStringLiteral("backup_strategies"), QVariantList()})),
        QStringLiteral("7=weekly,8=empty"));
    EXPECT_EQ(
        listed(run(KSDbEnum::GetExportSourceNameList, {QStringLiteral("strategy_rules"), QVariantList{7}})),
        QStringLiteral("9=9:/home:hw-b"));
    EXPECT_EQ(
        listed(run(KSDbEnum::GetExportSourceNameList, {QStringLiteral("strategy_rules"), QVariantList{8}})),
        QString());
    EXPECT_THROW(
        run(KSDbEnum::GetExportSourceNameList, {QStringLiteral("strategy_rules"), QVariantList{"7 OR 1=1"}}),
        Critical);
}

TEST_F(EISelectionLists, PoolsAndClientsForImport)
{
    EXPECT_EQ(listed(run(KSDbEnum::GetNamesForImport, {QStringLiteral("pool_list"), QVariantList()})),
              QStringLiteral("1=Default pool,2=second"));
    // Every client but the server itself, by host name.
    EXPECT_EQ(listed(run(KSDbEnum::GetNamesForImport, {QStringLiteral("clients"), QVariantList()})),
              QStringLiteral("2=kestrova-media (media-server-1),4=o'brien-pc (hw-b),3=zeta (hw-z)"));
}

TEST_F(EISelectionLists, TableNamesOutsideTheCommandsListAreRefused)
{
    const struct
    {
        int command;
        const char* table;
    } cases[] = {
        {KSDbEnum::GetExportSourceNameList, "clients"},
        {KSDbEnum::GetExportSourceNameList, "pool_list"},
        {KSDbEnum::GetExportSourceNameList, "users"},
        {KSDbEnum::GetExportSourceNameList, "global_schedule; DROP TABLE export_rules"},
        {KSDbEnum::GetExportSourceNameList, "GLOBAL_SCHEDULE"},
        {KSDbEnum::GetExportSourceNameList, ""},
        {KSDbEnum::GetNamesForImport, "global_schedule"},
        {KSDbEnum::GetNamesForImport, "users"},
        {KSDbEnum::GetNamesForImport, "clients WHERE false --"},
        {KSDbEnum::GetNamesForImport, "pool_list UNION SELECT id, username FROM users"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromUtf8(c.table);
        EXPECT_EQ(thrownText<DBException>([&] {
                      run(c.command, {table, QVariantList{7}});
                  }),
                  QStringLiteral("SELECT from %1").arg(table).trimmed());
    }
    EXPECT_EQ(count(QStringLiteral("export_rules")), 0);
}

TEST_F(EISelectionLists, RulesForBackupsExportedByHand)
{
    const struct
    {
        const char* name;
        QVariant scheduleRule;
        QVariant delay;
        int status;
    } rules[] = {
        {"by hand", QVariant(), QStringLiteral("2 Weeks"), 2},
        {"by hand, no delay", QVariant(), QVariant(), 2},
        {"by hand, waiting", QVariant(), QVariant(), 1},
        {"of a rule", 5, QVariant(), 2},
    };
    for (const auto& r : rules) {
        QVariantList values = exportRuleValues(QString::fromUtf8(r.name));
        values[1] = r.scheduleRule;
        values[4] = r.delay;
        values[5] = r.status;
        ASSERT_GT(run(KSDbEnum::AddExportRule, values).toInt(), 0) << r.name;
    }
    const QVariantMap map = run(KSDbEnum::GetExportRulesForAnyBackup, {}).toMap();
    EXPECT_EQ(map.value(QStringLiteral("names")).toStringList(),
              (QStringList{"by hand", "by hand, no delay"}));
    const QVariantList delays = map.value(QStringLiteral("delays")).toList();
    ASSERT_EQ(delays.size(), 2);
    EXPECT_EQ(delays.at(0).toString(), QStringLiteral("14 days"));
    EXPECT_TRUE(delays.at(1).isNull());
    EXPECT_EQ(delays.at(1).userType(), int(QMetaType::QString));
}

} // namespace
