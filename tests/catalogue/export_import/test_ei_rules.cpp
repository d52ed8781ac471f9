// Remote systems, export rules and import rules: the value lists round-tripped with their
// references by name, the refusal of a second FQDN or rule name, the value rules, and a system
// that rules still name.
#include "ei_fixture.h"
#include "eisystem.h"
#include "exportrules.h"
#include "importrules.h"
#include "qt_print.h"

using namespace KSGUI;
using namespace eitest;

namespace {

class EIRules : public EICatalogue
{
};

TEST_F(EIRules, SystemsRoundTripAndAFQDNIsTakenOnce)
{
    // The key as text and as a number read the same row.
    const QVariantList stored = run(KSDbEnum::GetEISystem, {QString::number(importSystem)}).toList();
    EXPECT_EQ(stored, run(KSDbEnum::GetEISystem, {importSystem}).toList());
    EXPECT_EQ(stored, systemValues(QStringLiteral("in.example.org"), "Import"));
    EXPECT_EQ(rows(QStringLiteral("SELECT type FROM export_import_system_list ORDER BY id")),
              (QStringList{"1", "2"}));

    // Taken by a system of either type: refused, nothing written.
    for (const char* type : {"Export", "Import"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(thrownText<DBException>([&] {
                      run(KSDbEnum::AddEISystem, systemValues(QStringLiteral("in.example.org"), type));
                  }),
                  QStringLiteral("A system with such FQDN is present in the list already"));
    }
    EXPECT_EQ(count(QStringLiteral("export_import_system_list")), 2);

    QVariantList changed = stored;
    changed[1] = QStringLiteral("Export");
    changed[3] = QString();
    EXPECT_TRUE(run(KSDbEnum::UpdateEISystem, {importSystem, changed}).toBool());
    EXPECT_EQ(run(KSDbEnum::GetEISystem, {importSystem}).toList().mid(1, 1), QVariantList{"Export"});
    // The program does not look at an update's FQDN; the catalogue keeps it unique.
    changed[0] = QStringLiteral("out.example.org");
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::UpdateEISystem, {importSystem, changed});
                }).contains(QStringLiteral("23505")));

    run(KSDbEnum::RemoveEISystem, {QString::number(importSystem), false});
    EXPECT_EQ(count(QStringLiteral("export_import_system_list")), 1);
}

TEST_F(EIRules, ExportRulesRoundTripWithTheirSource)
{
    const int id = run(KSDbEnum::AddExportRule, exportRuleValues()).toInt();
    ASSERT_GT(id, 0);
    QVariantList stored = run(KSDbEnum::GetExportRule, {id}).toList();
    ASSERT_EQ(stored.size(), 7);
    EXPECT_EQ(stored.at(1).toInt(), 5);
    EXPECT_TRUE(stored.at(2).isNull());
    EXPECT_EQ(stored.at(3).toString(), QStringLiteral("out.example.org"));
    EXPECT_EQ(stored.at(4).toString(), QStringLiteral("3 days"));
    EXPECT_EQ(rows(QStringLiteral("SELECT destination_system, status FROM export_rules")),
              QStringList{QStringLiteral("%1|2").arg(exportSystem)});

    // "Any backup copy": no source, no delay; both keys read back as null integers.
    stored[1] = QVariant();
    stored[4] = QVariant();
    EXPECT_TRUE(run(KSDbEnum::UpdateExportRule, {id, stored}).toBool());
    const QVariantList any = run(KSDbEnum::GetExportRule, {QString::number(id)}).toList();
    EXPECT_TRUE(any.at(1).isNull());
    EXPECT_EQ(any.at(1).toInt(), 0);
    EXPECT_TRUE(any.at(2).isNull());
    EXPECT_TRUE(any.at(4).isNull());

    // The policy rule as the source.
    QVariantList policyRule = exportRuleValues(QStringLiteral("policy rule export"));
    policyRule[1] = QVariant();
    policyRule[2] = 9;
    const int second = run(KSDbEnum::AddExportRule, policyRule).toInt();
    EXPECT_EQ(run(KSDbEnum::GetExportRule, {second}).toList().at(2).toInt(), 9);
    // A second source, of whatever type, is refused: written, the rule could not be read again.
    QVariantList both = run(KSDbEnum::GetExportRule, {second}).toList();
    both[1] = 5u;
    EXPECT_TRUE(thrownText<Assert>([&] {
                    run(KSDbEnum::UpdateExportRule, {second, both});
                }).contains(QStringLiteral("global_schedule_rule and strategy_rule are not NULL")));
    const QVariantList kept = run(KSDbEnum::GetExportRule, {second}).toList();
    EXPECT_TRUE(kept.at(1).isNull());
    EXPECT_EQ(kept.at(2).toInt(), 9);

    EXPECT_EQ(thrownText<DBException>([&] { run(KSDbEnum::AddExportRule, exportRuleValues()); }),
              QStringLiteral("An export rule with such name is present already"));
    EXPECT_EQ(count(QStringLiteral("export_rules")), 2);
    run(KSDbEnum::RemoveExportRule, {QString::number(id), false});
    EXPECT_EQ(count(QStringLiteral("export_rules")), 1);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(EIRules, ImportRulesRoundTripWithTheirReferences)
{
    const int id = run(KSDbEnum::AddImportRule, importRuleValues()).toInt();
    ASSERT_GT(id, 0);
    QVariantList stored = run(KSDbEnum::GetImportRule, {id}).toList();
    QVariantList expected = importRuleValues();
    expected[7] = QStringLiteral("1 year");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(stored.at(i).toString(), expected.at(i).toString()) << i;
    EXPECT_EQ(
        rows(QStringLiteral("SELECT destination_system, resource_type, client_id, pool FROM import_rules")),
        QStringList{QStringLiteral("%1|1|3|2").arg(importSystem)});

    // Any client and any module of the source system, stored for good.
    stored[2] = QVariant();
    stored[3] = QVariant();
    stored[7] = QVariant();
    EXPECT_TRUE(run(KSDbEnum::UpdateImportRule, {QString::number(id), stored}).toBool());
    EXPECT_EQ(
        rows(QStringLiteral("SELECT destination_client_hwid, resource_type, store_period FROM import_rules")),
        QStringList{"NULL|NULL|NULL"});
    EXPECT_EQ(run(KSDbEnum::GetImportRule, {id}).toList().size(), 9);

    EXPECT_EQ(thrownText<DBException>([&] { run(KSDbEnum::AddImportRule, importRuleValues()); }),
              QStringLiteral("An import rule with such name is present already"));
    // A system that a rule names stays.
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::RemoveEISystem, {QString::number(importSystem), false});
                }).contains(QStringLiteral("23503")));
    run(KSDbEnum::RemoveImportRule, {QString::number(id), false});
    EXPECT_EQ(count(QStringLiteral("import_rules")), 0);
}

