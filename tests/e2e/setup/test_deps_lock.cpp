// scripts/deps while another package manager holds one of apt's locks (a first-boot upgrade, a
// second set-up): it names the lock once, waits, and goes on when the lock is let go. apt works
// on a private state with an empty source list (APT_CONFIG) and dpkg on an empty status
// (DPKG_ADMINDIR), so every package counts as missing and the install, once past the lock, stops
// for want of package lists: nothing on the machine is touched.
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A write lock on a file, as apt and dpkg take theirs (fcntl), held until release().
class HeldLock
{
public:
    explicit HeldLock(const QString& path)
    {
        mFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0640);
        struct flock fl = {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        mHeld = mFd >= 0 && ::fcntl(mFd, F_SETLK, &fl) == 0;
    }
    ~HeldLock() { release(); }
    bool held() const { return mHeld; }
    void release()
    {
        if (mFd >= 0)
            ::close(mFd);
        mFd = -1;
    }

private:
    int mFd = -1;
    bool mHeld = false;
};

struct LockCase
{
    const char* name;
    // The lock below the private state that the other package manager holds.
    const char* lock;
};

void PrintTo(const LockCase& c, std::ostream* os)
{
    *os << c.lock;
}

class DepsLock : public ::testing::TestWithParam<LockCase>
{
};

TEST_P(DepsLock, NamesTheLockOnceAndWaitsForIt)
{
    QTemporaryDir dir(ksmtest::tempDir() + QStringLiteral("/apt-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    for (const char* sub : {"lists/partial", "archives/partial", "cache", "dpkg/updates",
                            "etc/sources.list.d", "etc/preferences.d", "bin"})
        ASSERT_TRUE(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub)));
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    ASSERT_TRUE(write(root + QStringLiteral("/dpkg/status"), QByteArray()));
    ASSERT_TRUE(write(root + QStringLiteral("/etc/sources.list"), QByteArray()));
    const QByteArray r = QFile::encodeName(root);
    ASSERT_TRUE(write(root + QStringLiteral("/apt.conf"), "Dir::State::Lists \"" + r +
                                                              "/lists\";\n"
                                                              "Dir::State::status \"" +
                                                              r +
                                                              "/dpkg/status\";\n"
                                                              "Dir::Cache \"" +
                                                              r +
                                                              "/cache\";\n"
                                                              "Dir::Cache::archives \"" +
                                                              r +
                                                              "/archives\";\n"
                                                              "Dir::Etc::SourceList \"" +
                                                              r +
                                                              "/etc/sources.list\";\n"
                                                              "Dir::Etc::SourceParts \"" +
                                                              r +
                                                              "/etc/sources.list.d\";\n"
                                                              "Dir::Etc::preferencesparts \"" +
                                                              r + "/etc/preferences.d\";\n"));
    // Outside root the script asks sudo, which needs no password for a private state.
    const QString sudo = root + QStringLiteral("/bin/sudo");
    ASSERT_TRUE(write(sudo, "#!/bin/sh\nexec \"$@\"\n"));
    QFile::setPermissions(sudo, QFile::permissions(sudo) | QFileDevice::ExeOwner);

    const QString lockPath = root + QLatin1Char('/') + QLatin1String(GetParam().lock);
    HeldLock other(lockPath);
    ASSERT_TRUE(other.held()) << lockPath.toStdString();

    QProcess deps;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("APT_CONFIG"), root + QStringLiteral("/apt.conf"));
    env.insert(QStringLiteral("DPKG_ADMINDIR"), root + QStringLiteral("/dpkg"));
    env.insert(QStringLiteral("PATH"), root + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
    deps.setProcessEnvironment(env);
    deps.start(ksmtest::sourceDir() + QStringLiteral("/scripts/deps"), QStringList());
    ASSERT_TRUE(deps.waitForStarted());

    // The lock is let go once the script says it waits for it.
    QByteArray out;
    while (!out.contains("waiting") && deps.state() != QProcess::NotRunning && deps.waitForReadyRead(120000))
        out += deps.readAllStandardOutput();
    other.release();
    if (deps.state() != QProcess::NotRunning) {
        ASSERT_TRUE(deps.waitForFinished(300000));
    }
    out += deps.readAllStandardOutput();
    const QString err = QString::fromLocal8Bit(deps.readAllStandardError());

    const QStringList waits =
        QString::fromLocal8Bit(out).split(QLatin1Char('\n')).filter(QStringLiteral("waiting"));
    ASSERT_EQ(waits.size(), 1) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(
        waits.first().contains(lockPath + QStringLiteral(", held by process ") + QString::number(::getpid())))
        << waits.first().toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("Could not get lock"))) << err.toStdString();
    // Past the lock: the install itself ran and found no lists to install from.
    EXPECT_TRUE(err.contains(QStringLiteral("Unable to locate package cmake"))) << err.toStdString();
    EXPECT_NE(deps.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Locks, DepsLock,
                         ::testing::Values(LockCase{"lists", "lists/lock"},
                                           LockCase{"dpkg", "dpkg/lock-frontend"}),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
