#include "page_test_driver.h"

#include "authorizer.h"
#include "catalogue_fixture.h"
#include "datawatcher.h"
#include "guiconfig.h"
#include "notifier.h"
#include "private_sim_server.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"
#include "shell_context.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJSValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QUrl>

namespace ksmtest {

PageTestDriver::PageTestDriver(Server server, int aliveTimeout, Login login)
    : mServerKind(server), mAliveTimeout(aliveTimeout), mLogin(login)
{
}

PageTestDriver::~PageTestDriver() = default;

qint64 PageTestDriver::pid() const
{
    return QCoreApplication::applicationPid();
}

bool PageTestDriver::startServer()
{
    if (mServerKind == Server::Shared)
        return useSimServer() && catalogueAvailable();
    mPrivate = std::make_unique<PrivateSimServer>();
    mPrivate->setAliveTimeout(mAliveTimeout);
    return catalogueAvailable() && mPrivate->start() > 0 && mPrivate->use();
}

int PageTestDriver::exec(int argc, char** argv, const char* name, const char* sourceDir,
                         const QString& contextName,
                         const std::function<void(QQmlEngine*, QQmlContext*)>& setUp)
{
    mName = QString::fromLatin1(name);
    // Made here, so it lives on the GUI thread and the documents can listen to it; the login's
    // workers would otherwise make it on theirs.
    Notifier::getInstance();
    const bool serverRunning = startServer();
    installStagedGuiFiles({QStringLiteral("themes"), QStringLiteral("info")});
    GuiConfig::init(GuiConfig::ksm);
    // Staged after start-up, which would switch to Russian: the pages speak English until a test
    // asks for Russian.
    installStagedGuiFiles({QStringLiteral("langs")});
    registerQmlTypes();
    registerQmlEnumTypes();
    mUser = catalogueParams().superuser;
    mPassword = catalogueParams().password;
    if (serverRunning && mLogin == Login::AtStart)
        logIn(mUser, mPassword);
    mPeersUp = mLogin == Login::AtStart ? mLoggedIn : serverRunning;
    // Under ctest the fixtures are up: a page test that cannot log in checks nothing, and fails.
    if (!mPeersUp && fixtureExpected(QStringLiteral("sim_server"))) {
        qCritical("FAIL: %s", serverRunning ? "the substitute server refused the login"
                                            : "the substitute server or the catalogue is not running");
        return 1;
    }
    const int rc = runQuickTests(argc, argv, name, sourceDir, [&](QQmlEngine* engine) {
        QQmlContext* ctx = exposeShellObjects(engine, Authorizer::getInstance(), DataWatcher::getInstance());
        ctx->setContextProperty(QStringLiteral("imageSource"), makeFakeImageSources(engine));
        ctx->setContextProperty(contextName, this);
        if (setUp)
            setUp(engine, ctx);
        exposeScreenshotDir(ctx);
    });
    finish();
    Authorizer::getInstance()->logOut();
    return rc;
}

bool PageTestDriver::logIn(const QString& name, const QString& secret)
{
    Authorizer* authorizer = Authorizer::getInstance();
    authorizer->logOut();
    bool ok = false;
    QEventLoop wait;
    QObject::connect(authorizer, &Authorizer::loggedIn, &wait, [&] {
        ok = true;
        wait.quit();
    });
    QObject::connect(authorizer, &Authorizer::failed, &wait, &QEventLoop::quit);
    QTimer::singleShot(30000, &wait, &QEventLoop::quit);
    authorizer->auth({QStringLiteral("127.0.0.1"), name, secret});
    if (!ok)
        wait.exec();
    if (ok != mLoggedIn) {
        mLoggedIn = ok;
        emit loggedInChanged();
    }
    return ok;
}

QSqlDatabase PageTestDriver::database()
{
    const QString connection = mName + QStringLiteral("_side");
    if (QSqlDatabase::contains(connection))
        return QSqlDatabase::database(connection);
    return openDatabase(mPrivate ? mPrivate->dbName() : simServerParams().dbName, connection);
}

QVariantList PageTestDriver::rows(const QString& sql)
{
    QSqlQuery query(database());
    if (!query.exec(sql))
        return {QStringLiteral("error"), query.lastError().text()};
    QVariantList out;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        out << QVariant(row);
    }
    return out;
}

QVariant PageTestDriver::value(const QString& sql)
{
    const QVariantList r = rows(sql);
    if (r.isEmpty() || r.first().type() != QVariant::List)
        return {};
    return r.first().toList().value(0);
}

QString PageTestDriver::run(const QString& sql)
{
    QSqlQuery query(database());
    return query.exec(sql) ? QString() : query.lastError().text();
}

QString PageTestDriver::runFile(const QString& path)
{
    QFile file(path.startsWith(QLatin1String("file:")) ? QUrl(path).toLocalFile() : path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return run(QString::fromUtf8(file.readAll()));
}

QStringList PageTestDriver::sql(const QString& statement)
{
    const QVariantList r = rows(statement);
    if (!r.isEmpty() && r.first().type() != QVariant::List)
        return {QStringLiteral("<failed: %1>").arg(r.value(1).toString())};
    QStringList out;
    for (const QVariant& row : r) {
        QStringList values;
        for (const QVariant& v : row.toList())
            values << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

void PageTestDriver::reply(const QString& prefix, const QString& keyword, const QString& type,
                           const QVariant& given)
{
    // A list from QML arrives as a script value, which JSON does not take as it is.
    const QVariant value =
        given.userType() == qMetaTypeId<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    const QJsonObject payload = type.isEmpty()
                                    ? QJsonObject()
                                    : QJsonObject{{QStringLiteral("type"), type},
                                                  {QStringLiteral("value"), QJsonValue::fromVariant(value)}};
    if (mPrivate)
        mPrivate->addScriptedReply(prefix, keyword, payload);
    else
        addScriptedReply(prefix, keyword, payload);
}

void PageTestDriver::noReply(const QString& prefix)
{
    const QJsonObject entry{{QStringLiteral("prefix"), prefix}};
    if (mPrivate)
        mPrivate->addScriptedEntry(entry);
    else
        addScriptedEntry(entry);
}

QStringList PageTestDriver::requests() const
{
    return mPrivate ? mPrivate->requestLogLines() : requestLogLines();
}

bool PageTestDriver::freeze()
{
    if (!mPrivate)
        return false;
    mPrivate->suspend();
    return true;
}

void PageTestDriver::thaw()
{
    if (mPrivate)
        mPrivate->resume();
}

} // namespace ksmtest
