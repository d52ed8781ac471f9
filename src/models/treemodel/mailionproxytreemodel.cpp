#include "mailionproxytreemodel.h"

#include "mailiontreemodel.h"
#include "mailproxyfilter.h"

MailionProxyTreeModel::MailionProxyTreeModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setRecursiveFilteringEnabled(true);
}

bool MailionProxyTreeModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // A top-level row (the users of a tenant) shows only through a chosen descendant.
    if (!mailSourceMatches<MailionTreeModel>(sourceModel()) || !sourceParent.isValid())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    return chosenStatus(sourceModel(), index) > 0;
}
