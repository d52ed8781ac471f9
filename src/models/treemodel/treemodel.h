#pragma once
// The QML facade of the tree models: the object tree, the servers tree and the mail trees.
#include <QObject>

class TreeModel : public QObject
{
    Q_OBJECT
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
};
