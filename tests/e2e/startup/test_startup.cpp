// Runs ksm as a subprocess, each run with a HOME of its own: the usage text, the test mode, the
// window start-up with its settings file, a quit at the login page and a login.
#include "catalogue_fixture.h"
#include "private_sim_server.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

const char* const usageText =
    "Kestrova manager KSM2, the desktop manager of the Kestrova backup system. Usage: ksm [args]\n"
    "Hints for KSM command line parameters!\n"
    "KSM options:\n"
    "   For depelopment mode:\n"
    "      -h [--help]      - is used to show current manual\n"
    "      -p [--password]  - is used to set password for developers\n"
    "      -platform        - is used to stream KSM via browser\n"
    "      -kstest [kstest] - is used to launch KSM in testing mode\n"
    "   For testing mode:\n"
    "      host  [-host]    - is used to set hostname for tests\n"
    "                        which contain @hostname tag\n"
    "      clear [-clear]   - is used to clear data base which KSM is connected\n"
    "      fill  [-fill]    - is used to fill database with data added by tests\n"
    "      path  [-path]    - with current flag KSM project uses the next path\n"
    "                         for tests: \"/opt/kestrova/rc/tests/testlists.json\"\n"
    "                         without it KSM uses default path from the project\n";

// One run of the program in a fresh HOME below the test's temporary folder.
class KsmRun
{
public:
    KsmRun()
    {
        home = ksmtest::tempDir() + QStringLiteral("/home-") +
               QUuid::createUuid().toString(QUuid::WithoutBraces);
        QDir().mkpath(home);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home);
    }
    ~KsmRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QString settingsFile() const { return home + QStringLiteral("/.ksm2/.ks_gui_main_settings"); }

    void writeSettings(const QByteArray& ini)
    {
        QDir().mkpath(home + QStringLiteral("/.ksm2"));
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }

    QRect savedGeometry() const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        return settings.value(QStringLiteral("Main/MainWindowGeometry")).toRect();
    }

    // The platform without OpenGL that made Qt abort: offscreen with no backend chosen.
    void withoutGl()
    {
        QProcessEnvironment env = process.processEnvironment();
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
    }

    QString logText() const
    {
        QFile file(home + QStringLiteral("/.ksm2/.logs"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void start(const QStringList& args, const QString& program = QStringLiteral("ksm"))
    {
        process.start(ksmtest::binaryDir() + QStringLiteral("/src/") + program, args);
    }

    // Waits until cond holds or the program ends; false on timeout.
    template <class Cond> bool waitFor(Cond cond, int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            if (cond())
                return true;
            process.waitForFinished(100);
        }
        return cond();
    }

    QString home;
    QProcess process;
};

// The offscreen platform places the client area inside a small frame.
bool nearOrigin(const QRect& rect)
{
    return rect.x() >= 0 && rect.x() <= 10 && rect.y() >= 0 && rect.y() <= 10;
}

} // namespace

TEST(Startup, HelpPrintsTheUsageTextAndEnds)
{
    for (const char* arg : {"-h", "help", "-help", "--help"}) {
        KsmRun run;
        run.start({arg});
        ASSERT_TRUE(run.process.waitForFinished(10000)) << arg;
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit) << arg;
        EXPECT_EQ(run.process.exitCode(), 0) << arg;
        EXPECT_EQ(run.process.readAllStandardError().toStdString(), usageText) << arg;
        EXPECT_TRUE(run.process.readAllStandardOutput().isEmpty()) << arg;
        EXPECT_FALSE(QFile::exists(run.settingsFile())) << "nothing else runs before the usage text";
    }
}

