#pragma once
// The mail tree of a VK WorkMail backup: domain, one row per user mailbox, folders and letters.
#include "mailtreemodel.h"

class WorkmailTreeModel : public MailTreeModel
{
    Q_OBJECT
public:
    explicit WorkmailTreeModel(int recordId, QObject* parent = nullptr);

protected:
    void readEntity(const QJsonObject& entity, TreeItem* parent) override;
    QJsonObject collect(const TreeItem* item) const override;
};
