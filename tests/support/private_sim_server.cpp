#include "private_sim_server.h"

#include "catalogue_fixture.h"
#include "sim_server_files.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <sys/prctl.h>

namespace ksmtest {

namespace {

// The server goes with the test process even when the test dies without unwinding.
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }
};

// Whether every thread of the process is stopped: the signal takes effect after kill() returns,
// and on a loaded machine a thread not yet stopped may still finish a handshake.
bool allThreadsStopped(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        QFile stat(tasks.filePath(thread) + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // gone
        // "pid (name) S ...": the state follows the name's closing parenthesis.
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        if (close < 0 || close + 2 >= line.size())
            return false;
        const char state = line.at(close + 2);
        if (state != 'T' && state != 't')
            return false;
    }
    return !threads.isEmpty();
}

} // namespace

PrivateSimServer::PrivateSimServer() = default;

PrivateSimServer::~PrivateSimServer()
{
    stop();
}

int PrivateSimServer::start(const QString& dbName)
{
    stop();
    const CatalogueParams catalogue = catalogueParams();
    const SimServerParams shared = simServerParams();
    if (catalogue.port <= 0 || shared.root.isEmpty()) {
        qWarning("private sim server: the catalogue and sim_server fixtures are not running");
        return 0;
    }
    mDbName = dbName.isEmpty() ? createFreshDatabase() : dbName;
    if (mDbName.isEmpty())
        return 0;
    // A folder of its own for every start, so nothing of an earlier server is read.
    mDir = tempDir() + QStringLiteral("/private-sim-server-") + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(mDir);
    const QString fixtures = sourceDir() + QStringLiteral("/sim/server/fixtures/");
    for (const char* name : {"ldap-accounts", "ldap-groups", "ldap-unreachable"})
        QFile::copy(fixtures + QLatin1String(name), mDir + QLatin1Char('/') + QLatin1String(name));
    for (const QString& f : {requestLog(), replyScript()}) {
        QFile file(f);
        file.open(QIODevice::WriteOnly);
    }
    const QString ready = mDir + QStringLiteral("/port");

    mProcess.reset(new ChildProcess);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KESTROVA_SIM_DB_PASSWORD"), catalogue.password);
    mProcess->setProcessEnvironment(env);
    mProcess->setProcessChannelMode(QProcess::MergedChannels);
    mProcess->setStandardOutputFile(mDir + QStringLiteral("/server.out"));
    QStringList args{QStringLiteral("--root"),          mKeysRoot.isEmpty() ? shared.root : mKeysRoot,
                     QStringLiteral("--port"),          QStringLiteral("0"),
                     QStringLiteral("--ready-file"),    ready,
                     QStringLiteral("--db-host"),       catalogue.host,
                     QStringLiteral("--db-port"),       QString::number(catalogue.port),
                     QStringLiteral("--db-name"),       mDbName,
                     QStringLiteral("--db-superuser"),  catalogue.superuser,
                     QStringLiteral("--request-log"),   requestLog(),
                     QStringLiteral("--reply-script"),  replyScript(),
                     QStringLiteral("--ldap-accounts"), mDir + QStringLiteral("/ldap-accounts")};
    if (mAliveTimeout > 0)
        args << QStringLiteral("--alive-timeout") << QString::number(mAliveTimeout);
    mProcess->start(binaryDir() + QStringLiteral("/sim/server/kestrova-sim-server"), args);
    // The ready file appears whole (the server renames it into place); a loaded machine may
    // take a while to start it.
    for (int i = 0; i < 600 && mProcess->state() != QProcess::NotRunning; ++i) {
        QFile file(ready);
        if (file.open(QIODevice::ReadOnly)) {
            mPort = file.readAll().trimmed().toInt();
            if (mPort > 0)
                return mPort;
        }
        QThread::msleep(50);
    }
    QFile out(mDir + QStringLiteral("/server.out"));
    if (out.open(QIODevice::ReadOnly))
        qWarning("private sim server did not come up: %s", out.readAll().constData());
    stop();
    return 0;
}

void PrivateSimServer::suspend()
{
    if (!mProcess || mProcess->state() == QProcess::NotRunning)
        return;
    const qint64 pid = mProcess->processId();
    ::kill(static_cast<pid_t>(pid), SIGSTOP);
    for (int i = 0; i < 6000 && !allThreadsStopped(pid); ++i)
        QThread::msleep(5);
}

void PrivateSimServer::resume()
{
    if (mProcess && mProcess->state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(mProcess->processId()), SIGCONT);
}

void PrivateSimServer::renewHosts()
{
    if (mProcess && mProcess->state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(mProcess->processId()), SIGUSR1);
}

void PrivateSimServer::sampleLoad()
{
    if (mProcess && mProcess->state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(mProcess->processId()), SIGUSR2);
}

void PrivateSimServer::stop()
{
    mPort = 0;
    if (!mProcess)
        return;
    resume(); // a stopped process would not see the termination
    if (mProcess->state() != QProcess::NotRunning) {
        mProcess->terminate();
        if (!mProcess->waitForFinished(10000)) {
            mProcess->kill();
            mProcess->waitForFinished(5000);
        }
    }
    mProcess.reset();
}

void PrivateSimServer::addScriptedReply(const QString& prefix, const QString& keyword,
                                        const QJsonObject& payload, int delayMs) const
{
    appendScriptEntry(replyScript(), scriptedReplyEntry(prefix, keyword, payload, delayMs));
}

void PrivateSimServer::addScriptedEntry(const QJsonObject& entry) const
{
    appendScriptEntry(replyScript(), entry);
}

QStringList PrivateSimServer::requestLogLines() const
{
    return readLogLines(requestLog());
}

bool PrivateSimServer::use() const
{
    return installManagerKeys(simServerParams().root, mPort);
}

} // namespace ksmtest