TEST(Startup, TestModeRunsTheScenarioRunnerWithoutWindow)
{
    const QList<QStringList> cases{{"-kstest"}, {"host", "h1.example", "mykstests", "clear"}};
    for (const QStringList& args : cases) {
        KsmRun run;
        run.start(args);
        ASSERT_TRUE(run.process.waitForFinished(60000)) << args.join(' ').toStdString();
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
        // No test list lies at the default path: the report says NOK, naming it, and so does the status.
        EXPECT_EQ(run.process.exitCode(), 1);
        const QString err = QString::fromUtf8(run.process.readAllStandardError());
        EXPECT_TRUE(err.contains("########### TESTS DEBUGGING STARTED ################"))
            << err.toStdString();
        EXPECT_TRUE(err.contains("----------- Total tests result: NOK ----------------"));
        EXPECT_TRUE(err.contains("Test list \"../ksm2/tests/testlists.json\" cannot be opened"));
        EXPECT_TRUE(QFile::exists(run.settingsFile())) << "the settings are initialised in test mode too";
    }
    KsmRun run;
    run.start({"-kstest", "host", "h1.example"});
    ASSERT_TRUE(run.process.waitForFinished(60000));
    EXPECT_TRUE(run.process.readAllStandardError().contains("Host: \"h1.example\""));
}

TEST(Startup, WindowStartsAndMovesAnOffScreenGeometryToTheOrigin)
{
    // "--help" with a second argument, capitals, and a developer password all start the window.
    const QList<QStringList> cases{{"--help", "x"}, {"KSTEST"}, {"-p", "secret"}, {"--password", "a", "b"}};
    for (const QStringList& args : cases) {
        KsmRun run;
        run.writeSettings("[Main]\nMainWindowGeometry=@Rect(5000 5000 900 750)\n");
        run.start(args);
        // The geometry is saved half a second after the window has shown, so this proves it did.
        const bool moved = run.waitFor([&] { return nearOrigin(run.savedGeometry()); }, 60000);
        EXPECT_TRUE(moved) << args.join(' ').toStdString() << " geometry " << run.savedGeometry().x() << ","
                           << run.savedGeometry().y() << " stderr "
                           << run.process.readAllStandardError().toStdString();
        EXPECT_EQ(run.savedGeometry().size(), QSize(900, 750));
        EXPECT_EQ(run.process.state(), QProcess::Running) << args.join(' ').toStdString();
        run.process.terminate();
        EXPECT_TRUE(run.process.waitForFinished(5000));
    }
}

TEST(Startup, FirstStartWritesTheDefaultSettings)
{
    KsmRun run;
    run.start({});
    ASSERT_TRUE(run.waitFor([&] { return QFile::exists(run.settingsFile()); }, 60000))
        << run.process.readAllStandardError().toStdString();
    // The defaults place the window at the origin; once shown, its client area lies inside the
    // offscreen platform's small frame, which the save after the show records.
    const bool shown = run.waitFor(
        [&] { return nearOrigin(run.savedGeometry()) && run.savedGeometry().topLeft() != QPoint(0, 0); },
        60000);
    EXPECT_TRUE(shown) << "geometry " << run.savedGeometry().x() << "," << run.savedGeometry().y();
    EXPECT_EQ(run.process.state(), QProcess::Running);

    QSettings settings(run.settingsFile(), QSettings::IniFormat);
    settings.beginGroup("Main");
    EXPECT_EQ(settings.value("Lang").toString(), "Ru");
    EXPECT_EQ(settings.value("Theme").toString(), "default_theme");
    EXPECT_EQ(settings.value("LogsLevel").toInt(), 0);
    EXPECT_EQ(settings.value("RecordPerPage").toInt(), 50);
    EXPECT_EQ(settings.value("UpdateTablePeriod").toInt(), 5);
    EXPECT_EQ(settings.value("SSLMode").toString(), "prefer");
    EXPECT_EQ(settings.value("LastHostnamesCount").toInt(), 5);
    EXPECT_TRUE(settings.value("InfoHints").toBool());
    EXPECT_FALSE(settings.value("ExitWithoutConfirmation").toBool());
    EXPECT_FALSE(settings.contains("SessionIsBlocked"));
    const QRect geometry = settings.value("MainWindowGeometry").toRect();
    EXPECT_TRUE(nearOrigin(geometry));
    EXPECT_EQ(geometry.size(), QSize(1200, 800));
    EXPECT_TRUE(QFile::exists(run.home + "/.ksm2/.logs"));

    run.process.terminate();
    EXPECT_TRUE(run.process.waitForFinished(5000));
}

