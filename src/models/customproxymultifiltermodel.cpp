#include "customproxymultifiltermodel.h"

#include "universalmodel.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>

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
    // Results often come ordered already (by their key, or the other way round): then a pass
    // decides. Reversing keeps ties in result order only when there are none, hence strict.
    bool ascending = true, strictlyDescending = true, strictlyAscending = true;
    for (size_t i = 1; i < rows.size() && (ascending || strictlyDescending); ++i) {
        const Key& a = keys[rows[i - 1]];
        const Key& b = keys[rows[i]];
        if (less(b, a)) {
            ascending = strictlyAscending = false;
        } else {
            strictlyDescending = false;
            if (!less(a, b))
                strictlyAscending = false;
        }
    }
    if (order == Qt::AscendingOrder ? ascending : strictlyDescending)
        return;
    if (order == Qt::AscendingOrder ? strictlyDescending : strictlyAscending) {
        std::reverse(rows.begin(), rows.end());
        return;
    }
    // Keys sorted next to their rows: an index into the key table would cost two scattered
    // reads per comparison, which dominates at a million rows.
    std::vector<std::pair<Key, int>> tagged;
    tagged.reserve(rows.size());
    for (int r : rows)
        tagged.emplace_back(keys[r], r);
    using Tagged = std::pair<Key, int>;
    if (order == Qt::AscendingOrder)
        std::stable_sort(tagged.begin(), tagged.end(),
                         [&](const Tagged& a, const Tagged& b) { return less(a.first, b.first); });
    else
        std::stable_sort(tagged.begin(), tagged.end(),
                         [&](const Tagged& a, const Tagged& b) { return less(b.first, a.first); });
    for (size_t i = 0; i < tagged.size(); ++i)
        rows[i] = tagged[i].second;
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
        int length = 0;
        for (int r : rows) {
            const char* raw = data.rawValue(r, column, &length);
            keys[r] = raw ? std::strtoll(raw, nullptr, 10) : 0; // NULL reads as 0
        }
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

// The filter text when it is plain ASCII, else empty.
QByteArray asciiNeedle(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return QByteArray();
    return text.toLatin1();
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Case-insensitive search of an ASCII needle in a UTF-8 cell: 1 found, 0 not found, -1 when the
// cell holds other characters (some fold to ASCII letters) and the text comparison must decide.
int asciiContains(const char* cell, int length, const QByteArray& needle)
{
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(cell[i]) >= 0x80)
            return -1;
    const int n = needle.size();
    for (int i = 0; i + n <= length; ++i) {
        int j = 0;
        while (j < n && lowerAscii(cell[i + j]) == lowerAscii(needle[j]))
            ++j;
        if (j == n)
            return 1;
    }
    return 0;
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
        const int column = it.key();
        if (data.isTextColumn(column)) {
            int length = 0;
            const char* raw = data.rawValue(row, column, &length);
            // The same filter text row after row: converted once.
            thread_local QString lastText;
            thread_local QByteArray needle;
            if (lastText != it.value()) {
                lastText = it.value();
                needle = asciiNeedle(lastText);
            }
            if (!raw) { // NULL reads as an empty text
                if (!it.value().isEmpty())
                    return false;
                continue;
            }
            const int found = needle.isEmpty() ? -1 : asciiContains(raw, length, needle);
            if (found == 0)
                return false;
            if (found == 1)
                continue;
        }
        if (!data.value(row, column).toString().contains(it.value(), Qt::CaseInsensitive))
            return false;
    }
    for (auto it = settings.reverseFilters.cbegin(); it != settings.reverseFilters.cend(); ++it) {
        if (it.value().contains(data.value(row, it.key()).toString(), Qt::CaseSensitive))
            return false;
    }
    return true;
}

CustomProxyMultifilterModel::RowOrderPtr
CustomProxyMultifilterModel::buildOrder(std::shared_ptr<const ResultData> data, const Settings& settings,
                                        const RowOrderPtr& shown)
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
    if (shown && shown->data && data) {
        // Past this many separate ranges one notice for all rows is cheaper.
        const size_t maxRanges = 64;
        const size_t common = std::min(shown->toSource.size(), rows.size());
        auto& ranges = order->changedRows;
        for (size_t i = 0; i < common && ranges.size() <= maxRanges; ++i) {
            if (data->sameRow(rows[i], *shown->data, shown->toSource[i]))
                continue;
            const int row = static_cast<int>(i);
            if (!ranges.empty() && ranges.back().second == row - 1)
                ranges.back().second = row;
            else
                ranges.emplace_back(row, row);
        }
        if (ranges.size() > maxRanges)
            ranges.assign(1, {0, static_cast<int>(common) - 1});
        order->comparedWith = shown;
        order->compared = true;
    }
    order->data = std::move(data);
    return order;
}

CustomProxyMultifilterModel::RowOrderPtr CustomProxyMultifilterModel::shownOrder() const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mOrder;
}

void CustomProxyMultifilterModel::setOrder(RowOrderPtr order)
{
    {
        std::lock_guard<std::mutex> lock(mSettingsMutex);
        std::swap(mOrder, order);
    }
    releaseElsewhere(std::move(order));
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
        setOrder(std::move(next));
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
    setOrder(std::move(next));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CustomProxyMultifilterModel::setSourceModel(QAbstractItemModel* source)
{
    setSource(qobject_cast<UniversalModel*>(source), nullptr);
}

void CustomProxyMultifilterModel::attach(UniversalModel* source, RowOrderPtr order)
{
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
                setOrder(buildOrder(sourceData(), s));
            mInSourceReset = false;
            endResetModel();
        });
    }
    setOrder(std::move(order));
}

void CustomProxyMultifilterModel::setSource(UniversalModel* source, RowOrderPtr order)
{
    const Settings s = settings();
    const std::shared_ptr<const ResultData> data = source ? source->resultData() : nullptr;
    if (!order || order->version != s.version || order->data != data)
        order = buildOrder(data, s);
    const int columns = source ? source->columnCount() : 0;
    if (!mSource || !source || source == mSource || !mOrder || columns != columnCount()) {
        beginResetModel();
        attach(source, std::move(order));
        endResetModel();
        return;
    }
    // Rows do not keep an identity from one result to the next, so the change is told as what
    // it is for a view: rows added or removed at the end and every other row's cells changed.
    // A view then updates the rows it shows instead of rebuilding itself.
    const RowOrderPtr shown = mOrder;
    const int before = rowCount();
    const int after = static_cast<int>(order->toSource.size());
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        mRowLimit = after;
        endRemoveRows();
    }
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        attach(source, std::move(order));
        mRowLimit = -1;
        endInsertRows();
    } else {
        attach(source, std::move(order));
        mRowLimit = -1;
    }
    const int common = std::min(before, after);
    if (common <= 0 || columns <= 0)
        return;
    if (!mOrder->compared || mOrder->comparedWith.lock() != shown) {
        emit dataChanged(index(0, 0), index(common - 1, columns - 1));
        return;
    }
    for (const auto& range : mOrder->changedRows)
        emit dataChanged(index(range.first, 0), index(std::min(range.second, common - 1), columns - 1));
}

QModelIndex CustomProxyMultifilterModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!mSource || !proxyIndex.isValid() || mInSourceReset || !mOrder)
        return QModelIndex();
    const int row = proxyIndex.row();
    if (row < 0 || row >= rowCount())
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
    const int rows = static_cast<int>(mOrder->toSource.size());
    return mRowLimit >= 0 ? std::min(rows, mRowLimit) : rows;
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
