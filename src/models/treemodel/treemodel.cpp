/*
 * Holds the current tree model and a proxy over it, and answers the page's queries from that
 * model. Each getter that builds a model replaces the current one and sets the tree type, which
 * later decides the proxy and what updateModel loads. Ticks and the collecting of chosen data are
 * queued on the model's thread and keep their call order, while reloading, status refreshes and
 * saving run on workers.
 */
#include "treemodel.h"

#include "authorizer.h"
#include "mailiontreemodel.h"
#include "mailproxytreemodel.h"
#include "modelslog.h"
#include "objectstreemodel.h"
#include "poolhandoff.h"
#include "ruposttreemodel.h"
#include "serverstreemodel.h"
#include "workmailtreemodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

#include <mutex>
#include <sstream>
#include <thread>

namespace {

// Models are destroyed on their own thread once nothing uses them any more.
void deleteLaterDeleter(QObject* object)
{
    // A worker's lambda can drop the last share, and a plain delete would then run in the wrong
    // thread.
    object->deleteLater();
}

} // namespace

TreeModel::TreeModel(QObject* parent) : QObject(parent)
{
    // Workers emit the buffer signals; the queued connection passes them on from the facade's own
    // thread.
    connect(this, &TreeModel::bufferModelUpdated, this, &TreeModel::modelIsLoaded, Qt::QueuedConnection);
    connect(this, &TreeModel::bufferUpdateInterrupted, this, &TreeModel::modelIsNotLoaded,
            Qt::QueuedConnection);
}

TreeModel::~TreeModel()
{
    // Jobs capture this and emit its signals, so they must end before the object does.
    ksm::waitForPool(mWorkers);
}

void TreeModel::waitForWork()
{
    ksm::waitForPool(mWorkers);
}

void TreeModel::setTreeType(int modelType)
{
    // A type out of range, such as 5 (TreeCount), leaves the previous type in place.
    if (modelType < 0 || modelType >= TreeCount) {
        qCCritical(lcModels)
            << "ASSERT failure in TreeModel::setTreeType: \"modelType >= 0 && modelType < TreeCount\"";
        return;
    }
    mTreeType = modelType;
    emit treeTypeChanged();
}

int TreeModel::getTreeType() const
{
    return mTreeType;
}

QAbstractItemModel* TreeModel::setModel(AbstractTreeModel* model, int type)
{
    // The new model is in place before setTreeType emits, so a treeTypeChanged handler already
    // gets it from getModel.
    mModel.reset(model, deleteLaterDeleter);
    // Without this, QML takes ownership of a parentless object returned from a slot and may
    // garbage-collect it while the shared pointer still holds it.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    setTreeType(type);
    return model;
}

QAbstractItemModel* TreeModel::setProxy(QSortFilterProxyModel* proxy)
{
    mProxy.reset(proxy, deleteLaterDeleter);
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::CppOwnership);
    // Binds to the model that is current now. A later setModel does not repoint the proxy, so a
    // new one has to be requested after each new mail model.
    proxy->setSourceModel(mModel.get());
    return proxy;
}

QAbstractItemModel* TreeModel::getModel()
{
    return mModel.get();
}

QAbstractItemModel* TreeModel::getServerModel()
{
    auto* model = static_cast<ServersTreeModel*>(setModel(new ServersTreeModel, ServerTree));
    // Runs in the thread that has just created the model, so the statuses are applied directly,
    // before the model is returned.
    model->updateStatus();
    return model;
}

QAbstractItemModel* TreeModel::getObjectModel()
{
    return setModel(new ObjectsTreeModel, ObjectTree);
}

QAbstractItemModel* TreeModel::getMailionModel(int recordId)
{
    // Pending events are handled before the model is built. A handler may itself replace the
    // current model here; the one built next still takes its place.
    QCoreApplication::processEvents();
    return setModel(new MailionTreeModel(recordId), MailionTree);
}

QAbstractItemModel* TreeModel::getWorkmailModel(int recordId)
{
    QCoreApplication::processEvents();
    return setModel(new WorkmailTreeModel(recordId), WorkmailTree);
}

QAbstractItemModel* TreeModel::getRupostModel(int recordId)
{
    QCoreApplication::processEvents();
    return setModel(new RupostTreeModel(recordId), RupostTree);
}

QAbstractItemModel* TreeModel::getMailionProxyModel()
{
    return setProxy(new MailProxyTreeModel(MailionTreeModel::staticMetaObject, false));
}

QAbstractItemModel* TreeModel::getWorkmailProxyModel()
{
    return setProxy(new MailProxyTreeModel(WorkmailTreeModel::staticMetaObject, true));
}

QAbstractItemModel* TreeModel::getRupostProxyModel()
{
    return setProxy(new MailProxyTreeModel(RupostTreeModel::staticMetaObject, true));
}

