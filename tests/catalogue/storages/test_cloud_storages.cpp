// Cloud storages: one cloud per cloud pool, the removal guards, and the keys and proxy password
// kept out of every log line and message.
#include "cloudstorages.h"
#include "log_capture.h"
#include "qt_print.h"
#include "storage_fixture.h"

using namespace KSGUI;
using namespace ksmtest;

namespace {

// Runs the cloud storage commands and checks stored rows, refusals, log lines and masked reads.
// The cloud() helper builds the fourteen values that add and update take and get returns, and
// SetUp creates two cloud pools so that one can be occupied while the other is free. Commands go
// two ways: run() lets exceptions reach the test, while the fixture's exec() passes through the
// command frame and gives an invalid variant on failure. Tests that need a free pool depend on the
// order of their adds, because a pool stays taken once a cloud uses it.
const QString accessKey = QStringLiteral("AKIA'7Q%_SECRETID");
// The quote and the backslash make the raw key differ from its form inside an SQL literal, so the
// log test has to look for both spellings.
const QString secretKey = QStringLiteral("wJalr'XUtnFEMI\\K7MDENG");
const QString proxyPassword = QStringLiteral("pr0xy'p%ss");

// The tests address these values by position: 1 is the pool, 2 and 3 are the keys, 6 to 9 the
// proxy settings with the port at 7 and the password at 9, and 10 is the bucket.
QVariantList cloud(const QString& name, const QString& pool,
                   const QString& bucket = QStringLiteral("default_name"))
{
    return {name,
            pool,
            accessKey,
            secretKey,
            QString(),
            QStringLiteral("https://s3.example"),
            QStringLiteral("proxy.example"),
            QStringLiteral("3128"),
            QStringLiteral("proxy user"),
            proxyPassword,
            bucket,
            true,
            0,
            false};
}

class CloudStorages : public CatalogueSessionTest
{
protected:
    CloudStorages() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        AuthData& a = SessionState::instance().authRef();
        a.super_user_name = a.username;
        a.role_flags = KSGUI::SuperUser | KSGUI::User;
        addPoolRow(QStringLiteral("cloud one"), 3);
        addPoolRow(QStringLiteral("cloud two"), 3);
    }

    // Through the command frame, which logs and shows what fails.
    static QVariant exec(int command, const QVariantList& args)
    {
        // Inside the fixture this name hides the helper that runs raw SQL, so tests that need that
        // one write ksmtest::exec.
        return KSDbEnum::getInstance()->exec(command, args);
    }

    static int clouds() { return scalar(QStringLiteral("SELECT count(*) FROM s3_clouds")).toInt(); }
};

TEST_F(CloudStorages, ACloudKeepsItsValuesAndAcceptsNoWorkersRegionOrProxy)
{
    QVariantList values = cloud(hostileText, QStringLiteral("cloud one"));
    // All four proxy values are blanked together. The later comparison expects them back as empty
    // strings, so an unset port must not return as 0.
    for (int i : {6, 7, 8, 9})
        values[i] = QString();
    const int id = run(KSDbEnum::AddCloudStorage, values).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(run(KSDbEnum::GetCloudStorage, {QString::number(id)}).toList(), values);
    // The new cloud has taken "cloud one", so the other pool is the one left on offer.
    EXPECT_EQ(getUnassociatedCloudPools(), QStringList{QStringLiteral("cloud two")});

    QVariantList bucket = values;
    bucket[1] = QStringLiteral("cloud two");
    // The pool and the bucket change in the same list. The empty bucket is refused first, then the
    // same list with a bucket name is accepted, which shows that the bucket was the sole obstacle.
    bucket[10] = QString();
    EXPECT_TRUE(thrownText<Assert>([&] {
                    run(KSDbEnum::UpdateCloudStorage, {QString::number(id), bucket});
                }).startsWith(QStringLiteral("ASSERT failure in : \"bucket_name\"")));
    bucket[10] = QStringLiteral("my-bucket");
    EXPECT_TRUE(run(KSDbEnum::UpdateCloudStorage, {QString::number(id), bucket}).toBool());
    // The single joined row shows that the update moved the cloud to its new pool instead of
    // adding a second link.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT pool_name, bucket_name FROM s3_clouds JOIN pool_list ON pool_list.id = "
                            "s3_clouds.pool")),
        QStringList{QStringLiteral("cloud two|my-bucket")});
}

