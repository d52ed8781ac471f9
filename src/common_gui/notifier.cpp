#include "notifier.h"

Notifier* Notifier::getInstance()
{
    static Notifier notifier;
    return &notifier;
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
