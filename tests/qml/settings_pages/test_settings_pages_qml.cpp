// Qt Quick Test of the settings and journal pages: a real session logged in through the
// substitute server, the real command catalogue, server command catalogue, table model and SQL
// resources. The catalogue is shared with other tests, so the documents name their rows with
// this process's id; a side connection (Catalogue) seeds and reads rows directly, makes the
// technical panel's fixture databases and scripts server replies.
#include "catalogue_fixture.h"
#include "model.h"
#include "page_test_driver.h"

#include <QApplication>
#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class Catalogue : public ksmtest::PageTestDriver
{
    Q_OBJECT
public slots:
    // A fresh catalogue database changed by the statements; empty when one failed.
    QString fixtureDatabase(const QStringList& statements)
    {
        const QString name = ksmtest::createFreshDatabase();
        QSqlDatabase db = ksmtest::openDatabase(name, QStringLiteral("fixture_") + name);
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            if (!query.exec(sql)) {
                qWarning() << "fixture statement failed:" << sql << query.lastError().text();
                return QString();
            }
        }
        return name;
    }
    // One column of a statement on a fixture database, as the page's look-ups give it: texts,
    // or ["Error"] when the statement failed.
    QStringList columnIn(const QString& dbName, const QString& sql, const QString& column)
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("fixture_") + dbName));
        if (!query.exec(sql))
            return {QStringLiteral("Error")};
        QStringList out;
        while (query.next())
            out << query.value(column).toString();
        return out;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Catalogue catalogue;
    ksmtest::Translations translations;
    return catalogue.exec(argc, argv, "settings_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                          [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                              ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                              ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                          });
}

#include "test_settings_pages_qml.moc"
