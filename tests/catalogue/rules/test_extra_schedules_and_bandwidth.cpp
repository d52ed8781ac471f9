// Extra schedules of rules and policies, and bandwidth windows of clients and rules: rows
// round-tripped through their commands, the value checks, and an owner that never changes.
#include "exceptions.h"
#include "qt_print.h"
#include "rule_fixture.h"

#include <QTime>

using namespace KSGUI;
using namespace ruletest;

namespace {

// Two rules and policy 7 serve as owners. The second rule exists so that a test can try to move a
// window to another owner that is valid in itself, which rules out a missing rule as the reason
// for the refusal.
class ExtraRows : public RuleCatalogue
{
protected:
    void SetUp() override
    {
        RuleCatalogue::SetUp();
        if (HasFatalFailure())
            return;
        mRule = addRule(QStringLiteral("first"));
        mOtherRule = addRule(QStringLiteral("second"));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO backup_strategies (strategy_id, name) VALUES (7, 'weekly')")));
    }

    // A QTime is cut to hours and minutes, so 22:00:00.000 compares as 22:00. Other values use
    // their own text, which lets ids and numbers be compared as strings.
    static QStringList texts(const QVariant& values)
    {
        QStringList result;
        for (const QVariant& value : values.toList())
            result << (value.userType() == QMetaType::QTime ? value.toTime().toString(QStringLiteral("hh:mm"))
                                                            : value.toString());
        return result;
    }

