#pragma once
// The mail tree of a RuPost backup: users, their storages and folders, and the Sogo data.
#include "mailtreemodel.h"

class RupostTreeModel : public MailTreeModel
{
    Q_OBJECT
public:
    explicit RupostTreeModel(int recordId, QObject* parent = nullptr);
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
