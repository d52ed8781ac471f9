// The tape requests as the substitute server records them, in the order they were sent, with
// the password masked (the two erase strings carry a separator of their own), and what the
// server writes to its catalogue for them: each task it queues, done.
#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "tape_fixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlDatabase>

#include <functional>

using namespace tapetest;
using C = KSRequestToServerEnum;

namespace {

// The server's own catalogue, where its answers write.
class ServerCatalogue
{
public:
    // Registers the connection under a fixed name, so a second instance alive at the same time
    // would replace this one. The local handle goes out of scope here and leaves the connection to
    // Qt's registry. Failure is left in `ok` for the test to assert, since a gtest ASSERT cannot
    // be used in a constructor.
    ServerCatalogue()
    {
        const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name());
        db.setHostName(p.host);
        db.setPort(p.port);
        db.setUserName(p.superuser);
        db.setPassword(p.password);
        db.setDatabaseName(ksmtest::simServerParams().dbName);
        ok = db.open();
    }
    // Qt wants no handle or query still using a connection that is removed; rows() keeps both
    // local, so none is left by now.
    ~ServerCatalogue() { QSqlDatabase::removeDatabase(name()); }

    // Each row comes back as one string, its values joined by '|', with NULL spelt out so that it
    // differs from empty text. A failed statement yields one "<failed: ...>" line, so a comparison
    // shows the database's error. A statement that returns no rows, such as a plain DELETE, gives
    // an empty list.
    QStringList rows(const QString& statement) const
    {
        QSqlQuery q(QSqlDatabase::database(name()));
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

    bool ok = false;

private:
    static QString name() { return QStringLiteral("sim_server_catalogue"); }
};

class TapeRequests : public TapeTest
{
};

} // namespace

