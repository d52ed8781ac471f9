#pragma once
// The mail tree of a VK WorkMail backup: domain, one row per user mailbox, folders and letters.
#include "mailtreemodel.h"

class WorkmailTreeModel : public MailTreeModel
{
    Q_OBJECT
    MAIL_TREE_MODULE(WorkmailTreeModel);
};
