#pragma once
// A kestrova-sim-server of the test's own, on a database of the test's own, for tests that change
// catalogue rows that the shared server's database must keep. It uses the sim_server fixture's
// PKI root, so the manager's keys are the fixture's (ksmtest::useSimServer copies them).
#include "catalogue_fixture.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace ksmtest {

class PrivateSimServer
{
public:
    ~PrivateSimServer()
    {
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.terminate();
            if (!mProcess.waitForFinished(5000))
                mProcess.kill();
            mProcess.waitForFinished(5000);
        }
    }

    // Starts the server against `dbName`; the port it listens on, or 0 when it did not come up.
    int start(const QString& dbName)
    {
        const CatalogueParams catalogue = catalogueParams();
        const QString dir = tempDir() + QStringLiteral("/private-sim-server");
        QDir().mkpath(dir);
        const QString ready = dir + QStringLiteral("/port");
        QFile::remove(ready); // an earlier server's port
        mReplyScript = dir + QStringLiteral("/replies.jsonl");
        QFile replies(mReplyScript);
        if (!replies.open(QIODevice::WriteOnly | QIODevice::Truncate)) // an earlier server's replies
            return 0;
        replies.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KESTROVA_SIM_DB_PASSWORD"), catalogue.password);
        mProcess.setProcessEnvironment(env);
        mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProcess.setStandardOutputFile(dir + QStringLiteral("/server.out"));
        mProcess.start(
            binaryDir() + QStringLiteral("/sim/server/kestrova-sim-server"),
            {QStringLiteral("--root"), simServerParams().root, QStringLiteral("--port"), QStringLiteral("0"),
             QStringLiteral("--ready-file"), ready, QStringLiteral("--db-host"), catalogue.host,
             QStringLiteral("--db-port"), QString::number(catalogue.port), QStringLiteral("--db-name"),
             dbName, QStringLiteral("--db-superuser"), catalogue.superuser, QStringLiteral("--request-log"),
             dir + QStringLiteral("/requests.log"), QStringLiteral("--reply-script"), mReplyScript});
        for (int i = 0; i < 100 && mProcess.state() != QProcess::NotRunning; ++i) {
            QFile file(ready);
            if (file.open(QIODevice::ReadOnly)) {
                const int port = file.readAll().trimmed().toInt();
                if (port > 0)
                    return port;
            }
            QThread::msleep(100);
        }
        return 0;
    }

    // Appends one reply-script entry (a JSON object on one line); the server reads the file afresh
    // for every request.
    bool script(const QByteArray& jsonLine) const
    {
        QFile file(mReplyScript);
        return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(jsonLine + '\n') > 0;
    }

private:
    QProcess mProcess;
    QString mReplyScript;
};

} // namespace ksmtest
