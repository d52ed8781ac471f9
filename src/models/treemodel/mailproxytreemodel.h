#pragma once
// A mail tree filtered to the chosen rows and their ancestors, for the restore summary.
#include <QSortFilterProxyModel>

class MailProxyTreeModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // `tree`: the class of mail tree it filters; another source shows nothing and is reported.
    // Where `topRowsChosenByThemselves` is false a top-level row shows only through a chosen
    // descendant (the users of a Mailion tenant).
    MailProxyTreeModel(const QMetaObject& tree, bool topRowsChosenByThemselves, QObject* parent = nullptr);

signals:
    void updateFinished();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const QMetaObject& mTree;
    const bool mTopRowsChosenByThemselves;
};
