#pragma once
// What the program publishes to its root document at start-up and at each login (the session's
// models, the dashboard watchers, retranslation on a language or theme change), for the page
// tests that drive the program's whole window. Header only: it names the program's layers, which
// the page test support library links.
#include "dashboarddatawatcher.h"
#include "guiconfig.h"
#include "healthcheck.h"
#include "mediadashboard.h"
#include "model.h"
#include "moduleparametersparser.h"
#include "treemodel.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace ksmtest {

inline void publishSessionObjects(QQmlEngine* engine, QQmlContext* ctx)
{
    ctx->setContextProperty(QStringLiteral("DashboardDataWatcher"), DashboardDataWatcher::getInstance());
    ctx->setContextProperty(QStringLiteral("MediaDashboard"), new MediaDashboard(engine));
    ctx->setContextProperty(QStringLiteral("HealthCheck"), new HealthCheck(engine));
    ctx->setContextProperty(QStringLiteral("ModuleParametersParser"), new ModuleParametersParser(engine));
    ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
    ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
    for (const char* name :
         {"RobotsModelApi", "TapeDrivesModelApi", "LoadedCartrigeModelApi", "SlotsModelApi"})
        ctx->setContextProperty(QString::fromLatin1(name), new Model(engine));
    // As the program: a new language or theme retranslates every document.
    QObject::connect(GuiConfig::getInstance(), &GuiConfig::retranslated, engine,
                     [engine](bool) { engine->retranslate(); });
}

} // namespace ksmtest
