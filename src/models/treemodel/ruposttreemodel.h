#pragma once
// The mail tree of a RuPost backup: users, their storages and folders, and the Sogo data.
#include "mailtreemodel.h"

class RupostTreeModel : public MailTreeModel
{
    Q_OBJECT
    MAIL_TREE_MODULE(RupostTreeModel);
};