TEST_F(CloudStorages, ACloudPoolCarriesOneCloud)
{
    const int first =
        run(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("first"), QStringLiteral("cloud one"))).toInt();
    addPoolRow(QStringLiteral("files"), 1);
    // "cloud two" has to stay free during these cases, since an add with no free pool gets a
    // different message, as the end of this test shows. The duplicate name uses that free pool so
    // that it passes the pool checks and meets the unique key, code 23505. A missing pool gets the
    // same refusal as one of the wrong type.
    const struct
    {
        const char* name;
        int command;
        QVariantList values;
        QString refusal;
    } cases[] = {
        {"bound pool", KSDbEnum::AddCloudStorage,
         cloud(QStringLiteral("second"), QStringLiteral("cloud one")),
         QStringLiteral("Pool \"cloud one\" is bound to the cloud \"first\" already")},
        {"file-system pool", KSDbEnum::AddCloudStorage,
         cloud(QStringLiteral("second"), QStringLiteral("files")),
         QStringLiteral("Pool \"files\" is not a cloud pool")},
        {"no such pool", KSDbEnum::AddCloudStorage, cloud(QStringLiteral("second"), QStringLiteral("ghost")),
         QStringLiteral("Pool \"ghost\" is not a cloud pool")},
        {"duplicate name", KSDbEnum::AddCloudStorage,
         cloud(QStringLiteral("first"), QStringLiteral("cloud two")),
         QStringLiteral("Invalid database operation. Error code: 23505.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = thrownText<DBException>([&] { run(c.command, c.values); });
        EXPECT_TRUE(text.startsWith(c.refusal)) << text.toStdString();
        // The count stays at the one cloud added before the loop, so no refused add left a row.
        EXPECT_EQ(clouds(), 1);
    }

    // This fills the last free pool, which both the refused move and the final add below rely on.
    const int second =
        run(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("second"), QStringLiteral("cloud two"))).toInt();
    // An update may keep its own pool but not take another cloud's.
    EXPECT_TRUE(run(KSDbEnum::UpdateCloudStorage,
                    {QString::number(first), cloud(QStringLiteral("first"), QStringLiteral("cloud one"))})
                    .toBool());
    EXPECT_EQ(
        thrownText<DBException>([&] {
            run(KSDbEnum::UpdateCloudStorage,
                {QString::number(second), cloud(QStringLiteral("second"), QStringLiteral("cloud one"))});
        }),
        QStringLiteral("Pool \"cloud one\" is bound to the cloud \"first\" already"));
    // The refused move must leave both rows as they were. The pool ids are looked up by name
    // because the database assigns them.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT name, pool FROM s3_clouds ORDER BY id")),
        (QStringList{
            QStringLiteral("first|%1")
                .arg(
                    scalar(QStringLiteral("SELECT id FROM pool_list WHERE pool_name = 'cloud one'")).toInt()),
            QStringLiteral("second|%1")
                .arg(scalar(QStringLiteral("SELECT id FROM pool_list WHERE pool_name = 'cloud two'"))
                         .toInt())}));

    // With both pools taken, the answer is the general one and does not name the pool that was
    // asked for.
    EXPECT_EQ(thrownText<DBException>([] {
                  run(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("third"), QStringLiteral("cloud two")));
              }),
              QStringLiteral("There are no unassociated cloud pools"));
}