QAbstractItemModel* TreeModel::getMailProxyModel()
{
    switch (mTreeType) {
    case MailionTree:
        return getMailionProxyModel();
    case WorkmailTree:
        return getWorkmailProxyModel();
    case RupostTree:
        return getRupostProxyModel();
    default:
        qCWarning(lcModels) << "Can't get model for this tree type";
        return nullptr;
    }
}

void TreeModel::updateModel()
{
    std::mutex* dbMutex = &Authorizer::getInstance()->getDbMutex();
    // Copied now, since mTreeType may change before the job runs.
    const int type = mTreeType;
    ksm::startInPool(mWorkers, [this, dbMutex, type] {
        // Does not wait for the catalogue: if the mutex is held elsewhere, the update is given up
        // and the page learns of it through modelIsNotLoaded.
        std::unique_lock<std::mutex> lock(*dbMutex, std::try_to_lock);
        if (!lock.owns_lock()) {
            std::ostringstream id;
            id << std::this_thread::get_id();
            qCDebug(lcModels).noquote()
                << "locking in TreeModel::updateModel() " << QString::fromStdString(id.str());
            emit bufferUpdateInterrupted();
            return;
        }
        if (type == ObjectTree)
            ObjectsTreeModel::loadData();
        emit bufferModelUpdated();
    });
}

void TreeModel::updateStatus()
{
    if (std::shared_ptr<AbstractTreeModel> model = mModel)
        ksm::startInPool(mWorkers, [model] { model->updateStatus(); });
}

template <class Work> void TreeModel::onModelQueued(Work work)
{
    // This share travels inside the queued call, so the work reaches the model that was current
    // when it was requested, even if another has replaced it since.
    std::shared_ptr<AbstractTreeModel> model = mModel;
    if (!model)
        return;
    // Ticks change cells the views read, so they run on the model's own thread, in call order.
    QMetaObject::invokeMethod(
        model.get(), [model, work] { work(*model); }, Qt::QueuedConnection);
}

void TreeModel::updateStatus(const QModelIndex& index)
{
    const QPersistentModelIndex persistent(index);
    // A removed row also leaves the persistent index invalid, so the root case is recorded now;
    // otherwise a vanished row would be taken for the whole tree.
    const bool root = !index.isValid();
    onModelQueued([persistent, root](AbstractTreeModel& model) {
        if (root || persistent.isValid())
            model.updateStatus(QModelIndex(persistent));
    });
}

void TreeModel::resetStatuses()
{
    onModelQueued([](AbstractTreeModel& model) { model.resetStatuses(); });
}

void TreeModel::collectChosenData()
{
    std::shared_ptr<AbstractTreeModel> model = mModel;
    if (!model)
        return;
    // The facade, and its pool with it, may be gone by the time the queued call runs.
    QPointer<TreeModel> self(this);
    // The document is read on the model's thread after earlier ticks; the file is written on a worker.
    QMetaObject::invokeMethod(
        model.get(),
        [self, model] {
            auto* mail = qobject_cast<MailTreeModel*>(model.get());
            if (!mail || !self)
                return;
            const QJsonDocument doc(mail->collectDocument());
            ksm::startInPool(self->mWorkers,
                             [model, doc] { static_cast<MailTreeModel*>(model.get())->saveChosenData(doc); });
        },
        Qt::QueuedConnection);
}

bool TreeModel::hasChosenElement(const QModelIndex& index) const
{
    return mModel && mModel->hasChosenElement(index);
}

bool TreeModel::hasChosenElement() const
{
    return hasChosenElement(QModelIndex());
}

QString TreeModel::getChosenDataPath() const
{
    return mModel ? mModel->getChosenDataPath() : QString();
}

// Without a model the numeric queries answer 0, which a caller cannot tell from a real 0.
int TreeModel::getLevel(const QModelIndex& index) const
{
    return mModel ? mModel->getLevel(index) : 0;
}

int TreeModel::getType(const QModelIndex& index) const
{
    return mModel ? mModel->getType(index) : 0;
}

int TreeModel::getId(const QModelIndex& index) const
{
    return mModel ? mModel->getId(index) : 0;
}

QString TreeModel::getText(const QModelIndex& index, int roleN) const
{
    return mModel ? mModel->getText(index, roleN) : QString();
}

QString TreeModel::getTextOfParent(const QModelIndex& index, int roleN) const
{
    return mModel ? mModel->getTextOfParent(index, roleN) : QString();
}

int TreeModel::getStatus(const QModelIndex& index) const
{
    return mModel ? mModel->getStatus(index) : 0;
}

bool TreeModel::hasChildren(const QModelIndex& index) const
{
    return mModel && mModel->hasChildren(index);
}
