// Scheduled reports: the 14 values and the client list round-tripped, clients updated by
// difference, the report deleted with its clients, the value rules, and failures that leave
// nothing half written.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "qt_print.h"
#include "reports.h"

#include <QDateTime>

using namespace KSGUI;
using namespace ksmtest;

namespace {

class Reports : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO clients (client_id, hostname, hwid) VALUES (3, 'a', 'h3'), "
                                "(4, 'b', 'h4'), (5, 'c', 'h5'), (6, 'd', 'h6')")));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO users (id, username) VALUES (5, 'O''Brien')")));
    }

    static QVariantList reportValues(const QVariantList& clients = {3, 4})
    {
        return {QStringLiteral("O'Brien's weekly"),
                QStringLiteral("O'Brien"),
                0,
                6,
                999,
                999,
                1,
                false,
                QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
                QDateTime(QDate(2027, 1, 1), QTime(12, 30)),
                1,
                QStringLiteral("Administrators"),
                QStringLiteral("ops@example.org"),
                QString(),
                clients};
    }

    static QStringList objects()
    {
        return rows(QStringLiteral("SELECT id || ':' || client FROM report_objects ORDER BY id"));
    }

    static int objectSequence()
    {
        return scalar(QStringLiteral("SELECT last_value FROM report_objects_id_seq")).toInt();
    }
};

TEST_F(Reports, ValuesAndClientsRoundTrip)
{
    const int id = run(KSDbEnum::AddReport, reportValues()).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT owner, notify, status FROM reports")), QStringList{"5|2|1"});
    const QVariantList stored = run(KSDbEnum::GetReport, {QString::number(id)}).toList();
    ASSERT_EQ(stored.size(), 16);
    const QVariantList expected = reportValues();
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(stored.at(i).toString(), expected.at(i).toString()) << i;
    EXPECT_EQ(stored.at(8).toDateTime(), expected.at(8).toDateTime());
    EXPECT_EQ(stored.mid(14), (QVariantList{3u, 4u}));
    EXPECT_EQ(
        rows(QStringLiteral(
            "SELECT report, hostname, hwid, group_name FROM report_objects_view ORDER BY hostname")),
        (QStringList{QStringLiteral("%1|a|h3|Default").arg(id), QStringLiteral("%1|b|h4|Default").arg(id)}));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Reports, ClientsAreUpdatedByDifference)
{
    const int id = run(KSDbEnum::AddReport, reportValues({3, 4, 5})).toInt();
    ASSERT_GT(id, 0);
    const QStringList before = objects();
    const int sequence = objectSequence();

    // The same list touches no client row.
    QVariantList values = reportValues({3, 4, 5});
    values[13] = QStringLiteral("renamed");
    EXPECT_TRUE(run(KSDbEnum::UpdateReport, {QString::number(id), values}).toBool());
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(objectSequence(), sequence);
    EXPECT_EQ(scalar(QStringLiteral("SELECT description FROM reports")).toString(),
              QStringLiteral("renamed"));

    // One out, one in: exactly one row deleted and one added; the others keep their rows.
    EXPECT_TRUE(run(KSDbEnum::UpdateReport, {QString::number(id), reportValues({3, 6, 5})}).toBool());
    EXPECT_EQ(objects(), (QStringList{before.at(0), before.at(2), QStringLiteral("%1:6").arg(sequence + 1)}));

    // Several out at once.
    EXPECT_TRUE(run(KSDbEnum::UpdateReport, {QString::number(id), reportValues({6})}).toBool());
    EXPECT_EQ(objects(), QStringList{QStringLiteral("%1:6").arg(sequence + 1)});
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Reports, DeletingAReportTakesItsClients)
{
    const int first = run(KSDbEnum::AddReport, reportValues({3, 4})).toInt();
    QVariantList second = reportValues({4});
    second[0] = QStringLiteral("second");
    const int other = run(KSDbEnum::AddReport, second).toInt();
    run(KSDbEnum::DeleteReport, {QString::number(first), false});
    EXPECT_EQ(rows(QStringLiteral("SELECT id FROM reports")), QStringList{QString::number(other)});
    EXPECT_EQ(rows(QStringLiteral("SELECT report, client FROM report_objects")),
              QStringList{QStringLiteral("%1|4").arg(other)});
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Reports, AFailureLeavesNothingHalfWritten)
{
    // A client that is not there: neither the report nor its first client stays.
    EXPECT_THROW(run(KSDbEnum::AddReport, reportValues({3, 99})), DBException);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM reports")).toInt(), 0);
    EXPECT_EQ(objects(), QStringList());

    const int id = run(KSDbEnum::AddReport, reportValues({3})).toInt();
    QVariantList values = reportValues({4, 99});
    values[13] = QStringLiteral("changed");
    EXPECT_THROW(run(KSDbEnum::UpdateReport, {QString::number(id), values}), DBException);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT description FROM reports")).toString().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT client FROM report_objects")), QStringList{"3"});
    EXPECT_TRUE(transactionReleased());

    // A stored row without owner cannot be read through the command.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE reports SET owner = NULL")));
    EXPECT_TRUE(
        thrownText<Critical>([&] { run(KSDbEnum::GetReport, {id}); }).contains(QStringLiteral("\"owner\"")));
}