TEST_F(CloudStorages, RemovalGuards)
{
    // Tasks in status 1 or 8 block the removal, while 3, 4 and 5 do not, even when three such
    // tasks are queued. The last setup is a harmless SELECT, so that every case can go through the
    // same arg() and exec() calls.
    const struct
    {
        const char* name;
        const char* setup; // %1: the cloud's id
        QString refusal;   // empty: removed
    } cases[] = {
        {"embedded", "INSERT INTO s3_clouds_embedded (cloud) VALUES (%1)",
         QStringLiteral("Can't delete embedded cloud c")},
        {"new task", "INSERT INTO s3_cloud_task_queue (cloud, status) VALUES (%1, 1)",
         QStringLiteral("Can't delete cloud, check the cloud task queue for uncompleted tasks")},
        {"failed task", "INSERT INTO s3_cloud_task_queue (cloud, status) VALUES (%1, 8)",
         QStringLiteral("Can't delete cloud, check the cloud task queue for uncompleted tasks")},
        {"finished tasks", "INSERT INTO s3_cloud_task_queue (cloud, status) VALUES (%1, 3), (%1, 4), (%1, 5)",
         QString()},
        {"nothing", "SELECT %1", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused case leaves its cloud behind, and that cloud would keep "cloud one" and the
        // name "c" from the next case.
        ASSERT_TRUE(ksmtest::exec(QStringLiteral("DELETE FROM s3_clouds")));
        const int id =
            run(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("c"), QStringLiteral("cloud one"))).toInt();
        ASSERT_TRUE(ksmtest::exec(QString::fromUtf8(c.setup).arg(id)));
        if (c.refusal.isEmpty()) {
            run(KSDbEnum::RemoveCloudStorage, {QString::number(id), false});
            EXPECT_EQ(clouds(), 0);
        } else {
            EXPECT_EQ(thrownText<DBException>([&] {
                          run(KSDbEnum::RemoveCloudStorage, {QString::number(id), false});
                      }),
                      c.refusal);
            // A refusal has to come before the delete takes effect, so the row is still there.
            EXPECT_EQ(clouds(), 1);
        }
    }
}

TEST_F(CloudStorages, KeysAndProxyPasswordNeverReachALogLineOrAMessage)
{
    // The capture starts before the first command, so the log lines of the successful add are
    // searched as well.
    LogCapture capture;
    const int id =
        exec(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("c"), QStringLiteral("cloud one"))).toInt();
    ASSERT_GT(id, 0);
    exec(KSDbEnum::GetCloudStorage, {id});
    EXPECT_TRUE(exec(KSDbEnum::UpdateCloudStorage,
                     {QString::number(id),
                      cloud(QStringLiteral("c"), QStringLiteral("cloud one"), QStringLiteral("b"))})
                    .toBool());
    // A failing update: the catalogue's reason is shown, but not the statement, which carries the
    // secrets.
    exec(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("d"), QStringLiteral("cloud two")));
    // The clash gives the first cloud the name of the second but keeps its own pool. The pool
    // check therefore passes, and the failure comes from the unique name, inside the statement
    // that carries the secrets.
    QVariantList clash = cloud(QStringLiteral("d"), QStringLiteral("cloud one"));
    try {
        run(KSDbEnum::UpdateCloudStorage, {QString::number(id), clash});
        // Without this line the test would pass silently if the update went through.
        ADD_FAILURE() << "a duplicate name was written";
    } catch (const DBException& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QStringLiteral("duplicate key value violates unique constraint")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Can't update the params for table: s3_clouds")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Query was:"))) << text.toStdString();
        for (const QString& secret : {accessKey, secretKey, proxyPassword})
            EXPECT_FALSE(text.contains(secret)) << text.toStdString();
    }
    // The same failing update goes through the command frame this time, so that its error is
    // logged. The caller sees an invalid variant instead of an exception.
    EXPECT_FALSE(exec(KSDbEnum::UpdateCloudStorage, {QString::number(id), clash}).isValid());
    // Both pools are taken by now, so this add fails too and its log lines join the search.
    EXPECT_FALSE(
        exec(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("d"), QStringLiteral("cloud one"))).isValid());

    const QStringList lines = LogCapture::lines();
    // Proves that the capture holds output of these commands. On an empty capture the search below
    // would find no secret and pass for the wrong reason.
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Command: 142")) ||
                lines.join(QLatin1Char('\n')).contains(QStringLiteral("[DBError 142]")))
        << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : lines) {
        // The fourth text is the start of the secret key with its quote doubled, as it looks
        // inside an SQL literal. A search for the raw key would miss a logged statement.
        for (const QString& secret :
             {accessKey, secretKey, proxyPassword, QStringLiteral("wJalr''XUtnFEMI")}) {
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        }
    }
}

} // namespace

