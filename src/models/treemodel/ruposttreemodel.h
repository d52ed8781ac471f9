#pragma once
// The mail tree of a RuPost backup: users, their storages and folders, and the Sogo data.
#include "mailtreemodel.h"

class RupostTreeModel : public MailTreeModel
{
    Q_OBJECT
public:
    explicit RupostTreeModel(int recordId, QObject* parent = nullptr);

protected:
    void readEntity(const QJsonObject& entity, TreeItem* parent) override;
    QJsonObject collect(const TreeItem* item) const override;
};
