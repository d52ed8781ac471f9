#pragma once
// The root context the program gives its shell document, for the shell tests; the session and the
// catalogue counters come from the test (the real objects or recording fakes). Header only: the
// support library itself does not link the program's layers.
#include "guiconfig.h"
#include "notifier.h"
#include "qmlasserts.h"
#include "resourcecontainer.h"
#include "utils.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace ksmtest {

inline QQmlContext* exposeShellObjects(QQmlEngine* engine, QObject* authorizer, QObject* dataWatcher)
{
    QQmlContext* ctx = engine->rootContext();
    ctx->setContextProperty(QStringLiteral("GuiConfig"), GuiConfig::getInstance());
    ctx->setContextProperty(QStringLiteral("Utils"), Utils::getInstance());
    ctx->setContextProperty(QStringLiteral("Authorizer"), authorizer);
    ctx->setContextProperty(QStringLiteral("Notifier"), Notifier::getInstance());
    ctx->setContextProperty(QStringLiteral("QmlAsserts"), QmlAsserts::getInstance(engine));
    ctx->setContextProperty(QStringLiteral("DataWatcher"), dataWatcher);
    ctx->setContextProperty(QStringLiteral("ResourceContainer"), new ResourceContainer(engine));
    return ctx;
}

} // namespace ksmtest
