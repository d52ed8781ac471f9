#pragma once
// The tree of the servers page: media servers, their pools and the storages of each pool, read
// whole from the catalogue when the model is built.
#include "abstracttreemodel.h"

#include <QList>
#include <QMap>
#include <QPair>

class ServersTreeModel : public AbstractTreeModel
{
    Q_OBJECT
public:
    explicit ServersTreeModel(QObject* parent = nullptr);
    ~ServersTreeModel() override;

public slots:
    void updateStatus() override;

private:
    void init();
    void initPools();
    void initLCStorages();
    void initBDStorages();
    void initS3CloudsStorages();
    void initTC();
    void addStorages(const QString& statement, const QString& place, bool withDescription);
    void applyStatuses(const QMap<int, int>& statuses);

    QList<QPair<int, TreeItem*>> mPoolsByServer;
    QList<QPair<int, TreeItem*>> mStoragesByPool;
};
