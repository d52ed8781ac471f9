// The server version check, alone and inside a login: a private substitute server per case, so
// that its answer to "WHO ARE YOU?" reaches no other test.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "login_fixture.h"
#include "notifier.h"
#include "session.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString host = QStringLiteral("127.0.0.1");

// kestrova-sim-server on a free port with the fixture's keys, answering with its own version.
class PrivateServer
{
public:
    explicit PrivateServer(const QString& version)
    {
        const auto catalogue = ksmtest::catalogueParams();
        const auto server = ksmtest::simServerParams();
        const QString readyFile = ksmtest::tempDir() + QStringLiteral("/port-") + version;
        QFile::remove(readyFile);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KESTROVA_SIM_DB_PASSWORD"), catalogue.password);
        process.setProcessEnvironment(env);
        process.start(ksmtest::binaryDir() + QStringLiteral("/sim/server/kestrova-sim-server"),
                      {QStringLiteral("--root"), server.root, QStringLiteral("--port"), QStringLiteral("0"),
                       QStringLiteral("--ready-file"), readyFile, QStringLiteral("--db-host"), catalogue.host,
                       QStringLiteral("--db-port"), QString::number(catalogue.port),
                       QStringLiteral("--db-name"), server.dbName, QStringLiteral("--db-superuser"),
                       catalogue.superuser, QStringLiteral("--version-text"), version});
        // A loaded machine, or a sanitizer build, may take a while to start it.
        for (int i = 0; i < 600 && port == 0 && process.state() != QProcess::NotRunning; ++i) {
            QTest::qWait(50);
            QFile f(readyFile);
            if (f.open(QIODevice::ReadOnly))
                port = f.readAll().trimmed().toInt();
        }
        if (port)
            qputenv("KESTROVA_KSM_PORT", QByteArray::number(port));
    }
    ~PrivateServer()
    {
        process.terminate();
        process.waitForFinished(3000);
    }

    QProcess process;
    int port = 0;
};

using VersionCheck = LoginFixture;

} // namespace

TEST_F(VersionCheck, MajorAndMinorAreCompared)
{
    const QString own = QStringLiteral("2.7.0");
    const struct
    {
        QString version;
        bool result;
        int asserts, warnings;
        QString message, details;
    } cases[] = {
        {QStringLiteral("2.7.0"), true, 0, 0, {}, {}},
        {QStringLiteral("2.7.5"), true, 0, 0, {}, {}},
        {QStringLiteral("2.8.0"), false, 0, 1,
         QStringLiteral("KSM and server minor versions are not matched!"),
         QStringLiteral("KSM version: 2.7.0.\nKestrova server version: 2.8.0.")},
        {QStringLiteral("3.0"), false, 1, 0, QStringLiteral("KSM and server major versions are not matched!"),
         QStringLiteral("KSM version: 2.7.0.\nKestrova server version: 3.0.")},
        {QStringLiteral("27"), false, 1, 0, QStringLiteral("Wrong format of server version"),
         QStringLiteral("KSM has format of version: 2.7.0.\nKestrova server has format of version: 27.")},
        {QStringLiteral("x.7"), false, 1, 0, QStringLiteral("Invalid argument"),
         QStringLiteral("Wrong format of major version: x")},
        {QStringLiteral("2.y"), false, 1, 0, QStringLiteral("Invalid argument"),
         QStringLiteral("Wrong format of minor version: y")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        PrivateServer server(c.version);
        ASSERT_GT(server.port, 0);
        asserts->clear();
        warnings->clear();
        EXPECT_EQ(Authorizer::getInstance()->checkVersion(host), c.result);
        ASSERT_EQ(asserts->size(), c.asserts);
        ASSERT_EQ(warnings->size(), c.warnings);
        const QSignalSpy* shown = c.asserts ? asserts.get() : warnings.get();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shown->at(0).at(0).toString(), c.message);
            EXPECT_EQ(shown->at(0).at(1).toString(), c.details);
        }
    }
}

TEST_F(VersionCheck, UnreachableServerIsNoDialog)
{
    qputenv("KESTROVA_KSM_PORT", QByteArray::number(ksmtest::catalogueParams().port)); // not TLS
    EXPECT_FALSE(Authorizer::getInstance()->checkVersion(host));
    EXPECT_EQ(asserts->size(), 0);
    EXPECT_EQ(warnings->size(), 0);
}

TEST_F(VersionCheck, MismatchDoesNotStopTheLogin)
{
    // The root document logs out before it shows any assertion; the login goes on regardless.
    Authorizer* authorizer = Authorizer::getInstance();
    const QMetaObject::Connection shell =
        QObject::connect(Notifier::getInstance(), &Notifier::hasAssert, authorizer, &Authorizer::logOut);
    QSignalSpy loggedIn(authorizer, &Authorizer::loggedIn);
    QSignalSpy loggedOut(authorizer, &Authorizer::loggedOut);
    const auto p = ksmtest::catalogueParams();
    for (const QString& version : {QStringLiteral("3.0"), QStringLiteral("2.8.1")}) {
        SCOPED_TRACE(version.toStdString());
        PrivateServer server(version);
        ASSERT_GT(server.port, 0);
        const int outs = loggedOut.size();
        authorizer->auth({host, p.superuser, p.password});
        ASSERT_EQ(loggedIn.size(), version == QLatin1String("3.0") ? 1 : 2);
        EXPECT_TRUE(authorizer->getAuth().auth_ok);
        EXPECT_EQ(authorizer->getAuth().role_flags, 0x11);
        EXPECT_TRUE(KSGUI::getDataBase().isOpen());
        // Only the assertion logged out in the middle of the login.
        EXPECT_EQ(loggedOut.size(), outs + (version == QLatin1String("3.0") ? 1 : 0));
        authorizer->logOut();
    }
    EXPECT_EQ(asserts->size(), 1);
    EXPECT_EQ(warnings->size(), 1);
    QObject::disconnect(shell);
}