// The manager holds the session's passwords: a crash must not write them into a core file.
TEST(Startup, CoreDumpsAreOffOnceTheWindowShows)
{
    // The program starts with the largest core limit this test may give, so that only the
    // program itself can have lowered it.
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &own), 0);
    if (own.rlim_max == 0)
        GTEST_SKIP() << "core files are off for the tests already; nothing to show";
    const rlimit raised{own.rlim_max, own.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &raised), 0);
    KsmRun run;
    run.writeSettings("[Main]\nMainWindowGeometry=@Rect(5000 5000 900 750)\n");
    run.start({});
    setrlimit(RLIMIT_CORE, &own);
    const bool shown = run.waitFor([&] { return nearOrigin(run.savedGeometry()); }, 60000);
    ASSERT_TRUE(shown) << run.process.readAllStandardError().toStdString();
    QFile limits(QStringLiteral("/proc/%1/limits").arg(run.process.processId()));
    ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
    QString coreLine;
    for (const QString& line : QString::fromUtf8(limits.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Max core file size")))
            coreLine = line.simplified();
    // Soft and hard limit both 0: nothing in the process can raise it again.
    EXPECT_EQ(coreLine.toStdString(), "Max core file size 0 0 bytes");
    run.process.terminate();
    EXPECT_TRUE(run.process.waitForFinished(5000));
}

TEST(Startup, WithoutOpenGlTheWindowDrawsInSoftwareAndSaysSoOnce)
{
    KsmRun run;
    run.withoutGl();
    run.writeSettings("[Main]\nLogsLevel=5\nMainWindowGeometry=@Rect(5000 5000 900 750)\n");
    run.start({});
    // The geometry is saved only after the window has shown, i.e. after the scene graph started.
    const bool shown = run.waitFor([&] { return nearOrigin(run.savedGeometry()); }, 60000);
    EXPECT_TRUE(shown) << run.process.readAllStandardError().toStdString();
    EXPECT_EQ(run.process.state(), QProcess::Running);
    EXPECT_EQ(run.logText().count("drawing with the software scene graph"), 1) << run.logText().toStdString();
    run.process.terminate();
    EXPECT_TRUE(run.process.waitForFinished(5000));
}

TEST(Startup, OnlyTheTourProgramLoadsADriverNamedOnTheCommandLine)
{
    // The tour's program proves that such a driver, once loaded, leaves its mark in the log.
    for (const QString& program : {QStringLiteral("ksm"), QStringLiteral("ksm-tour")}) {
        KsmRun run;
        run.writeSettings("[Main]\nLogsLevel=5\nMainWindowGeometry=@Rect(5000 5000 900 750)\n");
        const QString driver = run.home + QStringLiteral("/Driver.qml");
        QFile file(driver);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "import QtQuick 2.15\nItem { Component.onCompleted: console.warn(\"OUTSIDE DRIVER LOADED\") }\n");
        file.close();
        run.start({QStringLiteral("-tour"), driver, run.home}, program);
        run.process.closeWriteChannel();
        // The root document, and with it any driver, is made before the window shows.
        const bool shown = run.waitFor([&] { return nearOrigin(run.savedGeometry()); }, 60000);
        ASSERT_TRUE(shown) << program.toStdString() << " "
                           << run.process.readAllStandardError().toStdString();
        if (program == QLatin1String("ksm-tour"))
            EXPECT_TRUE(run.waitFor([&] { return run.logText().contains("OUTSIDE DRIVER LOADED"); }, 10000))
                << run.logText().toStdString();
        else
            EXPECT_FALSE(run.logText().contains("OUTSIDE DRIVER LOADED")) << run.logText().toStdString();
        EXPECT_EQ(run.process.state(), QProcess::Running);
        run.process.terminate();
        EXPECT_TRUE(run.process.waitForFinished(5000));
    }
}

TEST(Startup, QuitAtTheLoginPageEndsTheProgramCleanly)
{
    // The engine's quit closes the view and ends the event loop; main then frees what it made.
    KsmRun run;
    run.writeSettings("[Main]\nLogsLevel=5\n");
    const QString driver = run.home + QStringLiteral("/Quit.qml");
    QFile file(driver);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "import QtQuick 2.15\nimport QtQuick.Window 2.15\nItem {\n    id: root\n"
        "    Connections { target: root.Window.window; function onFrameSwapped() { Qt.quit() } }\n}\n");
    file.close();
    run.start({QStringLiteral("-tour"), driver}, QStringLiteral("ksm-tour"));
    run.process.closeWriteChannel();
    ASSERT_TRUE(run.process.waitForFinished(60000)) << run.logText().toStdString();
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    // Under AddressSanitizer an object that main made and never freed fails the status.
    EXPECT_EQ(run.process.exitCode(), 0) << run.process.readAllStandardError().toStdString();
}

