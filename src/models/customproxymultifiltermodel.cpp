#include "customproxymultifiltermodel.h"

#include "universalmodel.h"

CustomProxyMultifilterModel::CustomProxyMultifilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void CustomProxyMultifilterModel::setSoftFilter(int column, const QString& text)
{
    if (text.isEmpty())
        mSoftFilters.remove(column);
    else
        mSoftFilters.insert(column, text);
}

void CustomProxyMultifilterModel::togglePickFilter(int column, const QString& value)
{
    QStringList& list = mReverseFilters[column];
    if (!value.isEmpty() && !list.contains(value))
        list.append(value);
    else
        list.removeOne(value);
}

void CustomProxyMultifilterModel::resetFilters()
{
    mSoftFilters.clear();
    mReverseFilters.clear();
}

bool CustomProxyMultifilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    if (mSoftFilters.isEmpty() && mReverseFilters.isEmpty())
        return true;
    const QAbstractItemModel* source = sourceModel();
    const QModelIndex index = source->index(source_row, 0, source_parent);
    for (auto it = mSoftFilters.cbegin(); it != mSoftFilters.cend(); ++it) {
        const QString value = source->data(index, UniversalModel::firstColumnRole + it.key()).toString();
        if (!value.contains(it.value(), Qt::CaseInsensitive))
            return false;
    }
    for (auto it = mReverseFilters.cbegin(); it != mReverseFilters.cend(); ++it) {
        const QString value = source->data(index, UniversalModel::firstColumnRole + it.key()).toString();
        if (it.value().contains(value, Qt::CaseSensitive))
            return false;
    }
    return true;
}
