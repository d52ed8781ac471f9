/*
 * Sends the health command to the server from a pool thread, one request at a time, and reports
 * the outcome by signals. request() checks the permission, sets mBusy and starts the task; the
 * task queues finish() back to the object's thread, where the state is cleared and answered() or
 * failed() is emitted.
 */
#include "healthcheck.h"

#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "permissions.h"
#include "poolhandoff.h"
#include "watcherslog.h"

#include <QDebug>
#include <QMetaObject>

namespace {
constexpr int healthCommand = KSRequestToServerEnum::MSG_KSM_MSG_GET_HEALTH_CHECK;
}

HealthCheck::HealthCheck(QObject* parent) : QObject(parent)
{
    mPool.setMaxThreadCount(1);
}

HealthCheck::~HealthCheck()
{
    // The task uses `this`, so the object must not go before it ends.
    waitForDone();
}

void HealthCheck::waitForDone()
{
    ksm::waitForPool(mPool);
}

bool HealthCheck::request()
{
    if (mBusy)
        return false;
    if (!KSGUI::checkUsersPermissions(healthCommand, QString())) {
        // mBusy is still false here, so finish() emits failed() without busyChanged().
        finish(false, tr("Permission denied"));
        return false;
    }
    mBusy = true;
    emit busyChanged();
    ksm::startInPool(mPool, [this] {
        bool ok = false;
        QString text;
        // If an exception kept finish() from being queued, mBusy would stay true and each later
        // request() would be refused.
        try {
            const KSGUI::ServerResult result =
                KSRequestToServerEnum::getInstance()->send(healthCommand, QVariantList(), QVariantList());
            ok = result.first != KSGUI::ServerReply::Error;
            text = result.second.toString();
        } catch (const std::exception& e) {
            text = QString::fromUtf8(e.what());
        } catch (...) {
            text = QStringLiteral("Unknown exception");
        }
        QMetaObject::invokeMethod(
            this, [this, ok, text] { finish(ok, text); }, Qt::QueuedConnection);
    });
    return true;
}

void HealthCheck::finish(bool ok, const QString& text)
{
    if (mBusy) {
        mBusy = false;
        emit busyChanged();
    }
    if (ok) {
        mFailureShown = false;
        emit answered(text);
        return;
    }
    qCWarning(lcWatchers).noquote() << QStringLiteral("[Warning %1]").arg(healthCommand) << text;
    // One warning per run of failures: after fail, fail, success, fail, the first and the last are
    // shown.
    const bool report = !mFailureShown;
    if (report) {
        mFailureShown = true;
        Notifier::getInstance()->showWarning(
            text, Notifier::commandDetails(healthCommand, KSRequestToServerEnum::commandName(healthCommand)),
            QVariantList());
    }
    emit failed(text, report);
}
