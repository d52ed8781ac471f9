#include "resourcecontainer.h"

#include "cataloguelog.h"
#include "exceptions.h"
#include "ksdbenum.h"
#include "ksrequesttoserverenum.h"
#include "ksresource.h"
#include "notifier.h"
#include "poolhandoff.h"
#include "sqlqueryresource.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

namespace {

constexpr int firstServerCommand = 254;
constexpr int lastServerCommand = 340;

void reportEscaped(int command, const QString& prefix, const QString& text,
                   void (Notifier::*show)(QString, QString, QVariantList))
{
    qCDebug(lcCatalogue).noquote() << prefix.arg(command) << text;
    (Notifier::getInstance()->*show)(text, Notifier::commandDetails(command, KSDbEnum::commandName(command)),
                                     QVariantList());
}

} // namespace

ResourceContainer::ResourceContainer(QObject* parent) : QObject(parent)
{
    // The shared command catalogue belongs to this (the GUI) thread, not to a detached worker.
    KSDbEnum::getInstance();
}

ResourceContainer::~ResourceContainer()
{
    ksm::waitForPool(mPool);
    for (AbstractResource* resource : mContainer)
        delete resource;
}

QObject* ResourceContainer::registerResource(AbstractResource* resource)
{
    resource->setId(static_cast<int>(mContainer.size()));
    mContainer.push_back(resource);
    // The container keeps addressing it by id: the QML engine must never collect it.
    QQmlEngine::setObjectOwnership(resource, QQmlEngine::CppOwnership);
    return resource;
}

AbstractResource* ResourceContainer::checked(int id, const char* operation) const
{
    if (!(static_cast<int>(mContainer.size()) > id && id >= 0)) {
        qCWarning(lcCatalogue) << "ResourceContainer::" << operation << ":"
                               << "static_cast<int>(mContainer.size()) > id && id >= 0" << id;
        return nullptr;
    }
    return mContainer[static_cast<size_t>(id)];
}

QObject* ResourceContainer::createSqlQueryResource(QString query)
{
    return registerResource(new SqlQueryResource(query));
}

QObject* ResourceContainer::createKSResource(QVariant var)
{
    return registerResource(new KSResource(var));
}

QObject* ResourceContainer::createKSResource()
{
    return createKSResource(QVariant());
}

QObject* ResourceContainer::resource(int id)
{
    return checked(id, "resource");
}

QVariant ResourceContainer::get(int id, QVariant var)
{
    AbstractResource* r = checked(id, "get");
    return r ? r->get(var) : QVariant();
}

QVariant ResourceContainer::post(int id, QVariant var)
{
    AbstractResource* r = checked(id, "post");
    return r ? r->post(var) : QVariant();
}

bool ResourceContainer::update(int id)
{
    AbstractResource* r = checked(id, "update");
    return r ? r->update() : false;
}

void ResourceContainer::print(int id)
{
    if (AbstractResource* r = checked(id, "print"))
        r->print();
}

void ResourceContainer::remove(int id)
{
    AbstractResource* r = checked(id, "remove");
    if (!r)
        return;
    mContainer[static_cast<size_t>(id)] = nullptr;
    // QML may still be inside a call on it.
    r->deleteLater();
}

void ResourceContainer::releaseAll()
{
    for (AbstractResource*& r : mContainer) {
        if (r)
            r->deleteLater();
        r = nullptr;
    }
}

QVariant ResourceContainer::exec(int command, QVariantList args)
{
    emit started();
    QCoreApplication::processEvents();
    const QVariant result = execPrivate(command, args);
    emit finished();
    return result;
}

void ResourceContainer::detach(int command, QVariantList args)
{
    ksm::startInPool(mPool, [command, args] { execPrivate(command, args); });
}

QVariant ResourceContainer::execPrivate(int command, QVariantList args)
{
    try {
        if (command >= 0 && command < KSDbEnum::Count)
            return KSDbEnum::getInstance()->exec(command, args, true);
        if (command >= firstServerCommand && command <= lastServerCommand)
            return KSRequestToServerEnum::getInstance()->exec(command, args, QVariantList());
        qCInfo(lcCatalogue) << "Unknown command:" << command << "with args:" << args;
    } catch (const KSGUI::Warning& e) {
        reportEscaped(command, QStringLiteral("[Warning %1]"), QString::fromUtf8(e.what()),
                      &Notifier::showWarning);
    } catch (const KSGUI::Critical& e) {
        reportEscaped(command, QStringLiteral("[Critical %1]"), QString::fromUtf8(e.what()),
                      &Notifier::showError);
    } catch (const KSGUI::Assert& e) {
        reportEscaped(command, QStringLiteral("[Assert %1]"), QString::fromUtf8(e.what()),
                      &Notifier::showAssert);
    } catch (const std::exception& e) {
        reportEscaped(command, QStringLiteral("[Exception %1]"), QString::fromUtf8(e.what()),
                      &Notifier::showError);
    }
    return QVariant();
}
