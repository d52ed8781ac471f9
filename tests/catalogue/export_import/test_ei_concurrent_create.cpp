// Two managers creating the same export rule at once: exactly one succeeds and the other gets the
// uniqueness message, whether the other is a second connection of this program or another
// manager whose insert is not yet committed.
#include "catalogue_fixture.h"
#include "ei_fixture.h"
#include "qt_print.h"

#include <QElapsedTimer>
#include <QThread>

#include <thread>

using namespace KSGUI;
using namespace eitest;

namespace {

const QString duplicateText = QStringLiteral("An export rule with such name is present already");

class EIConcurrentCreate : public EICatalogue
{
protected:
    // The command's value, or the text of what it threw; run on a thread of its own, so on a
    // connection of its own.
    static void addRuleOnThread(std::thread& thread, QString& outcome)
    {
        thread = std::thread([&outcome] {
            try {
                outcome = QString::number(run(KSDbEnum::AddExportRule, exportRuleValues()).toInt());
            } catch (const std::exception& e) {
                outcome = QString::fromUtf8(e.what()).trimmed();
            }
        });
    }
};

TEST_F(EIConcurrentCreate, TwoConnectionsOfThisProgram)
{
    QString first, second;
    std::thread a, b;
    addRuleOnThread(a, first);
    addRuleOnThread(b, second);
    a.join();
    b.join();
    const QStringList outcomes{first, second};
    EXPECT_EQ(outcomes.filter(duplicateText).size(), 1) << outcomes.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(count(QStringLiteral("export_rules")), 1);
    EXPECT_TRUE(transactionReleased());
}

// Another manager has inserted the name and not committed yet: the create waits for it and then
// reports the name as taken (or creates the rule when the other rolls back).
TEST_F(EIConcurrentCreate, AnotherManagersOpenInsert)
{
    for (const bool otherCommits : {true, false}) {
        SCOPED_TRACE(otherCommits ? "the other commits" : "the other rolls back");
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM export_rules")));
        {
            QSqlDatabase other = openDatabase(mDbName, QStringLiteral("other_manager"));
            ASSERT_TRUE(other.isOpen());
            ASSERT_TRUE(other.transaction());
            QSqlQuery insert(other);
            ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO export_rules (name, destination_system, "
                                                   "status) VALUES ('O''Brien export', %1, 1)")
                                        .arg(exportSystem)));

            QString outcome;
            std::thread creator;
            addRuleOnThread(creator, outcome);
            // Until the creator waits on the other's lock.
            QElapsedTimer timer;
            timer.start();
            while (scalar(QStringLiteral(
                              "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                              "AND wait_event_type = 'Lock'"))
                           .toInt() == 0 &&
                   timer.elapsed() < 30000)
                QThread::msleep(5);
            EXPECT_TRUE(otherCommits ? other.commit() : other.rollback());
            creator.join();
            if (otherCommits)
                EXPECT_EQ(outcome, duplicateText);
            else
                EXPECT_GT(outcome.toInt(), 0) << outcome.toStdString();
            insert.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other_manager"));
        EXPECT_EQ(count(QStringLiteral("export_rules")), 1);
    }
}

} // namespace
