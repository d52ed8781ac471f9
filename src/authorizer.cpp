#include "authorizer.h"

#include "eventfilter.h"
#include "guiconfig.h"

#include <QDebug>

#include <mutex>

Authorizer* Authorizer::getInstance()
{
    static Authorizer authorizer;
    return &authorizer;
}

Authorizer::Authorizer() : QObject(nullptr)
{
    connect(&mIdleTimer, &QTimer::timeout, this, &Authorizer::logOut);
    connect(EventFilter::getInstance(), &EventFilter::restartIdleTimer, this, [this] {
        if (mIdleTimer.isActive())
            mIdleTimer.start();
    });
    GuiConfig* config = GuiConfig::getInstance();
    connect(config, &GuiConfig::sessionBlockingChanged, this, [this](bool value) {
        if (!value)
            mIdleTimer.stop();
        else if (getAuth().auth_ok)
            mIdleTimer.start();
    });
    connect(config, &GuiConfig::idleTimeoutChanged, this, [this](uint value) {
        if (getAuth().auth_ok)
            setIdleTimeout(value);
    });
}

AuthData Authorizer::getAuth() const
{
    return KSGUI::SessionState::instance().auth();
}

void Authorizer::setIdleTimeout(uint minutes)
{
    mIdleTimer.setInterval(static_cast<int>(minutes * 60000));
    if (GuiConfig::getInstance()->sessionBlocking())
        qDebug() << QStringLiteral("Session blocking is %1.")
                        .arg(QStringLiteral("on. Idle timout is set to %1 min").arg(minutes));
    else
        qDebug() << QStringLiteral("Session blocking is %1.").arg(QStringLiteral("off"));
}

void Authorizer::logOut()
{
    mIdleTimer.stop();
    // Held until loggedOut has been delivered, so no background reader starts meanwhile.
    std::lock_guard<std::mutex> lock(KSGUI::SessionState::instance().dbMutex());
    AuthData& auth = KSGUI::SessionState::instance().authRef();
    if (auth.auth_ok)
        auth.auth_ok = false;
    else
        qDebug() << "No session closed for no authorisation";
    emit loggedOut();
}

QString Authorizer::getDevPassword() const
{
    return mDevPassword;
}

void Authorizer::setDevPassword(QString password)
{
    mDevPassword = password;
}
