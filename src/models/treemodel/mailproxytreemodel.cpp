/*
 * Accepts a source row when the status in its first cell is above 0, so partly ticked rows (1)
 * pass as well as ticked ones (2); Qt's recursive filtering then adds the ancestors.
 */
#include "mailproxytreemodel.h"

#include "abstracttreemodel.h"
#include "exceptions.h"
#include "modelslog.h"
#include "notifier.h"

#include <QDebug>

MailProxyTreeModel::MailProxyTreeModel(const QMetaObject& tree, bool topRowsChosenByThemselves, QObject* parent)
    : QSortFilterProxyModel(parent), mTree(tree), mTopRowsChosenByThemselves(topRowsChosenByThemselves)
{
    setRecursiveFilteringEnabled(true);
}

bool MailProxyTreeModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!mTree.cast(sourceModel())) {
        const QString message =
            KSGUI::assertText(QStringLiteral("filterAcceptsRow"), QStringLiteral("model"), __FILE__, __LINE__);
        qCCritical(lcModels).noquote() << message;
        Notifier::getInstance()->showAssert(message);
        return false;
    }
    // Rejecting the row here does not hide it for good: recursive filtering still shows it once a
    // descendant is accepted.
    if (!mTopRowsChosenByThemselves && !sourceParent.isValid())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    const CustomType* cell = cellOf(sourceModel()->data(index, Qt::UserRole + 1));
    return cell && cell->status() > 0;
}