namespace {

// A role that may read a cloud but not change it reads its keys and proxy password masked.
TEST_F(CloudStorages, SecretsAreMaskedForRolesThatMayNotEditThem)
{
    const int id =
        run(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("c"), QStringLiteral("cloud one"))).toInt();
    ASSERT_GT(id, 0);
    int masked = 0;
    for (const auto& [name, flags] : everyRole) {
        SCOPED_TRACE(name);
        SessionState::instance().authRef().role_flags = flags;
        // Roles without the right to read are skipped, as the size check below needs a full list
        // of values.
        if (!KSDbEnum::getInstance()->checkUsersPermissions(KSDbEnum::GetCloudStorage))
            continue;
        const bool mayEdit = KSDbEnum::getInstance()->checkUsersPermissions(KSDbEnum::UpdateCloudStorage);
        const QVariantList values = exec(KSDbEnum::GetCloudStorage, {QString::number(id)}).toList();
        ASSERT_EQ(values.size(), 14);
        // These are the access key, the secret key and the proxy password. For an editor it is
        // enough that the value is not the mask, as another test compares the stored values.
        for (const int position : {2, 3, 9}) {
            if (mayEdit)
                EXPECT_NE(values.at(position).toString(), secretMask()) << position;
            else
                EXPECT_EQ(values.at(position).toString(), secretMask()) << position;
        }
        // The name stays readable for every role that gets this far, so masking is limited to the
        // secrets.
        EXPECT_EQ(values.at(0).toString(), QStringLiteral("c"));
        masked += mayEdit ? 0 : 1;
    }
    // Guards against a run in which no role reached the masked branch.
    EXPECT_GT(masked, 0);
}

TEST_F(CloudStorages, TheProxyPortIsANumber)
{
    const int id =
        run(KSDbEnum::AddCloudStorage, cloud(QStringLiteral("c"), QStringLiteral("cloud one"))).toInt();
    ASSERT_GT(id, 0);
    const QString stored = QStringLiteral("SELECT proxy_port FROM s3_clouds");
    // A word, a number above the highest port 65535, zero, a negative number, a leading space and
    // 20000 nines, which overflow any integer type.
    for (const QString& port :
         {QStringLiteral("notaport"), QStringLiteral("70000"), QStringLiteral("0"), QStringLiteral("-1"),
          QStringLiteral(" 80"), QString(20000, QLatin1Char('9'))}) {
        // The trace is cut to 20 characters so that the longest port does not flood a failure
        // message.
        SCOPED_TRACE(port.left(20).toStdString());
        QVariantList values = cloud(QStringLiteral("c"), QStringLiteral("cloud one"));
        values[7] = port;
        EXPECT_TRUE(thrownText<Critical>([&] {
                        run(KSDbEnum::UpdateCloudStorage, {QString::number(id), values});
                    }).contains(QLatin1String("proxy_port")));
        // The name and the pool of this add are already taken, yet the expected error still names
        // the port. The port must therefore be checked before the pool and the unique name.
        values[2] = QStringLiteral("x");
        EXPECT_TRUE(thrownText<Critical>([&] {
                        run(KSDbEnum::AddCloudStorage, values);
                    }).contains(QLatin1String("proxy_port")));
        // One row with the port from cloud() shows that neither the update nor the add wrote
        // anything.
        EXPECT_EQ(rows(stored), QStringList{"3128"});
    }
    QVariantList values = cloud(QStringLiteral("c"), QStringLiteral("cloud one"));
    // After all the refusals a valid port is still accepted, so the rejected updates left the
    // cloud usable.
    values[7] = QStringLiteral("8080");
    EXPECT_TRUE(run(KSDbEnum::UpdateCloudStorage, {QString::number(id), values}).toBool());
    EXPECT_EQ(rows(stored), QStringList{"8080"});
}

} // namespace
