// The settings object read from and written to the settings folder of a temporary HOME. The
// object is created once per process, so each suite runs in its own process (see CMakeLists.txt).
#include "guiconfig.h"
#include "logger.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QString settingsFolder()
{
    return QDir::homePath() + QStringLiteral("/.ksm2/");
}

QString settingsFile()
{
    return settingsFolder() + QStringLiteral(".ks_gui_main_settings");
}

QString fixture(const QString& name)
{
    return ksmtest::sourceDir() + QStringLiteral("/tests/unit/shell/fixtures/") + name;
}

void installFixture(const QString& name, const QString& target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(fixture(name), target)) << target.toStdString();
}

QStringList savedKeys()
{
    QSettings file(settingsFile(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Main"));
    return file.childKeys();
}

QVariant savedValue(const QString& key)
{
    QSettings file(settingsFile(), QSettings::IniFormat);
    return file.value(QStringLiteral("Main/") + key);
}

QStringList hostNames(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("h%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

} // namespace

TEST(GuiConfigFirstStart, CreatesFolderAndFileWithDefaults)
{
    ASSERT_FALSE(QFileInfo::exists(settingsFolder()));
    GuiConfig::init(GuiConfig::ksm);
    GuiConfig* config = GuiConfig::getInstance();

    EXPECT_EQ(config->configFolder(), settingsFolder());
    ASSERT_TRUE(QFileInfo::exists(settingsFile()));

    EXPECT_EQ(config->usingApp(), GuiConfig::ksm);
    EXPECT_EQ(config->lang(), "Ru");
    EXPECT_EQ(config->theme(), "default_theme");
    EXPECT_EQ(config->recordsPerPage(), 50);
    EXPECT_EQ(config->updateTablePeriod(), 5);
    EXPECT_EQ(config->getSSLMode(), "prefer");
    EXPECT_EQ(config->getLogsLevel(), 0);
    EXPECT_EQ(config->idleTimeout(), 5u);
    EXPECT_FALSE(config->sessionBlocking());
    EXPECT_TRUE(config->infoHints());
    EXPECT_TRUE(config->showPrevLoginDialog());
    EXPECT_TRUE(config->showLastHostnames());
    EXPECT_EQ(config->lastHostnamesCount(), 5);
    EXPECT_EQ(config->mainWindowGeometry(), QRect(0, 0, 1200, 800));
    EXPECT_EQ(config->minMainWindowSize(), QSize(800, 700));

    const QStringList expectedKeys{"Lang",
                                   "Theme",
                                   "LogsLevel",
                                   "ExperimentalLogic",
                                   "InfoHints",
                                   "OldMenu",
                                   "RecordPerPage",
                                   "UpdateTablePeriod",
                                   "Hostname",
                                   "Username",
                                   "UsernameWithDomain",
                                   "SSLMode",
                                   "UseMsAdAuthByDefault",
                                   "ShowLastHostnames",
                                   "LastHostnamesCount",
                                   "LastHostnames",
                                   "ExitWithoutConfirmation",
                                   "HideMainMenuOnStart",
                                   "MainWindowGeometry"};
    QStringList keys = savedKeys();
    QStringList expected = expectedKeys;
    keys.sort();
    expected.sort();
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(savedValue("Lang").toString(), "Ru");
    EXPECT_EQ(savedValue("RecordPerPage").toInt(), 50);
    EXPECT_EQ(savedValue("SSLMode").toString(), "prefer");
    EXPECT_EQ(savedValue("MainWindowGeometry").toRect(), QRect(0, 0, 1200, 800));
}

TEST(GuiConfigFirstStart, HostNameHistoryIsNewestFirstAndBounded)
{
    GuiConfig* config = GuiConfig::getInstance();
    config->lastHostnames(QStringList{"b", "a"});
    config->setLastHostnamesCount(20);

    config->addHostnameToList("a");
    EXPECT_EQ(config->lastHostnames(), (QStringList{"b", "a"})) << "a known name keeps its place";
    config->addHostnameToList("A");
    EXPECT_EQ(config->lastHostnames(), (QStringList{"A", "b", "a"})) << "names compare case-sensitively";

    config->lastHostnames(hostNames(1, 20));
    config->addHostnameToList("new");
    QStringList expected = QStringList{"new"} + hostNames(1, 19);
    EXPECT_EQ(config->lastHostnames(), expected) << "the 21st name drops the oldest";

    config->setLastHostnamesCount(3);
    EXPECT_EQ(config->lastHostnames(), (QStringList{"new", "h01", "h02"}));
}

TEST(GuiConfigFirstStart, UserNameWithDomainFallsBackToUserName)
{
    GuiConfig* config = GuiConfig::getInstance();
    config->setUsername("ivan");
    config->setUsernameWithDomain("");
    EXPECT_EQ(config->usernameWithDomain(), "ivan");
    config->setUsernameWithDomain("corp\\ivan");
    EXPECT_EQ(config->usernameWithDomain(), "corp\\ivan");
}

TEST(GuiConfigFirstStart, SettersSignalOnlyChanges)
{
    GuiConfig* config = GuiConfig::getInstance();
    QSignalSpy blocking(config, &GuiConfig::sessionBlockingChanged);
    QSignalSpy idle(config, &GuiConfig::idleTimeoutChanged);
    QSignalSpy experimental(config, &GuiConfig::experimentalLogicChanged);
    QSignalSpy hints(config, &GuiConfig::infoHintsChanged);
    QSignalSpy menu(config, &GuiConfig::oldMenuChanged);

    config->setSessionBlocking(false);
    config->setSessionBlocking(true);
    config->setSessionBlocking(true);
    config->setIdleTimeout(5);
    config->setIdleTimeout(1);
    config->setExperimentalLogic(true);
    config->setExperimentalLogic(true);
    config->setInfoHints(true);
    config->setInfoHints(false);
    config->setOldMenu(false);

    ASSERT_EQ(blocking.count(), 1);
    EXPECT_TRUE(blocking.at(0).at(0).toBool());
    ASSERT_EQ(idle.count(), 1);
    EXPECT_EQ(idle.at(0).at(0).toUInt(), 1u);
    EXPECT_EQ(experimental.count(), 1);
    ASSERT_EQ(hints.count(), 1);
    EXPECT_FALSE(hints.at(0).at(0).toBool());
    EXPECT_EQ(menu.count(), 0);
    EXPECT_EQ(config->idleTimeout(), 1u) << "no range check for the manager";
}

TEST(GuiConfigFirstStart, LanguageChangeIsReported)
{
    GuiConfig* config = GuiConfig::getInstance();
    QSignalSpy retranslated(config, &GuiConfig::retranslated);
    config->setLang("Ru");
    config->setLang("De");
    ASSERT_EQ(retranslated.count(), 2);
    EXPECT_FALSE(retranslated.at(0).at(0).toBool());
    EXPECT_TRUE(retranslated.at(1).at(0).toBool());
    EXPECT_EQ(config->lang(), "De");
}

TEST(GuiConfigFirstStart, SaveWritesCurrentValues)
{
    GuiConfig* config = GuiConfig::getInstance();
    config->setHostname("server.example");
    config->setMainWindowGeometry(QRect(5, 6, 1000, 900));
    config->setSessionBlocking(true);
    config->saveMain();
    EXPECT_EQ(savedValue("Hostname").toString(), "server.example");
    EXPECT_EQ(savedValue("MainWindowGeometry").toRect(), QRect(5, 6, 1000, 900));
    EXPECT_FALSE(savedKeys().contains("SessionIsBlocked")) << "the catalogue supplies it to the manager";
}

TEST(GuiConfigFirstStart, LogLevelReachesTheLog)
{
    GuiConfig* config = GuiConfig::getInstance();
    Logger::getInstance()->setLevel(0);
    config->setLogsLevel(3);
    QSignalSpy lines(Logger::getInstance(), &Logger::hasLogMessage);
    QMessageLogContext context("a.cpp", 1, "void A::b()", "default");
    Logger::getInstance()->setType(1);
    Logger::logger(QtWarningMsg, context, "x");
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(lines.at(0).at(0).toString(), "Warning: [A::b][line:1] x");
}

TEST(GuiConfigStoredValues, ReadsClampsAndTrims)
{
    installFixture("stored_values.ini", settingsFile());
    GuiConfig::init(GuiConfig::ksm);
    GuiConfig* config = GuiConfig::getInstance();

    EXPECT_EQ(config->lang(), "En");
    EXPECT_EQ(config->theme(), "blue_theme");
    EXPECT_EQ(config->getLogsLevel(), 3);
    EXPECT_EQ(config->recordsPerPage(), 100);
    EXPECT_EQ(config->updateTablePeriod(), 10);
    EXPECT_TRUE(config->oldMenu());
    EXPECT_EQ(config->hostname(), "backup.example");
    EXPECT_EQ(config->username(), "ivan");
    EXPECT_EQ(config->usernameWithDomain(), "ivan");
    EXPECT_EQ(config->getSSLMode(), "require");
    EXPECT_TRUE(config->getUseMsAdAuthByDefault());
    EXPECT_TRUE(config->exitWithoutConfirmation());
    EXPECT_TRUE(config->hideMainMenu());
    EXPECT_EQ(config->mainWindowGeometry(), QRect(10, 20, 900, 750));

    EXPECT_EQ(config->lastHostnamesCount(), 1) << "0 is raised to 1";
    EXPECT_EQ(config->lastHostnames(), QStringList{"h01"});
    config->setLastHostnamesCount(30);
    EXPECT_EQ(config->lastHostnames(), hostNames(1, 20)) << "the history is cut to 20 names";

    EXPECT_FALSE(config->sessionBlocking()) << "not read for the manager";
    EXPECT_EQ(config->idleTimeout(), 5u) << "not read for the manager";

    EXPECT_EQ(savedValue("IdleTimeoutInMinutes").toUInt(), 10u) << "left as it was, not written";
    EXPECT_EQ(savedValue("LastHostnames").toStringList(), hostNames(1, 20)) << "written back after loading";
    EXPECT_EQ(savedValue("LastHostnamesCount").toInt(), 1);
}

TEST(GuiConfigStoredLimits, LargeCountIsLoweredAndBadNumbersReadAsZero)
{
    installFixture("stored_limits.ini", settingsFile());
    GuiConfig::init(GuiConfig::ksm);
    GuiConfig* config = GuiConfig::getInstance();
    EXPECT_EQ(config->lastHostnamesCount(), 20);
    EXPECT_EQ(config->recordsPerPage(), 0);
    EXPECT_EQ(config->lang(), "") << "an absent Lang keeps the empty language";
    EXPECT_EQ(config->getSSLMode(), "prefer") << "absent keys keep their defaults";
}

TEST(GuiConfigKscApp, ReadsItsOwnKeysOnly)
{
    QDir().mkpath(QDir::homePath() + "/.ksc2");
    installFixture("ksc_values.ini", QDir::homePath() + "/.ksc2/.ks_gui_main_settings");
    GuiConfig::init(GuiConfig::ksc);
    GuiConfig* config = GuiConfig::getInstance();

    EXPECT_EQ(config->configFolder(), QDir::homePath() + "/.ksc2/");
    EXPECT_TRUE(config->sessionBlocking());
    EXPECT_EQ(config->idleTimeout(), 5u) << "40 lies outside 5..30";
    EXPECT_TRUE(config->exitWithoutConfirmation());
    EXPECT_FALSE(config->oldMenu()) << "OldMenu is written for every App but read by the manager only";

    QSettings file(QDir::homePath() + "/.ksc2/.ks_gui_main_settings", QSettings::IniFormat);
    file.beginGroup("Main");
    EXPECT_TRUE(file.contains("OldMenu"));
    EXPECT_TRUE(file.contains("SessionIsBlocked"));
    EXPECT_EQ(file.value("IdleTimeoutInMinutes").toUInt(), 5u);
    EXPECT_FALSE(file.contains("Hostname"));
    EXPECT_FALSE(file.contains("SSLMode"));
}

TEST(GuiConfigOldFileFixUp, MovesOldFileAsideAndReadsIt)
{
    const QString oldPath = QDir::homePath() + "/.ksm2";
    installFixture("old_settings_file.ini", oldPath);
    GuiConfig::init(GuiConfig::ksm);
    GuiConfig* config = GuiConfig::getInstance();

    EXPECT_TRUE(QFileInfo(oldPath).isDir());
    EXPECT_EQ(config->hostname(), "old.example");
    EXPECT_EQ(config->recordsPerPage(), 25);

    const QStringList backups =
        QDir(QDir::homePath()).entryList(QStringList{".ksm2_*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(backups.size(), 1);
    const QRegularExpression suffix(R"(^\.ksm2_\d\d\.\d\d\.\d{4}_\d\d:\d\d:\d\d\.\d{3}$)");
    EXPECT_TRUE(suffix.match(backups.first()).hasMatch()) << backups.first().toStdString();
    QFile backup(QDir::homePath() + "/" + backups.first());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_TRUE(backup.readAll().contains("old.example")) << "the backup keeps the old content";
}

TEST(GuiConfigUnwritableFolder, KeepsValuesInMemoryAndWarns)
{
    // A HOME below a plain file: the settings folder can never be created.
    const QString blocker = ksmtest::tempDir() + "/blocker";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("HOME", (blocker + "/home").toLocal8Bit());

    static QStringList warnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg)
            warnings << message;
    });
    GuiConfig::init(GuiConfig::ksm);
    qInstallMessageHandler(previous);

    GuiConfig* config = GuiConfig::getInstance();
    EXPECT_EQ(config->lang(), "Ru");
    EXPECT_EQ(config->recordsPerPage(), 50);
    EXPECT_FALSE(QFileInfo::exists(config->configFolder()));
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_EQ(warnings.first(), "\"" + blocker + "/home/.ksm2/\" coundn`t be created");
}
