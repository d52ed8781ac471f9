// The table and tree models the shell publishes at each login: a later login's models take
// their place in QML, and the earlier ones are freed rather than piling up.
#include "authorizer.h"
#include "guiconfig.h"
#include "model.h"
#include "myquickview.h"
#include "sessionmodels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

const char* const modelNames[] = {
    "Model", "TreeModel", "RobotsModelApi", "TapeDrivesModelApi", "LoadedCartrigeModelApi", "SlotsModelApi"};

QList<QPointer<QObject>> published(QQmlContext* context)
{
    QList<QPointer<QObject>> objects;
    for (const char* name : modelNames)
        objects << context->contextProperty(QLatin1String(name)).value<QObject*>();
    return objects;
}

QAbstractItemModel* proxyOf(const QPointer<QObject>& model)
{
    auto* m = qobject_cast<Model*>(model.data());
    return m ? m->getModel() : nullptr;
}

// The QML warnings of the test, which must stay free of script errors.
QStringList gWarnings;
std::mutex gWarningsMutex;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::lock_guard<std::mutex> lock(gWarningsMutex);
    gWarnings << text;
}

TEST(SessionModels, ALaterLoginFreesTheEarlierModelsAndQmlFollows)
{
    GuiConfig::init(GuiConfig::ksm);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    MyQuickView view;
    QQmlContext* context = view.rootContext();
    Authorizer* authorizer = Authorizer::getInstance();
    // As the program connects its login handler.
    QObject::connect(authorizer, &Authorizer::loggedIn, &view,
                     [&view, context] { publishSessionModels(context, &view); });

    emit authorizer->loggedIn();
    const QList<QPointer<QObject>> first = published(context);
    for (const QPointer<QObject>& object : first)
        ASSERT_FALSE(object.isNull());

    // A page binds its table to the proxy and reads through the model, as the table pages do.
    QQmlComponent component(view.engine());
    component.setData("import QtQuick 2.15\n"
                      "import QtQuick.Controls 1.4\n"
                      "TableView {\n"
                      "    model: Model.getModel()\n"
                      "    property int rows: Model.getUnpagedModelSize() + TreeModel.treeType * 0\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/SessionModelsProbe.qml")));
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    std::unique_ptr<QObject> page(component.create(context));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    EXPECT_EQ(page->property("model").value<QObject*>(), proxyOf(first.at(0)));

    emit authorizer->loggedOut();
    emit authorizer->loggedIn();
    const QList<QPointer<QObject>> second = published(context);
    EXPECT_EQ(page->property("model").value<QObject*>(), proxyOf(second.at(0))) << "QML follows at once";
    for (const QPointer<QObject>& object : first)
        EXPECT_FALSE(object.isNull()) << "freed only after this turn of the event loop";

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first.at(i).isNull()) << modelNames[i] << " of the earlier login is freed";
        EXPECT_FALSE(second.at(i).isNull()) << modelNames[i] << " of this login stays";
    }
    EXPECT_EQ(page->property("model").value<QObject*>(), proxyOf(second.at(0)));
    page.reset();
    qInstallMessageHandler(previous);
    std::lock_guard<std::mutex> lock(gWarningsMutex);
    EXPECT_TRUE(gWarnings.filter(QStringLiteral("SessionModelsProbe")).isEmpty())
        << gWarnings.join('\n').toStdString();
}

} // namespace