// Client ids are keys: one that is no whole number is refused before anything is written, where
// Qt would have stored 4.5 as client 5 and "abc" as client 0.
TEST_F(Reports, ClientIdsThatAreNoWholeNumbersWriteNothing)
{
    const int id = run(KSDbEnum::AddReport, reportValues({3})).toInt();
    ASSERT_GT(id, 0);
    const QStringList reportsBefore = rows(QStringLiteral("SELECT * FROM reports ORDER BY id"));
    const QStringList objectsBefore = objects();
    const QVariant clients[] = {4.5, QStringLiteral("4.5"), QStringLiteral("abc"), -1, QVariantList{5}};
    for (const QVariant& client : clients) {
        SCOPED_TRACE(client.toString().toStdString());
        const QVariantList values = reportValues({4, client});
        for (const QVariantList& args : {values, QVariantList{QString::number(id), values}}) {
            const int command = args.size() == 2 ? KSDbEnum::UpdateReport : KSDbEnum::AddReport;
            EXPECT_TRUE(thrownText<Critical>([&] {
                            run(command, args);
                        }).startsWith(QStringLiteral("Client id is not a number from 0 to 2147483647: ")));
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM reports ORDER BY id")), reportsBefore);
        EXPECT_EQ(objects(), objectsBefore);
    }
    // A whole number as a real is a whole number.
    EXPECT_TRUE(run(KSDbEnum::UpdateReport, {QString::number(id), reportValues({5.0})}).toBool());
    EXPECT_EQ(rows(QStringLiteral("SELECT client FROM report_objects")), QStringList{"5"});
    // The report's own key likewise: no report 4.5 is read as report 5.
    EXPECT_TRUE(thrownText<Critical>([&] {
                    run(KSDbEnum::UpdateReport, {id + 0.5, reportValues({3})});
                }).contains(QStringLiteral("is not a number")));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Reports, ValueRules)
{
    const struct
    {
        int position;
        QVariant value;
        const char* refused;
    } cases[] = {
        {5, 0, "mon"},
        {4, 0, "dom"},
        {10, 0, "status"},
        {2, 0, nullptr},
        {3, 0, nullptr},
        {6, 0, nullptr},
        {2, 999, nullptr},
        {3, 999, nullptr},
        {4, 999, nullptr},
        {5, 999, nullptr},
        {6, 999, nullptr},
        {11, QString(), "notify"},
        {1, QString(), "owner"},
        {0, QString(), "name"},
        {12, QString(), nullptr},
        {8, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), "start_period"},
        {9, QDateTime(), "end_period"},
    };
    ReportsDataManagement reports;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        QVariantList values = reportValues().mid(0, 14);
        values[c.position] = c.value;
        if (!c.refused) {
            EXPECT_NO_THROW(reports.validateValues(values));
            continue;
        }
        QVariantList arguments = values;
        arguments << QVariant(QVariantList{3});
        const QString text = thrownText<Assert>([&] { run(KSDbEnum::AddReport, arguments); });
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.refused))))
            << text.toStdString();
    }
    EXPECT_THROW(run(KSDbEnum::AddReport, reportValues().mid(1)), Assert);
    EXPECT_THROW(run(KSDbEnum::AddReport, {}), Assert);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM reports")).toInt(), 0);
    EXPECT_TRUE(transactionReleased());
}

} // namespace
