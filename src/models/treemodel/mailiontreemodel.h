#pragma once
// The mail tree of a Mailion backup: tenant, users, folders and messages.
#include "mailtreemodel.h"

class MailionTreeModel : public MailTreeModel
{
    Q_OBJECT
public:
    explicit MailionTreeModel(int recordId, QObject* parent = nullptr);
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
