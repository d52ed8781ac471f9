#include "notifier.h"

#include <QCoreApplication>

Notifier* Notifier::getInstance()
{
    static Notifier* notifier = [] {
        static Notifier instance;
        // Whichever thread asks first, the notifier belongs to the application's thread, where
        // the QML engine connects to it.
        if (QCoreApplication* app = QCoreApplication::instance())
            if (instance.thread() != app->thread())
                instance.moveToThread(app->thread());
        return &instance;
    }();
    return notifier;
}

QString Notifier::commandDetails(int command, const QString& name)
{
    return QStringLiteral("Command: %1 [%2]").arg(command).arg(name);
}

void Notifier::showError(QString msg, QString details, QVariantList context)
{
    emit hasError(msg, details, context);
}

void Notifier::showError(QString msg, QString details)
{
    showError(msg, details, QVariantList());
}

void Notifier::showError(QString msg)
{
    showError(msg, QLatin1String(""), QVariantList());
}

void Notifier::showWarning(QString msg, QString details, QVariantList context)
{
    emit hasWarning(msg, details, context);
}

void Notifier::showWarning(QString msg, QString details)
{
    showWarning(msg, details, QVariantList());
}

void Notifier::showWarning(QString msg)
{
    showWarning(msg, QLatin1String(""), QVariantList());
}

void Notifier::showInfo(QString msg, QString details, QVariantList context)
{
    emit hasInfo(msg, details, context);
}

void Notifier::showInfo(QString msg, QString details)
{
    showInfo(msg, details, QVariantList());
}

void Notifier::showInfo(QString msg)
{
    showInfo(msg, QLatin1String(""), QVariantList());
}

void Notifier::showAssert(QString msg, QString details, QVariantList context)
{
    emit hasAssert(msg, details, context);
}

void Notifier::showAssert(QString msg, QString details)
{
    showAssert(msg, details, QVariantList());
}

void Notifier::showAssert(QString msg)
{
    showAssert(msg, QLatin1String(""), QVariantList());
}

void Notifier::showExit()
{
    emit hasExitRequest();
}

void Notifier::showLogout()
{
    emit hasLogoutRequest();
}