TEST_F(EIRules, ValueRules)
{
    const struct
    {
        const char* what;
        int position;
        QVariant value;
        const char* refused; // the condition the assertion names; null when accepted
    } exportCases[] = {
        {"status 0", 5, 0, "status"},
        {"empty name", 0, QString(), "name"},
        {"empty destination", 3, QString(), "destination_system"},
        {"empty description", 6, QString(), nullptr},
        {"empty delay", 4, QString(), nullptr},
        {"schedule rule 0", 1, 0, nullptr},
        {"both sources", 2, 9, "global_schedule_rule and strategy_rule are not NULL"},
        {"both sources, one unsigned", 2, 9u, "global_schedule_rule and strategy_rule are not NULL"},
        {"both sources, one a number of 64 bits", 2, qlonglong(9),
         "global_schedule_rule and strategy_rule are not NULL"},
        {"both sources, one a fraction", 2, 9.0, "global_schedule_rule and strategy_rule are not NULL"},
        {"both sources, one a text", 2, QStringLiteral("9"),
         "global_schedule_rule and strategy_rule are not NULL"},
        {"source \"0\"", 2, QStringLiteral("0"), nullptr},
        {"\"NULL\" source", 2, QStringLiteral("NULL"), nullptr},
    };
    ExportRulesManagement exportRules;
    for (const auto& c : exportCases) {
        SCOPED_TRACE(c.what);
        QVariantList values = exportRuleValues();
        values[c.position] = c.value;
        if (!c.refused) {
            EXPECT_NO_THROW(exportRules.validateValues(values));
            continue;
        }
        const QString text = thrownText<Assert>([&] { run(KSDbEnum::AddExportRule, values); });
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.refused))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("exportrules"))) << text.toStdString();
    }

    const struct
    {
        const char* what;
        int position;
        QVariant value;
        const char* refused;
    } importCases[] = {
        {"\"NULL\" client HWID", 2, QStringLiteral("NULL"), nullptr},
        {"empty client HWID", 2, QString(), nullptr},
        {"\"NULL\" module", 3, QStringLiteral("NULL"), nullptr},
        {"\"NULL\" store period", 7, QStringLiteral("NULL"), nullptr},
        {"empty pool", 5, QString(), "pool"},
        {"client 0", 4, 0, "client_id"},
        {"empty system", 1, QString(), "destination_system"},
        {"status 0", 6, 0, "status"},
    };
    ImportRulesManagement importRules;
    for (const auto& c : importCases) {
        SCOPED_TRACE(c.what);
        QVariantList values = importRuleValues();
        values[c.position] = c.value;
        if (!c.refused) {
            EXPECT_NO_THROW(importRules.validateValues(values));
            continue;
        }
        const QString text = thrownText<Assert>([&] { run(KSDbEnum::AddImportRule, values); });
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.refused))))
            << text.toStdString();
    }

    EISystemManagement systems;
    EXPECT_THROW(
        systems.validateValues({QStringLiteral("a"), QStringLiteral("Export"), QString(), QString()}),
        Assert);
    EXPECT_NO_THROW(systems.validateValues(
        {QStringLiteral("a"), QStringLiteral("Export"), QStringLiteral("h"), QString()}));
    EXPECT_THROW(run(KSDbEnum::AddExportRule, exportRuleValues().mid(0, 6)), Assert);
    EXPECT_EQ(count(QStringLiteral("export_rules")) + count(QStringLiteral("import_rules")), 0);
    EXPECT_TRUE(transactionReleased());
}

// Every command of the area has its operation in this build.
TEST_F(EIRules, EveryCommandIsWired)
{
    std::vector<int> commands;
    for (int c = KSDbEnum::AddReport; c <= KSDbEnum::DeleteReport; ++c)
        commands.push_back(c);
    for (int c = KSDbEnum::AddEISystem; c <= KSDbEnum::GetExportRulesForAnyBackup; ++c)
        commands.push_back(c);
    for (int c = KSDbEnum::AddSecretStrorage; c <= KSDbEnum::DeleteUserMethodLink; ++c)
        commands.push_back(c);
    for (const int c : commands) {
        try {
            run(c, {});
        } catch (const std::exception& e) {
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("not available in this build")))
                << c;
        }
    }
}

} // namespace
