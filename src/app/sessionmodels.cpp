#include "sessionmodels.h"

#include "model.h"
#include "treemodel.h"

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
