#pragma once
// The tree of the objects page: client groups, their clients and each client's backup modules,
// built from look-up tables that the facade's update worker reads from the catalogue.
#include "abstracttreemodel.h"

#include <QMap>
#include <QPair>
#include <QVariant>

#include <memory>

class ObjectsTreeModel : public AbstractTreeModel
{
    Q_OBJECT
public:
    struct ClientRecord
    {
        int id = 0;
        QString hostname;
        QString hwid;
        QString description;
    };

    // The look-up tables shared by every object tree of the process. A load builds new tables
    // and swaps them in whole, so a tree being built never sees a half-read table.
    struct Tables
    {
        QMap<int, QPair<QString, QString>> groups;   // id -> (name, description)
        QMap<int, QList<ClientRecord>> groupClients; // group id -> clients, by host name
        QMap<int, QStringList> modules;              // client id -> module display names
    };

    explicit ObjectsTreeModel(QObject* parent = nullptr);

    // Reads clients, groups and modules through the calling thread's own connection.
    static void loadData();
    static std::shared_ptr<const Tables> tables();

public slots:
    void makeTree(const QVariant& params);
    void makeTree() { makeTree(QVariant()); }
    void updateStatus() override;

signals:
    void updateStatusFinished();

private:
    void addClients(TreeItem* parent, const QList<ClientRecord>& clients, const Tables& t,
                    const QString& filter);
    void applyStatuses(const QMap<int, int>& statuses);
};
