#pragma once
// The mail tree of a Mailion backup: tenant, users, folders and messages.
#include "mailtreemodel.h"

class MailionTreeModel : public MailTreeModel
{
    Q_OBJECT
    MAIL_TREE_MODULE(MailionTreeModel);
    void readDocument(const QJsonObject& entity) override;
};
