// The tape tasks that change where cartridges are, carried out by the substitute server on its
// catalogue as the real server does: an import from the mail slot the changer reports, the export
// that follows it, a move; refusals change nothing. A server and catalogue of this test's own.
#include "catalogue_fixture.h"
#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "private_sim_server.h"
#include "session.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

#include <gtest/gtest.h>

namespace {

using C = KSRequestToServerEnum;

// The fixture changer: slots 1 and 4 hold cartridges, 5 and 6 are mail slots, and the operator
// has put B00006L9 into slot 6.
const QString DEV = QStringLiteral("/dev/sg-mail-slots");

// Gives the test a private server, a logged-in session and a small catalogue: one library with one
// changer, six slots, two pools and three cartridges. The tests send requests through the session
// and read the result straight from the database.
class TapeTasks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server has to be running before it is put to use and before its database is opened.
        // A failed assertion here ends SetUp, and gtest then skips the test body.
        ASSERT_GT(server.start(), 0) << "the private server did not come up";
        ASSERT_TRUE(server.use());
        AuthData auth;
        auth.host = QStringLiteral("127.0.0.1");
        auth.username = QStringLiteral("tapetasks");
        auth.password = QStringLiteral("tape-pass");
        auth.role_flags = KSGUI::SuperUser | KSGUI::User;
        auth.auth_ok = true;
        KSGUI::SessionState::instance().setAuth(auth);
        db = ksmtest::openDatabase(server.dbName(), QStringLiteral("tape_tasks"));
        ASSERT_TRUE(db.isOpen());
        // The new id is kept as text, since it goes both into the statements below and into the
        // request arguments.
        lib = one("INSERT INTO tape_libraries (vendor_id, model, media_server) VALUES ('HPE', 'MSL', 1) "
                  "RETURNING lib_id");
        // The device is the same DEV that the requests name, which ties them to the slots created
        // below.
        const QString changer =
            one(QStringLiteral("INSERT INTO medium_changers (device, library, lun) VALUES "
                               "('%1', %2, 'CHG') RETURNING changer_id")
                    .arg(DEV, lib));
        // 'Files' is there to be refused as an import target; 'Tapes' is the pool that is
        // accepted.
        one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('Tapes', 6, 1), "
            "('Files', 1, 1) RETURNING id");
        // Z00001L7 is given no slot below, so it serves the steps that export or move a cartridge
        // outside the library.
        one("INSERT INTO tape_cartriges (type, pool, volume_tag, description, status) VALUES "
            "(4, (SELECT id FROM pool_list WHERE pool_name = 'Tapes'), 'B00001L6', 'first', 1), "
            "(6, (SELECT id FROM pool_list WHERE pool_name = 'Tapes'), 'B00004L8', '', 1), "
            "(5, (SELECT id FROM pool_list WHERE pool_name = 'Tapes'), 'Z00001L7', '', 1) RETURNING tc_id");
        // Comes last because it needs the changer's id and looks the cartridges up by tag. Slot 6
        // is empty in the catalogue although the changer holds a cartridge there: the import has
        // to learn of it from the changer. One arg() call fills every %1.
        one(QStringLiteral(
                "INSERT INTO library_slots (medium_changer, sys_slot_number, slot_type, cartrige) "
                "VALUES (%1, 1, 1, (SELECT tc_id FROM tape_cartriges WHERE volume_tag = 'B00001L6')), "
                "(%1, 2, 1, NULL), (%1, 3, 1, NULL), "
                "(%1, 4, 1, (SELECT tc_id FROM tape_cartriges WHERE volume_tag = 'B00004L8')), "
                "(%1, 5, 2, NULL), (%1, 6, 2, NULL) RETURNING sl_id")
                .arg(changer));
    }
    void TearDown() override
    {
        // The member handle must let go of the connection first, or Qt warns that it is still in
        // use when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("tape_tasks"));
    }

    // Formats a row as text joined by '|', with NULL written out. An SQL error becomes the only
    // line of the result, so it surfaces in the comparison that uses it.
    QStringList rows(const QString& statement)
    {
        QSqlQuery q(db);
        QStringList out;
        if (!q.exec(statement))
            return {QStringLiteral("<failed: %1>").arg(q.lastError().text())};
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }
    // First row only, or an empty string if there is none. The inserts in SetUp are not checked
    // one by one; the test compares the whole starting catalogue instead.
    QString one(const QString& statement) { return rows(statement).value(0); }

    // Where every cartridge is: slot by slot, then each cartridge's type, pool and status, then
    // the tasks in the order queued.
    QStringList catalogue()
    {
        // The lines look like "6:-", "B00001L6|LTO-6|Tapes|1|first" and "task 1: 6|B00006L9|4"
        // (type, cartridge, status). Tasks are numbered by their place in the queue, so the
        // expected text does not depend on the ids the database hands out.
        return rows("SELECT sys_slot_number || ':' || coalesce((SELECT volume_tag FROM tape_cartriges WHERE "
                    "tc_id = cartrige), '-') FROM library_slots ORDER BY sys_slot_number") +
               rows(
                   "SELECT volume_tag, (SELECT type FROM tape_types WHERE tt_id = c.type), (SELECT pool_name "
                   "FROM pool_list WHERE id = c.pool), status, description FROM tape_cartriges c ORDER BY "
                   "volume_tag") +
               rows("SELECT 'task ' || row_number() OVER (ORDER BY id) || ': ' || type, (SELECT volume_tag "
                    "FROM tape_cartriges WHERE tc_id = cartrige), "
                    "status FROM tl_task_queue ORDER BY id");
    }

    ksmtest::PrivateSimServer server;
    QSqlDatabase db;
    QString lib;
};

} // namespace

