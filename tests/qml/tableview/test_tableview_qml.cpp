// Qt Quick Test driver for the table view: fake settings, shell and model objects, the real
// Utils for the export, the real session's SQL quoting, and a reader for the files it writes.
#include "authorizer.h"
#include "fake_images.h"
#include "utils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QtQuickTest>

namespace {

class TestFiles : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QString readText(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<unreadable>");
    }
    Q_INVOKABLE QString tempDir() const { return qEnvironmentVariable("KSM_TEST_TMP", QDir::tempPath()); }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/common_gui/qml"));
        QQmlContext* ctx = engine->rootContext();
        auto make = [engine](const char* url) {
            QQmlComponent c(engine, QUrl(QString::fromLatin1(url)));
            QObject* o = c.create();
            if (!o)
                qFatal("%s", qPrintable(c.errorString()));
            o->setParent(engine);
            return o;
        };
        ctx->setContextProperty(QStringLiteral("GuiConfig"), make("qrc:/tvfakes/fakes/FakeGuiConfig.qml"));
        QObject* authorizer = make("qrc:/tvfakes/fakes/FakeAuthorizer.qml");
        authorizer->setProperty("session", QVariant::fromValue<QObject*>(Authorizer::getInstance()));
        ctx->setContextProperty(QStringLiteral("Authorizer"), authorizer);
        ctx->setContextProperty(QStringLiteral("Utils"), Utils::getInstance());
        QObject* shell = make("qrc:/tvfakes/fakes/FakeShell.qml");
        ctx->setContextProperty(QStringLiteral("Notifier"), shell->property("notifier").value<QObject*>());
        ctx->setContextProperty(QStringLiteral("QmlAsserts"), shell->property("asserts").value<QObject*>());
        ctx->setContextProperty(QStringLiteral("imageSource"), makeFakeImageSources(engine));
        ctx->setContextProperty(QStringLiteral("TestFiles"), new TestFiles(engine));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tableview", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "test_tableview_qml.moc"
