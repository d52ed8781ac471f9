#pragma once
// The Workmail tree filtered to the chosen rows and their ancestors, for the restore summary.
#include <QSortFilterProxyModel>

class WorkmailProxyTreeModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit WorkmailProxyTreeModel(QObject* parent = nullptr);

signals:
    void updateFinished();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
