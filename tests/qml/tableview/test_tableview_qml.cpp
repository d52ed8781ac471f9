// Qt Quick Test driver for the table view: fake settings, shell and model objects, the real
// Utils for the export, the real session's SQL quoting, and a reader for the files it writes.
#include "authorizer.h"
#include "guiconfig.h"
#include "qml_test_setup.h"
#include "utils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>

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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The real session's authorizer reads its idle settings from the real settings object.
    GuiConfig::init(GuiConfig::ksm);
    return ksmtest::runQuickTests(argc, argv, "tableview", QUICK_TEST_SOURCE_DIR, [](QQmlEngine* engine) {
        QQmlContext* ctx = engine->rootContext();
        ksmtest::installFakeGuiConfig(engine, QStringLiteral("qrc:/tvfakes/fakes/FakeGuiConfig.qml"));
        QObject* authorizer =
            ksmtest::createQmlObject(engine, QStringLiteral("qrc:/tvfakes/fakes/FakeAuthorizer.qml"));
        authorizer->setProperty("session", QVariant::fromValue<QObject*>(Authorizer::getInstance()));
        ctx->setContextProperty(QStringLiteral("Authorizer"), authorizer);
        ctx->setContextProperty(QStringLiteral("Utils"), Utils::getInstance());
        ksmtest::installFakeShell(engine, QStringLiteral("qrc:/tvfakes/fakes/FakeShell.qml"));
        ctx->setContextProperty(QStringLiteral("imageSource"), ksmtest::makeFakeImageSources(engine));
        ctx->setContextProperty(QStringLiteral("TestFiles"), new TestFiles(engine));
    });
}

#include "test_tableview_qml.moc"
