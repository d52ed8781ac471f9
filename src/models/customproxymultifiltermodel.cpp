#include "customproxymultifiltermodel.h"

#include "universalmodel.h"

#include <QDateTime>

#include <algorithm>

namespace {

// The order the item models' own sort gives two values of a role: an invalid value goes last,
// numbers and times compare as such, everything else as case-sensitive text.
bool variantLess(const QVariant& l, const QVariant& r)
{
    if (l.userType() == QMetaType::UnknownType)
        return false;
    if (r.userType() == QMetaType::UnknownType)
        return true;
    switch (l.userType()) {
    case QMetaType::Int:
        return l.toInt() < r.toInt();
    case QMetaType::UInt:
        return l.toUInt() < r.toUInt();
    case QMetaType::LongLong:
        return l.toLongLong() < r.toLongLong();
    case QMetaType::ULongLong:
        return l.toULongLong() < r.toULongLong();
    case QMetaType::Float:
        return l.toFloat() < r.toFloat();
    case QMetaType::Double:
        return l.toDouble() < r.toDouble();
    case QMetaType::QChar:
        return l.toChar() < r.toChar();
    case QMetaType::QDate:
        return l.toDate() < r.toDate();
    case QMetaType::QTime:
        return l.toTime() < r.toTime();
    case QMetaType::QDateTime:
        return l.toDateTime() < r.toDateTime();
    default:
        return l.toString().compare(r.toString(), Qt::CaseSensitive) < 0;
    }
}

// Stable, so rows with equal keys keep the result's order in both directions.
template <class Key, class Less>
void sortRows(std::vector<int>& rows, const std::vector<Key>& keys, Qt::SortOrder order, Less less)
{
    if (order == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
    else
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return less(keys[b], keys[a]); });
}

// Keys of one kind per column where the column allows it: the comparisons then cost no
// conversions, which is what makes a million rows sortable next to their query.
void sortByColumn(const ResultData& data, int column, Qt::SortOrder order, std::vector<int>& rows)
{
    const int n = data.rowCount();
    switch (data.valueType(column)) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong: {
        std::vector<qint64> keys(n);
        for (int r : rows)
            keys[r] = data.value(r, column).toLongLong(); // NULL reads as 0
        sortRows(rows, keys, order, std::less<qint64>());
        return;
    }
    case QVariant::Double: {
        std::vector<double> keys(n);
        bool numbers = true;
        for (int r : rows) {
            const QVariant v = data.value(r, column);
            numbers = numbers && v.userType() == QMetaType::Double;
            keys[r] = v.toDouble();
        }
        if (numbers) {
            sortRows(rows, keys, order, std::less<double>());
            return;
        }
        break; // NaN and Infinity come as text
    }
    case QVariant::String:
    case QVariant::Bool: {
        std::vector<QString> keys(n);
        for (int r : rows)
            keys[r] = data.value(r, column).toString();
        sortRows(rows, keys, order, [](const QString& a, const QString& b) { return a.compare(b) < 0; });
        return;
    }
    default:
        break;
    }
    std::vector<QVariant> keys(n);
    for (int r : rows)
        keys[r] = data.value(r, column);
    sortRows(rows, keys, order, variantLess);
}

} // namespace

CustomProxyMultifilterModel::CustomProxyMultifilterModel(QObject* parent) : QAbstractProxyModel(parent) {}

template <class Edit> void CustomProxyMultifilterModel::editSettings(Edit edit)
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    if (edit(mSettings))
        ++mSettings.version;
}

void CustomProxyMultifilterModel::setSoftFilter(int column, const QString& text)
{
    editSettings([&](Settings& s) {
        if (text.isEmpty())
            return s.softFilters.remove(column) > 0;
        if (s.softFilters.value(column) == text)
            return false;
        s.softFilters.insert(column, text);
        return true;
    });
}

QString CustomProxyMultifilterModel::softFilter(int column) const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mSettings.softFilters.value(column);
}

void CustomProxyMultifilterModel::togglePickFilter(int column, const QString& value)
{
    editSettings([&](Settings& s) {
        QStringList& list = s.reverseFilters[column];
        if (!value.isEmpty() && !list.contains(value))
            list.append(value);
        else
            list.removeOne(value);
        return true;
    });
}

QStringList CustomProxyMultifilterModel::reverseFilters(int column) const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mSettings.reverseFilters.value(column);
}

void CustomProxyMultifilterModel::removeReverseFilters(int column)
{
    editSettings([&](Settings& s) { return s.reverseFilters.remove(column) > 0; });
}

void CustomProxyMultifilterModel::resetFilters()
{
    editSettings([](Settings& s) {
        const bool had = !s.softFilters.isEmpty() || !s.reverseFilters.isEmpty();
        s.softFilters.clear();
        s.reverseFilters.clear();
        return had;
    });
}

void CustomProxyMultifilterModel::refilter()
{
    reorder();
}

void CustomProxyMultifilterModel::setSortRole(int role)
{
    bool changed = false;
    editSettings([&](Settings& s) {
        changed = s.sortRole != role;
        s.sortRole = role;
        return changed;
    });
    if (changed && sortColumn() >= 0)
        reorder();
}

int CustomProxyMultifilterModel::sortRole() const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mSettings.sortRole;
}

void CustomProxyMultifilterModel::sort(int column, Qt::SortOrder order)
{
    sortBy(sortRole(), column, order);
}

void CustomProxyMultifilterModel::sortBy(int role, int column, Qt::SortOrder order)
{
    bool changed = false;
    editSettings([&](Settings& s) {
        changed = s.sortRole != role || s.sortColumn != column || s.sortOrder != order;
        s.sortRole = role;
        s.sortColumn = column;
        s.sortOrder = order;
        return changed;
    });
    if (changed)
        reorder();
}