    int mRule = 0;
    int mOtherRule = 0;
};

TEST_F(ExtraRows, ExtraSchedulesRoundTripAndRefuseAListOfTheWrongLength)
{
    // Adding takes a flat list with the owner first, six values for a rule. An update takes the
    // row id and then the same six as a nested list.
    const int ruleSchedule = run(KSDbEnum::AddRuleExtraSchedule, {mRule, 999, 999, 999, 999, 999}).toInt();
    EXPECT_EQ(texts(run(KSDbEnum::GetRuleExtraSchedule, {ruleSchedule})),
              (QStringList{QString::number(mRule), "999", "999", "999", "999", "999"}));
    EXPECT_TRUE(run(KSDbEnum::UpdateRuleExtraSchedule, {ruleSchedule, QVariantList{mRule, 15, 3, 1, 999, 0}})
                    .toBool());
    // The id is sent as text here and as a number above; both forms must find the row.
    EXPECT_EQ(texts(run(KSDbEnum::GetRuleExtraSchedule, {QString::number(ruleSchedule)})),
              (QStringList{QString::number(mRule), "15", "3", "1", "999", "0"}));
    // Five values where six are needed fail the check, for the update as well as for the add below
    // it.
    EXPECT_THROW(run(KSDbEnum::UpdateRuleExtraSchedule, {ruleSchedule, QVariantList{mRule, 1, 2, 3, 4}}),
                 Assert);
    EXPECT_THROW(run(KSDbEnum::AddRuleExtraSchedule, {mRule, 1, 2, 3, 4}), Assert);
    // One row with 15 and 3 proves two things: the short update changed nothing and the short add
    // left no second row.
    EXPECT_EQ(rows(QStringLiteral("SELECT min, hour FROM global_schedule_multiple_extensions")),
              QStringList{"15|3"});

    // A policy schedule has one value more than a rule's, seven with the owner. The six values
    // refused further down would have been the right length for a rule.
    const int policySchedule = run(KSDbEnum::AddPolicyExtraSchedule, {7, 2, 0, 1, 999, 999, 6}).toInt();
    EXPECT_EQ(texts(run(KSDbEnum::GetPolicyExtraSchedule, {policySchedule})),
              (QStringList{"7", "2", "0", "1", "999", "999", "6"}));
    EXPECT_TRUE(
        run(KSDbEnum::UpdatePolicyExtraSchedule, {policySchedule, QVariantList{7, 3, 0, 1, 999, 999, 5}})
            .toBool());
    EXPECT_EQ(texts(run(KSDbEnum::GetPolicyExtraSchedule, {policySchedule})).at(1), QStringLiteral("3"));
    EXPECT_THROW(run(KSDbEnum::AddPolicyExtraSchedule, {7, 2, 0, 1, 999, 999}), Assert);

    run(KSDbEnum::DeleteRuleExtraSchedule, {ruleSchedule, false});
    run(KSDbEnum::DeletePolicyExtraSchedule, {QString::number(policySchedule), false});
    EXPECT_EQ(count(QStringLiteral("global_schedule_multiple_extensions")), 0);
    EXPECT_EQ(count(QStringLiteral("backup_strategies_multiple_schedule")), 0);
}

TEST_F(ExtraRows, BandwidthWindowsRoundTripAndKeepTheirOwner)
{
    // A window across midnight, one overlapping it, and bandwidths of 0: all are stored as sent.
    const int night = run(KSDbEnum::AddClientBandwidth,
                          {3, 0, 0, QStringLiteral("22:00:00.000"), QStringLiteral("06:00:00.000")})
                          .toInt();
    // This window, 23:00 to 01:00, lies inside the first one, 22:00 to 06:00, for the same client.
    // Overlaps are not refused, and an end earlier than the start is accepted too.
    const int overlap = run(KSDbEnum::AddClientBandwidth,
                            {3, 50, 10, QStringLiteral("23:00:00.000"), QStringLiteral("01:00:00.000")})
                            .toInt();
    EXPECT_EQ(texts(run(KSDbEnum::GetClientBandwidth, {night})),
              (QStringList{"3", "0", "0", "22:00", "06:00"}));
    EXPECT_EQ(texts(run(KSDbEnum::GetClientBandwidth, {overlap})),
              (QStringList{"3", "50", "10", "23:00", "01:00"}));

    const int window = run(KSDbEnum::AddRuleBandwidth,
                           {mRule, 100, 200, QStringLiteral("08:00:00.000"), QStringLiteral("18:30:00.000")})
                           .toInt();
    // Another rule is refused (FixedColumns covers the refusal); the window's own is kept.
    EXPECT_THROW(run(KSDbEnum::UpdateRuleBandwidth,
                     {window, QVariantList{mOtherRule, 5, 6, QStringLiteral("09:00:00.000"), QTime(19, 0)}}),
                 Critical);
    // With the owner unchanged the update passes. The list mixes a time as text with a QTime, and
    // both read back alike, as 09:00 and 19:00.
    EXPECT_TRUE(run(KSDbEnum::UpdateRuleBandwidth,
                    {window, QVariantList{mRule, 5, 6, QStringLiteral("09:00:00.000"), QTime(19, 0)}})
                    .toBool());
    EXPECT_EQ(texts(run(KSDbEnum::GetRuleBandwidth, {window})),
              (QStringList{QString::number(mRule), "5", "6", "09:00", "19:00"}));

    // Each case breaks one value and keeps the rest valid, so the name in the message can come
    // from that value alone. An owner of zero is refused as an integer and as 0.0, and a short
    // list is reported as "5 values" where a column name would stand.
    const struct
    {
        const char* name;
        int command;
        QVariantList values;
        const char* column;
    } refused[] = {
        {"start not a time",
         KSDbEnum::AddRuleBandwidth,
         {mRule, 1, 1, "soon", "18:00:00.000"},
         "window_start"},
        {"end out of range",
         KSDbEnum::AddClientBandwidth,
         {3, 1, 1, "08:00:00.000", "25:00:00.000"},
         "window_end"},
        {"rule 0", KSDbEnum::AddRuleBandwidth, {0, 1, 1, "08:00:00.000", "18:00:00.000"}, "rule"},
        {"client 0.0", KSDbEnum::AddClientBandwidth, {0.0, 1, 1, "08:00:00.000", "18:00:00.000"}, "client"},
        {"four values", KSDbEnum::AddClientBandwidth, {3, 1, 1, "08:00:00.000"}, "5 values"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // A case that reached the database would raise a different exception type, so expecting
        // Assert also pins the check to the time before the statement is sent.
        const QString text = thrownText<Assert>([&] { run(c.command, c.values); });
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("ASSERT failure in : \"%1\"").arg(QLatin1String(c.column))))
            << text.toStdString();
    }
    // Two client windows and one rule window are those added above; the five refused calls stored
    // nothing.
    EXPECT_EQ(count(QStringLiteral("client_bandwidth")), 2);
    EXPECT_EQ(count(QStringLiteral("rule_bandwidth")), 1);

    // Both client windows belong to client 3, yet just the first one goes: deletion works by the
    // id of the window, not by its owner.
    run(KSDbEnum::DeleteClientBandwidth, {night, false});
    run(KSDbEnum::DeleteRuleBandwidth, {window, false});
    EXPECT_EQ(rows(QStringLiteral("SELECT id FROM client_bandwidth")), QStringList{QString::number(overlap)});
    EXPECT_EQ(count(QStringLiteral("rule_bandwidth")), 0);
}

} // namespace
