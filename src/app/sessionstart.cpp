#include "sessionstart.h"

#include "authorizer.h"
#include "dashboarddatawatcher.h"
#include "datawatcher.h"
#include "globalconfiguration.h"
#include "guiconfig.h"
#include "healthcheck.h"
#include "mediadashboard.h"
#include "model.h"
#include "myquickview.h"
#include "qmlregistration.h"
#include "resourcecontainer.h"
#include "treemodel.h"

#include <QCoreApplication>
#include <QQmlContext>

void publishSessionModels(QQmlContext* context, QObject* owner)
{
    const QString scopeName = QStringLiteral("sessionModels");
    QObject* previous = owner->findChild<QObject*>(scopeName, Qt::FindDirectChildrenOnly);
    auto* scope = new QObject(owner);
    scope->setObjectName(scopeName);
    if (previous)
        previous->setObjectName(QString());
    context->setContextProperty(QStringLiteral("Model"), new Model(scope));
    context->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(scope));
    context->setContextProperty(QStringLiteral("RobotsModelApi"), new Model(scope));
    context->setContextProperty(QStringLiteral("TapeDrivesModelApi"), new Model(scope));
    context->setContextProperty(QStringLiteral("LoadedCartrigeModelApi"), new Model(scope));
    context->setContextProperty(QStringLiteral("SlotsModelApi"), new Model(scope));
    // Bindings have turned to the new models by now; whatever else still runs in this turn of
    // the event loop may yet touch the old ones.
    if (previous)
        previous->deleteLater();
}

void followSession(MyQuickView& view)
{
    view.followSession([] { return Authorizer::getInstance()->getAuth().auth_ok; },
                       [] { Authorizer::getInstance()->logOut(); });
}

void startSession(MyQuickView& view, const QString& devPassword)
{
    registerQmlTypes();
    registerQmlEnumTypes();

    Authorizer* authorizer = Authorizer::getInstance();
    if (!devPassword.isEmpty())
        authorizer->setDevPassword(devPassword);
    followSession(view);

    QQmlContext* context = view.rootContext();
    context->setContextProperty(QStringLiteral("DataWatcher"), DataWatcher::getInstance());
    context->setContextProperty(QStringLiteral("DashboardDataWatcher"), DashboardDataWatcher::getInstance());
    context->setContextProperty(QStringLiteral("MediaDashboard"), new MediaDashboard(&view));
    context->setContextProperty(QStringLiteral("HealthCheck"), new HealthCheck(&view));
    auto* resources = new ResourceContainer();
    // Resources belong to a session: free them when it ends instead of letting them pile up.
    QObject::connect(authorizer, &Authorizer::loggedOut, resources, &ResourceContainer::releaseAll);
    context->setContextProperty(QStringLiteral("ResourceContainer"), resources);

    // Connected before the session object is published, so the models exist before QML reacts.
    QObject::connect(authorizer, &Authorizer::loggedIn, &view,
                     [&view, context] { publishSessionModels(context, &view); });
    // The program ends without a logout: service mode switched on by a recent save goes back first.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { KSGUI::restorePendingServiceMode(); });

    // Last: QML bound to the stand-in turns to the real session object here.
    context->setContextProperty(QStringLiteral("Authorizer"), authorizer);
}
