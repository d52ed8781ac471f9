/*
 * Accepts a row when its chosen status is above 0; recursive filtering then keeps that row's
 * ancestors visible, and a source that fails the RupostTreeModel check shows no rows.
 */
#include "rupostproxytreemodel.h"

#include "mailproxyfilter.h"
#include "ruposttreemodel.h"

RupostProxyTreeModel::RupostProxyTreeModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setRecursiveFilteringEnabled(true);
}

bool RupostProxyTreeModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!mailSourceMatches<RupostTreeModel>(sourceModel()))
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    return chosenStatus(sourceModel(), index) > 0;
}