TEST_F(TapeRequests, RecordedInOrderAndWritten)
{
    ServerCatalogue server;
    ASSERT_TRUE(server.ok);
    // Values of this process only, so that other tests' lines cannot stand in for ours.
    const int n = int(QCoreApplication::applicationPid() % 100000);
    // The number is padded to five digits to keep the tag at eight characters: process 100042
    // gives n = 42 and the tag R00042L7.
    const QString tag = QStringLiteral("R%1L7").arg(n, 5, 10, QLatin1Char('0'));
    const QString added = QStringLiteral("S%1L7").arg(n, 5, 10, QLatin1Char('0'));
    const QString dev = QStringLiteral("/dev/sg-ops-%1").arg(n);
    const QString lib = QString::number(900000 + n);
    // Clears what a run with the same n may have left behind if it stopped before its own
    // clean-up.
    server.rows(
        QStringLiteral("DELETE FROM tape_cartriges WHERE volume_tag IN ('%1', '%2')").arg(tag, added));
    // The row is made without a type, which is why the change step later reads NULL in that place.
    // The returned tc_id is kept because the task queue, the change request and the remove request
    // refer to the cartridge by id, not by tag.
    const QString id =
        server
            .rows(QStringLiteral(
                      "INSERT INTO tape_cartriges (pool, volume_tag) VALUES (1, '%1') RETURNING tc_id")
                      .arg(tag))
            .value(0);
    ASSERT_FALSE(id.isEmpty());
    // The tasks of a type the server queued for the cartridge and carried out (status 4).
    auto task = [&](int type) {
        return server
            .rows(QStringLiteral("SELECT count(*) FROM tl_task_queue WHERE type = %1 AND cartrige = %2 AND "
                                 "status = 4")
                      .arg(type)
                      .arg(id))
            .value(0);
    };
    // Gives "status|description|type name", or an empty list once the cartridge is gone, which is
    // what the remove step expects.
    auto cartridge = [&](const QString& t) {
        return server.rows(
            QStringLiteral("SELECT status, description, (SELECT type FROM tape_types WHERE tt_id = c.type) "
                           "FROM tape_cartriges c WHERE volume_tag = '%1'")
                .arg(t));
    };

    // The order matters, because the steps share one cartridge. Its status goes 2, 1, 3, 1 through
    // freeze, unfreeze, suspend and unsuspend, and the change step then expects the 1 left there.
    // Removal has to follow the steps that name the cartridge by tag or id.
    const struct
    {
        int command;
        // Used twice: passed to exec() and turned into text, in the same order, for the expected
        // log line.
        QVariantList args;
        // The start of the logged line, up to the user name, which follows without a further
        // separator.
        QString wire;
        bool answered; // no warning or error shown
        // Checks the catalogue right after the request; left empty where the step has nothing to
        // look up. The lambdas capture the test's locals by reference.
        std::function<void()> written;
    } steps[] = {
        {C::MSG_GET_MEDIA_SERVER_LSSCSI, {1, dev}, "GET MEDIA_SERVER LSSCSI:", true, {}},
        {C::MSG_GET_MEDIA_SERVER_EXT_LSSCSI, {1, dev}, "GET MEDIA_SERVER EXT LSSCSI:", true, {}},
        {C::MSG_GET_MEDIA_SERVER_MTX_STATUS, {1, dev}, "GET MTX STATUS:", false, {}}, // no such changer
        {C::MSG_SYNC_TAPE_LIBRARY_INFO, {lib, dev}, "SYNC TAPE LIBRARY:", true, {}},
        {C::MSG_CLEAN_TAPE_DRIVE,
         {lib},
         "CLEAN TAPE DRIVE:",
         true,
         [&] {
             // This task is looked up by its argument, the library number, because the request
             // names no cartridge and task() could not find it.
             EXPECT_EQ(
                 server.rows(
                     "SELECT count(*) FROM tl_task_queue WHERE type = 8 AND status = 4 AND argument = '" +
                     lib + "'"),
                 QStringList{"1"});
         }},
        {C::MSG_FORMAT_TAPE_LIBRARY_CARTRIGE,
         {lib, dev, tag},
         "FORMAT CARTRIGE:",
         true,
         [&] { EXPECT_EQ(task(1), "1"); }},
        {C::MSG_LTFSCK_TAPE_LIBRARY_CARTRIGE,
         {lib, dev, tag},
         "LTFSCK CARTRIGE:",
         true,
         [&] { EXPECT_EQ(task(2), "1"); }},
        {C::MSG_ERASE_TAPE_LIBRARY_CARTRIGE_LONG,
         {lib, dev, tag},
         "ERASE CARTRIGE:LONG:PWD_SEPARATE:",
         true,
         [&] { EXPECT_EQ(task(3), "1"); }},
        {C::MSG_ERASE_TAPE_LIBRARY_CARTRIGE_SHORT,
         {lib, dev, tag},
         "ERASE CARTRIGE:SHORT:PWD_SEPARATE:",
         true,
         [&] { EXPECT_EQ(task(4), "1"); }},
        // The cartridge sits in no slot of a library the server knows, and the changer reports no
        // mail slot: refused, nothing queued (test_tape_tasks carries them out).
        {C::MSG_EXPORT_TAPE_LIBRARY_CARTRIGE,
         {lib, dev, tag},
         "EXPORT CARTRIGE:",
         false,
         [&] { EXPECT_EQ(task(5), "0"); }},
        {C::MSG_IMPORT_TAPE_LIBRARY_CARTRIGE, {lib, dev, 8, POOL}, "IMPORT CARTRIGE:", false, {}},
        {C::MSG_MOVE_CARTRIGE_TO_SLOT,
         {lib, dev, tag, 4},
         "MOVE CARTRIGE TO SLOT:",
         true, // declined is an information
         [&] { EXPECT_EQ(task(7), "0"); }},
        {C::MSG_CREATE_SERVICE_TASK,
         {10, false, tag},
         "CREATE SERVICE TASK:",
         true,
         [&] { EXPECT_EQ(task(10), "1"); }},
        {C::MSG_FREEZE_TAPE_LIBRARY_CARTRIDGE,
         {tag},
         "KSM MSG FREEZE TAPE LIBRARY CARTRIDGE:",
         true,
         [&] { EXPECT_EQ(cartridge(tag).value(0).section('|', 0, 0), "2"); }},
        {C::MSG_UNFREEZE_TAPE_LIBRARY_CARTRIDGE,
         {tag},
         "KSM MSG UNFREEZE TAPE LIBRARY CARTRIDGE:",
         true,
         [&] { EXPECT_EQ(cartridge(tag).value(0).section('|', 0, 0), "1"); }},
        {C::MSG_SUSPEND_TAPE_LIBRARY_CARTRIDGE,
         {tag},
         "KSM MSG SUSPEND TAPE LIBRARY CARTRIDGE:",
         true,
         [&] { EXPECT_EQ(cartridge(tag).value(0).section('|', 0, 0), "3"); }},
        {C::MSG_UNSUSPEND_TAPE_LIBRARY_CARTRIDGE,
         {tag},
         "KSM MSG UNSUSPEND TAPE LIBRARY CARTRIDGE:",
         true,
         [&] { EXPECT_EQ(cartridge(tag).value(0).section('|', 0, 0), "1"); }},
        {C::MSG_CHANGE_TAPE_LIBRARY_CARTRIDGES,
         {"", 1, "edited", id},
         "CHANGE TAPE LIBRARY CARTRIDGES:",
         true,
         [&] { EXPECT_EQ(cartridge(tag), QStringList{"1|edited|NULL"}); }},
        {C::MSG_ADD_TAPE_CARTRIDGE,
         {added, 1, "LTO-7", "added"},
         "KSM MSG ADD TAPE CARTRIDGE:",
         true,
         [&] { EXPECT_EQ(cartridge(added), QStringList{"0|added|LTO-7"}); }},
        {C::MSG_REMOVE_TAPE_CARTRIDGES,
         {id},
         "KSM MSG REMOVE TAPE CARTRIDGES:",
         true,
         [&] { EXPECT_EQ(cartridge(tag), QStringList{}); }},
        {C::MSG_DELETE_TAPE_LIBRARY, {lib}, "DELETE TAPE LIBRARY:", false, {}}, // no such library
    };

    KSRequestToServerEnum serv;
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
    QStringList expected;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.wire.toStdString());
        // The spies live through the whole loop, so without clearing them a refused step would
        // make the following ones look refused too.
        warnings.clear();
        errors.clear();
        serv.exec(s.command, s.args);
        // Information messages are not counted, so the declined move still passes as answered.
        EXPECT_EQ(warnings.isEmpty() && errors.isEmpty(), s.answered);
        // There is no polling here: the task must already be done in the catalogue when exec()
        // returns.
        if (s.written)
            s.written();
        // An empty argument keeps its place as an empty field: the change step's {"", 1, "edited",
        // id} gives two separators in a row after the masked password.
        QStringList fields;
        for (const QVariant& a : s.args)
            fields << a.toString();
        expected << s.wire + user() + SEP + "******" + SEP + fields.join(SEP);
    }
    // Only the added cartridge is left to delete; the remove step took the other one.
    server.rows(QStringLiteral("DELETE FROM tape_cartriges WHERE volume_tag = '%1'").arg(added));

    // Our lines appear in the log in the order sent, each exactly once.
    const QStringList log = ksmtest::requestLogLines();
    // The position from which the next line is searched. Lines of other tests may lie between
    // ours. If a line is found at 7, the next search starts at 8; a line that stands only at 5
    // then gives -1, which fails the assertion just as a missing line does.
    int at = 0;
    for (const QString& line : expected) {
        EXPECT_EQ(log.count(line), 1) << line.toStdString();
        const int found = log.indexOf(line, at);
        ASSERT_GE(found, at) << "out of order: " << line.toStdString();
        at = found + 1;
    }
}
