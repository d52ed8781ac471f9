#pragma once
// The Mailion tree filtered to the chosen rows and their ancestors, for the restore summary.
#include <QSortFilterProxyModel>

class MailionProxyTreeModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit MailionProxyTreeModel(QObject* parent = nullptr);

signals:
    void updateFinished();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
