#pragma once
// The proxy a table view binds to: client-side sort and per-column filters over the rows of
// the front buffer, a case-insensitive text per column and a list of excluded values per column.
#include <QMap>
#include <QSortFilterProxyModel>
#include <QStringList>

class CustomProxyMultifilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CustomProxyMultifilterModel(QObject* parent);

    // An empty text removes the column's soft filter.
    void setSoftFilter(int column, const QString& text);
    QString softFilter(int column) const { return mSoftFilters.value(column); }
    // Toggles one excluded value; an empty value only makes sure the column has a list.
    void togglePickFilter(int column, const QString& value);
    QStringList reverseFilters(int column) const { return mReverseFilters.value(column); }
    void removeReverseFilters(int column) { mReverseFilters.remove(column); }
    void resetFilters();
    void refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    QMap<int, QString> mSoftFilters;
    QMap<int, QStringList> mReverseFilters;
};
