// Qt Quick Test of the export and import, secret storage and report pages: a real session logged
// in through the substitute server, the real command catalogues and the shared table model. The
// catalogue is shared with other tests, so the documents name their rows with this process's id;
// a side connection (Catalogue) seeds and reads rows, scripts server replies and logs in again as
// another user.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "datawatcher.h"
#include "guiconfig.h"
#include "model.h"
#include "notifier.h"
#include "qml_test_setup.h"
#include "qmlregistration.h"
#include "shell_context.h"
#include "sim_server_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace {

class Catalogue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loggedIn MEMBER loggedIn)
    Q_PROPERTY(QString user MEMBER user CONSTANT)
    Q_PROPERTY(QString password MEMBER password CONSTANT)
    Q_PROPERTY(qint64 pid READ pid CONSTANT)
public:
    bool loggedIn = false;
    QString user;
    QString password;
    qint64 pid() const { return QCoreApplication::applicationPid(); }

public slots:
    // The rows of a statement as lists of values; an error gives ["error", text].
    QVariantList rows(const QString& sql)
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
    QVariant value(const QString& sql)
    {
        const QVariantList r = rows(sql);
        if (r.isEmpty() || r.first().type() != QVariant::List)
            return {};
        return r.first().toList().value(0);
    }
    QString run(const QString& sql)
    {
        QSqlQuery query(database());
        return query.exec(sql) ? QString() : query.lastError().text();
    }
    bool logIn(const QString& name, const QString& secret) { return loggedIn = logInAs(name, secret); }
    void reply(const QString& prefix, const QString& keyword)
    {
        ksmtest::addScriptedReply(prefix, keyword, {});
    }
    QStringList requests() const { return ksmtest::requestLogLines(); }

private:
    QSqlDatabase database()
    {
        const QString name = QStringLiteral("export_pages_side");
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        return ksmtest::openDatabase(ksmtest::simServerParams().dbName, name);
    }
    static bool logInAs(const QString& name, const QString& secret)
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
        return ok;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The notifier lives on the thread that first asks for it; the test document connects to it.
    Notifier::getInstance();
    Catalogue catalogue;
    const bool serverRunning = ksmtest::useSimServer();
    ksmtest::installStagedGuiFiles({QStringLiteral("themes"), QStringLiteral("info")});
    GuiConfig::init(GuiConfig::ksm);
    registerQmlTypes();
    registerQmlEnumTypes();
    catalogue.user = ksmtest::catalogueParams().superuser;
    catalogue.password = ksmtest::catalogueParams().password;
    if (serverRunning && ksmtest::catalogueAvailable())
        catalogue.logIn(catalogue.user, catalogue.password);
    const int rc = ksmtest::runQuickTests(
        argc, argv, "export_pages", QUICK_TEST_SOURCE_DIR, [&catalogue](QQmlEngine* engine) {
            QQmlContext* ctx =
                ksmtest::exposeShellObjects(engine, Authorizer::getInstance(), DataWatcher::getInstance());
            ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
            ctx->setContextProperty(QStringLiteral("imageSource"), ksmtest::makeFakeImageSources(engine));
            ctx->setContextProperty(QStringLiteral("Catalogue"), &catalogue);
            ksmtest::exposeScreenshotDir(ctx);
        });
    Authorizer::getInstance()->logOut();
    return rc;
}

#include "test_export_pages_qml.moc"
