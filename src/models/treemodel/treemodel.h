#pragma once
// The QML facade of the tree models: the object tree, the servers tree and the mail trees.
// It builds the tree a page asks for, forwards the page's queries to it and runs the long
// operations on its own workers, each with the worker's own catalogue connection. Every
// operation keeps the model it was started for alive until it ends.
#include <QAbstractItemModel>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <memory>

class AbstractTreeModel;
class QSortFilterProxyModel;

class TreeModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int treeType READ getTreeType NOTIFY treeTypeChanged)
public:
    enum TreeType {
        ObjectTree = 0,
        ServerTree = 1,
        MailionTree = 2,
        WorkmailTree = 3,
        RupostTree = 4,
        TreeCount = 5
    };
    Q_ENUM(TreeType)

    explicit TreeModel(QObject* parent);
    ~TreeModel() override;

    void setTreeType(int modelType);
    // Waits until every operation started so far has ended.
    void waitForWork();

signals:
    void modelIsLoaded();
    void bufferModelUpdated();
    void modelIsNotLoaded();
    void bufferUpdateInterrupted();
    void treeTypeChanged();

public slots:
    QAbstractItemModel* getModel();
    QAbstractItemModel* getServerModel();
    QAbstractItemModel* getObjectModel();
    QAbstractItemModel* getMailionModel(int recordId);
    QAbstractItemModel* getWorkmailModel(int recordId);
    QAbstractItemModel* getRupostModel(int recordId);
    QAbstractItemModel* getMailionProxyModel();
    QAbstractItemModel* getWorkmailProxyModel();
    QAbstractItemModel* getRupostProxyModel();
    QAbstractItemModel* getMailProxyModel();
    void updateStatus();
    int getTreeType() const;
    void updateStatus(const QModelIndex& index);
    void resetStatuses();
    bool hasChosenElement(const QModelIndex& index) const;
    bool hasChosenElement() const;
    void collectChosenData();
    QString getChosenDataPath() const;
    int getLevel(const QModelIndex& index) const;
    int getType(const QModelIndex& index) const;
    int getId(const QModelIndex& index) const;
    QString getText(const QModelIndex& index, int roleN) const;
    QString getTextOfParent(const QModelIndex& index, int roleN) const;
    int getStatus(const QModelIndex& index) const;
    bool hasChildren(const QModelIndex& index) const;
    void updateModel();

private:
    QAbstractItemModel* setModel(AbstractTreeModel* model, int type);
    QAbstractItemModel* setProxy(QSortFilterProxyModel* proxy);
    // Runs `work` on the GUI thread after the calls queued before it, on the current model.
    template <class Work> void onModelQueued(Work work);

    std::shared_ptr<AbstractTreeModel> mModel;
    std::shared_ptr<QSortFilterProxyModel> mProxy;
    int mTreeType = ObjectTree;
    QThreadPool mWorkers;
};
