#include "sim_server_fixture.h"

#include "catalogue_fixture.h"
#include "ks_server_exchange.h"
#include "sim_server_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ksmtest {

SimServerParams simServerParams()
{
    const QString env = QString::fromLocal8Bit(qgetenv("KSM_TEST_STATE")) + QStringLiteral("/server.env");
    SimServerParams p;
    p.port = fixtureValue(env, QStringLiteral("KSM_SIM_PORT")).toInt();
    p.root = fixtureValue(env, QStringLiteral("KSM_SIM_ROOT"));
    p.requestLog = fixtureValue(env, QStringLiteral("KSM_SIM_REQUEST_LOG"));
    p.replyScript = fixtureValue(env, QStringLiteral("KSM_SIM_REPLY_SCRIPT"));
    p.dbName = fixtureValue(env, QStringLiteral("KSM_SIM_DB_NAME"));
    return p;
}

QJsonObject scriptedReplyEntry(const QString& prefix, const QString& keyword, const QJsonObject& payload,
                               int delayMs)
{
    QJsonObject entry{{QStringLiteral("prefix"), prefix}, {QStringLiteral("keyword"), keyword}};
    if (!payload.isEmpty())
        entry.insert(QStringLiteral("payload"), payload);
    if (delayMs > 0)
        entry.insert(QStringLiteral("delay_ms"), delayMs);
    return entry;
}

void appendScriptEntry(const QString& script, const QJsonObject& entry)
{
    const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
    const QByteArray path = QFile::encodeName(script);
    if (path.isEmpty())
        return;
    // Tests of several processes append at once; the lock keeps lines whole.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0)
        return;
    ::flock(fd, LOCK_EX);
    qint64 done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + done, static_cast<size_t>(line.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

QStringList readLogLines(const QString& requestLog)
{
    QFile f(requestLog);
    QStringList lines;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&f);
    in.setCodec("UTF-8");
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

bool installManagerKeys(const QString& pkiRoot, int port)
{
    const QString root = QString::fromLocal8Bit(qgetenv("KESTROVA_ROOT"));
    if (port <= 0 || pkiRoot.isEmpty() || root.isEmpty())
        return false;
    const QStringList files{QStringLiteral("keys/rootCA/serverRootCACert.crt"),
                            QStringLiteral("keys/ksm/ksmCert.crt"), QStringLiteral("keys/ksm/ksmKey.key")};
    for (const QString& f : files) {
        const QString to = root + QLatin1Char('/') + f;
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        if (!QFile::copy(pkiRoot + QLatin1Char('/') + f, to))
            return false;
    }
    qputenv("KESTROVA_KSM_PORT", QByteArray::number(port));
    // The substitute answers a login only after trying the password on the catalogue, which a
    // loaded machine (or a sanitizer build) can delay past the real server's three seconds.
    KSGUI::setOneShotTimeLimit(std::chrono::seconds(20));
    return true;
}

void addScriptedEntry(const QJsonObject& entry)
{
    appendScriptEntry(simServerParams().replyScript, entry);
}

void addScriptedReply(const QString& prefix, const QString& keyword, const QJsonObject& payload, int delayMs)
{
    addScriptedEntry(scriptedReplyEntry(prefix, keyword, payload, delayMs));
}

QStringList requestLogLines()
{
    return readLogLines(simServerParams().requestLog);
}

bool useSimServer()
{
    const SimServerParams p = simServerParams();
    return installManagerKeys(p.root, p.port);
}

QString serverCatalogueUser(const QString& prefix, const QString& password)
{
    const QString user = prefix + QString::number(QCoreApplication::applicationPid());
    static QStringList made;
    if (made.contains(user))
        return user;
    const QString connection = QStringLiteral("server_catalogue_user");
    {
        QSqlDatabase admin = openDatabase(simServerParams().dbName, connection);
        QSqlQuery(admin).exec(
            QStringLiteral("CREATE ROLE %1 SUPERUSER LOGIN PASSWORD '%2'").arg(user, password));
    }
    QSqlDatabase::removeDatabase(connection);
    addScriptedReply(QStringLiteral("KSM AUTH:") + user + QStringLiteral(":PWD_SEPARATE:"),
                     QStringLiteral("KSM AUTH OK%1:%2:%3:%4")
                         .arg(QStringLiteral("localhost"))
                         .arg(catalogueParams().port)
                         .arg(simServerParams().dbName, user));
    made << user;
    return user;
}

} // namespace ksmtest
