/*
 * Keeps the rows whose chosen status is above 0, while recursive filtering brings in their
 * ancestors; nothing is shown when the source model does not pass the check for WorkmailTreeModel.
 */
#include "workmailproxytreemodel.h"

#include "mailproxyfilter.h"
#include "workmailtreemodel.h"

WorkmailProxyTreeModel::WorkmailProxyTreeModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setRecursiveFilteringEnabled(true);
}

bool WorkmailProxyTreeModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!mailSourceMatches<WorkmailTreeModel>(sourceModel()))
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    return chosenStatus(sourceModel(), index) > 0;
}
