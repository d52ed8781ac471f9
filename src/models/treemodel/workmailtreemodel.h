#pragma once
// The mail tree of a VK WorkMail backup: domain, one row per user mailbox, folders and letters.
#include "mailtreemodel.h"

class WorkmailTreeModel : public MailTreeModel
{
    Q_OBJECT
public:
    explicit WorkmailTreeModel(int recordId, QObject* parent = nullptr);
    QJsonObject collectDocument() const override;

public slots:
    void collectChosenData() override { MailTreeModel::collectChosenData(); }
    void load(int recordId) override { MailTreeModel::load(recordId); }

protected:
    void readDocument(const QJsonObject& entity) override;

private:
    void readEntity(const QJsonObject& entity, TreeItem* parent);
    QJsonObject collect(const TreeItem* item) const;
};