int CustomProxyMultifilterModel::sortColumn() const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mSettings.sortColumn;
}

Qt::SortOrder CustomProxyMultifilterModel::sortOrder() const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mSettings.sortOrder;
}

CustomProxyMultifilterModel::Settings CustomProxyMultifilterModel::settings() const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mSettings;
}

bool CustomProxyMultifilterModel::acceptsRow(const ResultData& data, int row, const Settings& settings)
{
    for (auto it = settings.softFilters.cbegin(); it != settings.softFilters.cend(); ++it) {
        if (!data.value(row, it.key()).toString().contains(it.value(), Qt::CaseInsensitive))
            return false;
    }
    for (auto it = settings.reverseFilters.cbegin(); it != settings.reverseFilters.cend(); ++it) {
        if (it.value().contains(data.value(row, it.key()).toString(), Qt::CaseSensitive))
            return false;
    }
    return true;
}

CustomProxyMultifilterModel::RowOrderPtr
CustomProxyMultifilterModel::buildOrder(std::shared_ptr<const ResultData> data, const Settings& settings)
{
    auto order = std::make_shared<RowOrder>();
    order->version = settings.version;
    const int n = data ? data->rowCount() : 0;
    std::vector<int>& rows = order->toSource;
    rows.reserve(n);
    const bool filtering = !settings.softFilters.isEmpty() || !settings.reverseFilters.isEmpty();
    for (int r = 0; r < n; ++r)
        if (!filtering || acceptsRow(*data, r, settings))
            rows.push_back(r);
    // The sort reads the role's column; a sort column outside the result keeps its order.
    const int column = settings.sortRole - UniversalModel::firstColumnRole;
    if (data && settings.sortColumn >= 0 && settings.sortColumn < data->columnCount() && column >= 0 &&
        column < data->columnCount())
        sortByColumn(*data, column, settings.sortOrder, rows);
    order->fromSource.assign(n, -1);
    for (size_t i = 0; i < rows.size(); ++i)
        order->fromSource[rows[i]] = static_cast<int>(i);
    order->data = std::move(data);
    return order;
}

std::shared_ptr<const ResultData> CustomProxyMultifilterModel::sourceData() const
{
    return mSource ? mSource->resultData() : nullptr;
}

bool CustomProxyMultifilterModel::orderFits(const RowOrderPtr& order, quint64 version) const
{
    return order && order->version == version && order->data == sourceData();
}

void CustomProxyMultifilterModel::reorder()
{
    const Settings s = settings();
    if (orderFits(mOrder, s.version))
        return;
    RowOrderPtr next = buildOrder(sourceData(), s);
    if (!mOrder || mOrder->toSource.size() != next->toSource.size()) {
        beginResetModel();
        mOrder = std::move(next);
        endResetModel();
        return;
    }
    // Same rows in another order: views keep their place and persistent indexes follow their rows.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before) {
        const int source = mOrder->toSource[i.row()];
        const int row = source < static_cast<int>(next->fromSource.size()) ? next->fromSource[source] : -1;
        after.append(row < 0 ? QModelIndex() : createIndex(row, i.column()));
    }
    mOrder = std::move(next);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CustomProxyMultifilterModel::setSourceModel(QAbstractItemModel* source)
{
    setSource(qobject_cast<UniversalModel*>(source), nullptr);
}

void CustomProxyMultifilterModel::setSource(UniversalModel* source, RowOrderPtr order)
{
    beginResetModel();
    if (mSource) {
        disconnect(mResetBegin);
        disconnect(mResetEnd);
    }
    mSource = source;
    QAbstractProxyModel::setSourceModel(source);
    if (mSource) {
        // A buffer that is cleared or refilled while it is the front: its rows change under the
        // view, so the proxy resets with it.
        mResetBegin = connect(mSource, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            mInSourceReset = true;
            beginResetModel();
        });
        mResetEnd = connect(mSource, &QAbstractItemModel::modelReset, this, [this] {
            const Settings s = settings();
            if (!orderFits(mOrder, s.version))
                mOrder = buildOrder(sourceData(), s);
            mInSourceReset = false;
            endResetModel();
        });
    }
    const Settings s = settings();
    mOrder = orderFits(order, s.version) ? std::move(order) : buildOrder(sourceData(), s);
    endResetModel();
}

QModelIndex CustomProxyMultifilterModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!mSource || !proxyIndex.isValid() || mInSourceReset || !mOrder)
        return QModelIndex();
    const int row = proxyIndex.row();
    if (row < 0 || row >= static_cast<int>(mOrder->toSource.size()))
        return QModelIndex();
    return mSource->index(mOrder->toSource[row], proxyIndex.column());
}

QModelIndex CustomProxyMultifilterModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!mSource || !sourceIndex.isValid() || mInSourceReset || !mOrder)
        return QModelIndex();
    const int row = sourceIndex.row();
    if (row < 0 || row >= static_cast<int>(mOrder->fromSource.size()) || mOrder->fromSource[row] < 0)
        return QModelIndex();
    return createIndex(mOrder->fromSource[row], sourceIndex.column());
}

QModelIndex CustomProxyMultifilterModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex CustomProxyMultifilterModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int CustomProxyMultifilterModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !mOrder || mInSourceReset)
        return 0;
    return static_cast<int>(mOrder->toSource.size());
}

int CustomProxyMultifilterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !mSource ? 0 : mSource->columnCount();
}

bool CustomProxyMultifilterModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}

QVariant CustomProxyMultifilterModel::data(const QModelIndex& index, int role) const
{
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? mSource->data(source, role) : QVariant();
}
