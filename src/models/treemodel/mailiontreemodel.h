#pragma once
// The mail tree of a Mailion backup: tenant, users, folders and messages.
#include "mailtreemodel.h"

class MailionTreeModel : public MailTreeModel
{
    Q_OBJECT
public:
    explicit MailionTreeModel(int recordId, QObject* parent = nullptr);

protected:
    void readDocument(const QJsonObject& entity) override;
    void readEntity(const QJsonObject& entity, TreeItem* parent) override;
    QJsonObject collect(const TreeItem* item) const override;
};