// A login through the program itself, asked for by a driver document of the tour's program once
// the login page has shown; the main window then shows without a QML error.
TEST(StartupLogin, ALoginThroughTheProgramShowsTheMainWindow)
{
    ASSERT_TRUE(ksmtest::catalogueAvailable());
    const QString db = ksmtest::createFreshDatabase();
    ASSERT_FALSE(db.isEmpty());
    const QString user = QStringLiteral("startup%1x").arg(QCoreApplication::applicationPid());
    const QString password = QStringLiteral("startup-pw");
    {
        QSqlDatabase conn = ksmtest::openDatabase(db, QStringLiteral("startup-login"));
        ASSERT_TRUE(conn.isOpen());
        QSqlQuery query(conn);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(user, password)) ||
                    query.exec(QStringLiteral("ALTER ROLE %1 PASSWORD '%2'").arg(user, password)));
        ASSERT_TRUE(query.exec(QStringLiteral("GRANT pg_read_all_data TO %1").arg(user)));
        ASSERT_TRUE(
            query.exec(QStringLiteral("INSERT INTO users (username, group_id) VALUES ('%1', 1)").arg(user)));
    }
    ksmtest::PrivateSimServer server;
    ASSERT_GT(server.start(db), 0);
    ASSERT_TRUE(server.use());

    KsmRun run;
    run.writeSettings("[Main]\nLogsLevel=5\n");
    const QString driver = run.home + QStringLiteral("/Login.qml");
    QFile file(driver);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(
                   "import QtQuick 2.15\nimport QtQuick.Window 2.15\nItem {\n"
                   "    id: root\n    property bool asked: false\n"
                   "    Connections { target: root.Window.window\n"
                   "        function onFrameSwapped() { if (root.asked) return; root.asked = true\n"
                   "            Authorizer.auth([\"127.0.0.1\", \"%1\", Authorizer.getDevPassword()]) } }\n"
                   "    Connections { target: Authorizer\n"
                   "        function onLoggedIn() { console.warn(\"DRIVER LOGGED IN\") }\n"
                   "        function onFailed(code) { console.warn(\"DRIVER LOGIN FAILED \" + code) } }\n"
                   "    Timer { interval: 100; repeat: true; running: true\n"
                   "        onTriggered: { var shell = root.parent.parent.loader\n"
                   "            if (shell.status === Loader.Ready && "
                   "String(shell.source).indexOf(\"Window.qml\") >= 0)"
                   " { stop(); console.warn(\"DRIVER MAIN WINDOW\") } } }\n"
                   "}\n")
                   .arg(user)
                   .toUtf8());
    file.close();
    run.start({QStringLiteral("-tour"), driver}, QStringLiteral("ksm-tour"));
    // The tour's program takes the password from standard input.
    run.process.write(password.toUtf8() + "\n");
    run.process.closeWriteChannel();
    EXPECT_TRUE(run.waitFor([&] { return run.logText().contains("DRIVER LOG"); }, 30000))
        << run.logText().toStdString();
    EXPECT_TRUE(run.logText().contains("DRIVER LOGGED IN")) << run.logText().toStdString();
    EXPECT_TRUE(server.requestLogLines().join('\n').contains("KSM AUTH:"));
    EXPECT_TRUE(run.waitFor([&] { return run.logText().contains("DRIVER MAIN WINDOW"); }, 30000))
        << run.logText().toStdString();
    for (const char* error : {"TypeError", "ReferenceError", "is not defined", "Cannot read property",
                              "Insufficient arguments", "is not installed", "is not a type"})
        EXPECT_FALSE(run.logText().contains(error)) << run.logText().toStdString();
    run.process.terminate();
    EXPECT_TRUE(run.process.waitForFinished(5000));
}