// One chain of steps on one catalogue: each starts from what the one before left, so adding,
// dropping or moving a step shifts the task numbers and slot contents expected further down.
TEST_F(TapeTasks, ImportExportAndMoveChangeSlotsAndCartridges)
{
    // Checked in full once, so that the steps need to list only the lines that change.
    const QStringList start = catalogue();
    // Set by a step's `before` and read after its request. The id is not known when the table is
    // built, hence the %1 in that step's text.
    QString running;
    ASSERT_EQ(start, (QStringList{"1:B00001L6", "2:-", "3:-", "4:B00004L8", "5:-", "6:-",
                                  "B00001L6|LTO-6|Tapes|1|first", "B00004L8|LTO-8|Tapes|1|",
                                  "Z00001L7|LTO-7|Tapes|1|"}));
    // Refused stands for exactly one warning or error, whichever of the two it is; Info for one
    // information and neither of the others.
    enum Said { Nothing, Info, Refused };
    const struct
    {
        const char* what;
        int command;
        QVariantList args;
        Said said;
        QString text; // the message shown, if any; %1 the running task
        // Runs ahead of the request. What it writes shows up in `changes` too, because those are
        // measured from the end of the previous step.
        std::function<void()> before;
        // Must be in catalogue() order: slots, then cartridges, then tasks.
        QStringList changes; // lines of the catalogue that differ from the step before, as now
    } steps[] = {
        {"import from a mail slot the changer reports empty",
         C::MSG_IMPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, DEV, 5, QStringLiteral("Tapes")},
         Refused,
         QStringLiteral("Tape library import\x1bxport slot is empty"),
         {},
         {}},
        {"import into a slot that is no mail slot",
         C::MSG_IMPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, DEV, 1, QStringLiteral("Tapes")},
         Refused,
         QStringLiteral("Cartridge import was failed"),
         {},
         {}},
        {"import into a pool that is no tape pool",
         C::MSG_IMPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, DEV, 6, QStringLiteral("Files")},
         Refused,
         QStringLiteral("Something is wrong with the tape library pool"),
         {},
         {}},
        {"import of the cartridge in mail slot 6",
         C::MSG_IMPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, DEV, 6, QStringLiteral("Tapes")},
         Info,
         QStringLiteral("The cartridge was imported successfully"),
         {},
         {"6:B00006L9", "B00006L9|LTO-9|Tapes|1|", "task 1: 6|B00006L9|4"}},
        {"export while a task of its own runs",
         C::MSG_EXPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, DEV, QStringLiteral("B00006L9")},
         Refused,
         QStringLiteral("The cartridge cannot be exported because there are running tasks in the queue for "
                        "this cartridge. List of tasks: %1"),
         [&] {
             // The test plays the running task itself: type 2, status 2. The "task 2" line
             // expected below comes from this insert, not from the refused export, and the next
             // step sets it to status 4 so that the export can go through.
             running = one("INSERT INTO tl_task_queue (type, cartrige, status) SELECT 2, tc_id, 2 FROM "
                           "tape_cartriges WHERE volume_tag = 'B00006L9' RETURNING id");
         },
         {"task 2: 2|B00006L9|2"}},
        {"export of the imported cartridge",
         C::MSG_EXPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, DEV, QStringLiteral("B00006L9")},
         Nothing,
         QString(),
         [this] { one("UPDATE tl_task_queue SET status = 4 WHERE type = 2 RETURNING id"); },
         {"6:-", "B00006L9|LTO-9|Tapes|4|", "task 2: 2|B00006L9|4", "task 3: 5|B00006L9|4"}},
        {"export of a cartridge in no slot of the library",
         C::MSG_EXPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, DEV, QStringLiteral("Z00001L7")},
         Refused,
         QStringLiteral("The cartridge is outside the tape library"),
         {},
         {}},
        {"the exported cartridge imported again into another pool",
         C::MSG_IMPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, DEV, 6, QStringLiteral("Tapes 2")},
         Info,
         QStringLiteral("The cartridge was imported successfully"),
         [this] {
             // A new pool gives no line of its own, as catalogue() shows pools only through their
             // cartridges. The import then updates the existing B00006L9 row: its pool changes and
             // its status goes from 4 back to 1.
             one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('Tapes 2', 2, 1) "
                 "RETURNING id");
         },
         {"6:B00006L9", "B00006L9|LTO-9|Tapes 2|1|", "task 4: 6|B00006L9|4"}},
        {"move into an empty slot",
         C::MSG_MOVE_CARTRIGE_TO_SLOT,
         {lib, DEV, QStringLiteral("B00001L6"), 3},
         Nothing,
         QString(),
         {},
         {"1:-", "3:B00001L6", "task 5: 7|B00001L6|4"}},
        {"move into a slot that holds a cartridge",
         C::MSG_MOVE_CARTRIGE_TO_SLOT,
         {lib, DEV, QStringLiteral("B00004L8"), 3},
         Info,
         QStringLiteral("Tape library task was declined"),
         {},
         {}},
        {"move of a cartridge in no slot of the library",
         C::MSG_MOVE_CARTRIGE_TO_SLOT,
         {lib, DEV, QStringLiteral("Z00001L7"), 2},
         Info,
         QStringLiteral("Tape library task was declined"),
         {},
         {}},
    };

    KSRequestToServerEnum serv;
    QSignalSpy infos(Notifier::getInstance(), &Notifier::hasInfo);
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
    QStringList previous = start;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.before)
            s.before();
        // Taken after `before` and ahead of the request, while `previous` is older than both. For
        // the export refused over a running task, `previous` lacks the "task 2" line and `ready`
        // has it: the line counts as a change, yet the refusal is still seen to have altered
        // nothing.
        const QStringList ready = catalogue();
        infos.clear();
        warnings.clear();
        errors.clear();
        serv.exec(s.command, s.args);
        EXPECT_EQ(infos.size(), s.said == Info ? 1 : 0);
        EXPECT_EQ(errors.size() + warnings.size(), s.said == Refused ? 1 : 0);
        // Falls back to the errors when there is no warning; the check for an empty spy below
        // keeps first() from being called on nothing.
        QSignalSpy* shown = s.said == Info ? &infos : !warnings.isEmpty() ? &warnings : &errors;
        if (s.said != Nothing && !shown->isEmpty()) {
            // The first argument of the signal is the message. arg() is applied only where there
            // is a %1, because Qt prints a warning when the placeholder is missing.
            EXPECT_EQ(shown->first().first().toString(),
                      s.text.contains(QLatin1String("%1")) ? s.text.arg(running) : s.text);
        }
        // What the step left, against the catalogue before its request (and before what the test
        // itself wrote ahead of it).
        const QStringList now = catalogue();
        // Collects only lines that are new. A line that went away shows through its replacement:
        // after the move to slot 3, "1:B00001L6" is gone and "1:-" is listed.
        QStringList changed;
        for (const QString& line : now)
            if (!previous.contains(line))
                changed << line;
        EXPECT_EQ(changed, s.changes);
        // Also covers the declined moves, which answer with an information, and catches a line
        // that vanished without a replacement, which the list of changes would miss.
        if (s.changes.isEmpty() || s.said == Refused) {
            EXPECT_EQ(now, ready) << "a refusal changes nothing";
        }
        previous = now;
    }
    const QStringList log = server.requestLogLines();
    // Three refused imports and two successful ones: a refused request is logged as well. The
    // count can be exact because the server belongs to this test alone.
    EXPECT_EQ(log.filter(QStringLiteral("IMPORT CARTRIGE:")).size(), 5);
    EXPECT_TRUE(log.filter(QStringLiteral("tape-pass")).isEmpty()) << "the password is masked";
}
