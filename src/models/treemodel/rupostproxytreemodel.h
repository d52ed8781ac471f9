#pragma once
// The Rupost tree filtered to the chosen rows and their ancestors, for the restore summary.
#include <QSortFilterProxyModel>

class RupostProxyTreeModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit RupostProxyTreeModel(QObject* parent = nullptr);

signals:
    void updateFinished();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
