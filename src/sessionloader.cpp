/*
 * Loads the session module on demand and passes login and logout on to the session object it
 * publishes. Until then this object answers in its place and keeps the development password for
 * the module's start.
 */
#include "sessionloader.h"

#include "myquickview.h"
#include "sessionmodule.h"
#include "shelllog.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlContext>

#include <dlfcn.h>

void* moduleEntry(const char* fileName, const char* entry)
{
    // Resolves the running program's real path, so the module is found whatever the working
    // directory is.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString path = QFileInfo(program).absolutePath() + QLatin1Char('/') + QLatin1String(fileName);
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    void* found = module ? dlsym(module, entry) : nullptr;
    if (!found)
        qCCritical(lcShell, "Cannot load %s: %s", fileName, dlerror());
    return found;
}

SessionLoader::SessionLoader(MyQuickView& view) : QObject(&view), mView(view) {}

bool SessionLoader::load()
{
    if (mLoaded)
        return true;
    auto start = reinterpret_cast<KsmStartSession>(moduleEntry(KSM_SESSION_MODULE, KSM_SESSION_ENTRY));
    if (!start)
        return false;
    // Set before the entry runs, so a load() made during the start does not start a second
    // session.
    mLoaded = true;
    start(mView, mDevPassword);
    return true;
}

QObject* SessionLoader::session() const
{
    QObject* published =
        qvariant_cast<QObject*>(mView.rootContext()->contextProperty(QStringLiteral("Authorizer")));
    return published != this ? published : nullptr;
}

void SessionLoader::auth(QVariantList params)
{
    // session() is asked after load(), which publishes it.
    if (load() && session()) {
        QMetaObject::invokeMethod(session(), "auth", Q_ARG(QVariantList, params));
        return;
    }
    emit failed(ksmSessionUnavailable);
}

void SessionLoader::logOut()
{
    // Nobody logged in before the module came: the logout only says so, as the session's does.
    if (QObject* real = session())
        QMetaObject::invokeMethod(real, "logOut");
    else
        emit loggedOut();
}

QString SessionLoader::getDevPassword() const
{
    return mDevPassword;
}

void SessionLoader::setDevPassword(QString password)
{
    mDevPassword = password;
}
