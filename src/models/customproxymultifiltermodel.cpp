#include "customproxymultifiltermodel.h"

#include "universalmodel.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>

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

// A row with its sort key. Rows with equal keys keep the result's order in both directions, so
// the row number breaks ties: every row has its one place, and any sort gives the order a
// stable sort gives.
template <class Key> struct Tagged
{
    Key key;
    int row;
};

template <class T> int compareValues(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Whether a goes before b: sign * cmp orders the keys, the result's order breaks ties.
template <class Key, class Cmp> auto rowsBefore(int sign, Cmp cmp)
{
    return [sign, cmp](const Tagged<Key>& a, const Tagged<Key>& b) {
        const int c = sign * cmp(a.key, b.key);
        return c < 0 || (c == 0 && a.row < b.row);
    };
}

// Results often come in the order of their key, or the other way round, but for a few rows
// (updated rows move to the end of their table): then a few runs in order make up the rows,
// and merging them costs a pass or two. Rows in more runs are left as they came.
template <class Key, class Before> bool mergeRuns(std::vector<Tagged<Key>>& rows, Before before)
{
    const size_t n = rows.size(), maxRuns = 8;
    size_t against = 0;
    for (size_t i = 1; i < n; ++i)
        against += before(rows[i], rows[i - 1]);
    const bool turn = against > (n - 1) / 2;
    if (turn)
        std::reverse(rows.begin(), rows.end());
    std::vector<size_t> starts{0};
    for (size_t i = 1; i < n && starts.size() <= maxRuns; ++i)
        if (before(rows[i], rows[i - 1]))
            starts.push_back(i);
    if (starts.size() > maxRuns) {
        if (turn)
            std::reverse(rows.begin(), rows.end());
        return false;
    }
    starts.push_back(n);
    while (starts.size() > 2) {
        std::vector<size_t> merged{0};
        for (size_t j = 0; j + 1 < starts.size(); j += 2) {
            if (j + 2 < starts.size()) {
                const auto at = [&](size_t k) {
                    return rows.begin() + static_cast<std::ptrdiff_t>(starts[k]);
                };
                std::inplace_merge(at(j), at(j + 1), at(j + 2), before);
            }
            merged.push_back(starts[std::min(j + 2, starts.size() - 1)]);
        }
        starts.swap(merged);
    }
    return true;
}

// Room for number keys that this thread's last sorts left, kept: the keys of a large result
// are then written into memory already in use rather than into fresh pages (16 MB for a million
// rows). [0] takes the keys, [1] the radix sort's second copy.
std::vector<Tagged<quint64>>& spareKeys(int which)
{
    thread_local std::vector<Tagged<quint64>> spare[2];
    return spare[which];
}

// Keeps the room of keys no longer needed for the next sort on this thread, unless it is far
// larger than this sort's.
void keepKeys(std::vector<Tagged<quint64>>& keys, int which)
{
    if (keys.capacity() > 2 * keys.size() + 4096)
        keys = std::vector<Tagged<quint64>>();
    keys.clear();
    spareKeys(which).swap(keys);
}

// Stable LSD radix sort on the keys' bits, a byte a digit; bytes that every row shares (the
// high bytes of small numbers) cost nothing past the count.
void radixSort(std::vector<Tagged<quint64>>& rows)
{
    constexpr int digits = 8, buckets = 256;
    const size_t n = rows.size();
    if (n < 2)
        return;
    std::vector<std::array<size_t, buckets>> counts(digits);
    for (auto& c : counts)
        c.fill(0);
    for (const Tagged<quint64>& t : rows)
        for (int d = 0; d < digits; ++d)
            ++counts[d][(t.key >> (d * 8)) & (buckets - 1)];
    std::vector<Tagged<quint64>> other;
    other.swap(spareKeys(1));
    other.resize(n);
    for (int d = 0; d < digits; ++d) {
        std::array<size_t, buckets>& at = counts[d];
        if (at[(rows[0].key >> (d * 8)) & (buckets - 1)] == n)
            continue;
        size_t sum = 0;
        for (size_t& c : at) {
            const size_t count = c;
            c = sum;
            sum += count;
        }
        for (const Tagged<quint64>& t : rows)
            other[at[(t.key >> (d * 8)) & (buckets - 1)]++] = t;
        rows.swap(other);
    }
    keepKeys(other, 1);
}

// A number as bits that order as the number does (no NaN); minus zero is zero.
quint64 orderedBits(qint64 v)
{
    return static_cast<quint64>(v) ^ (quint64(1) << 63);
}

quint64 orderedBits(double v)
{
    if (v == 0)
        v = 0; // -0.0 ties with 0.0
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits >> 63 ? ~bits : bits ^ (quint64(1) << 63);
}

void sortNumbers(std::vector<Tagged<quint64>>& rows, Qt::SortOrder order)
{
    const bool ascending = order == Qt::AscendingOrder;
    if (mergeRuns(rows, rowsBefore<quint64>(ascending ? 1 : -1, compareValues<quint64>)))
        return;
    if (!ascending)
        for (Tagged<quint64>& t : rows)
            t.key = ~t.key; // the rows are in result order, so ties stay in it
    radixSort(rows);
}

void sortTexts(std::vector<Tagged<QString>>& rows, Qt::SortOrder order)
{
    const auto before = rowsBefore<QString>(order == Qt::AscendingOrder ? 1 : -1,
                                            [](const QString& a, const QString& b) { return a.compare(b); });
    if (!mergeRuns(rows, before))
        std::sort(rows.begin(), rows.end(), before);
}

// Values of mixed kinds (an infinite date comes as text) need not order consistently: these go
// through the item models' own stable sort, which then gives them the same order.
void sortVariants(std::vector<Tagged<QVariant>>& rows, Qt::SortOrder order)
{
    bool ascending = true, strictlyDescending = true, strictlyAscending = true;
    for (size_t i = 1; i < rows.size() && (ascending || strictlyDescending); ++i) {
        const QVariant& a = rows[i - 1].key;
        const QVariant& b = rows[i].key;
        if (variantLess(b, a)) {
            ascending = strictlyAscending = false;
        } else {
            strictlyDescending = false;
            if (!variantLess(a, b))
                strictlyAscending = false;
        }
    }
    if (order == Qt::AscendingOrder ? ascending : strictlyDescending)
        return;
    if (order == Qt::AscendingOrder ? strictlyDescending : strictlyAscending) {
        std::reverse(rows.begin(), rows.end());
        return;
    }
    using Row = Tagged<QVariant>;
    if (order == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return variantLess(a.key, b.key); });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return variantLess(b.key, a.key); });
}

template <class Key> void takeRows(const std::vector<Tagged<Key>>& tagged, std::vector<int>& rows)
{
    rows.resize(tagged.size());
    for (size_t i = 0; i < tagged.size(); ++i)
        rows[i] = tagged[i].row;
}

// The filter text lower-cased when it is plain ASCII, else empty.
QByteArray asciiNeedle(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return QByteArray();
    return text.toLatin1().toLower();
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool plainAscii(const char* cell, int length)
{
    quint64 high = 0;
    int i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 word;
        std::memcpy(&word, cell + i, 8);
        high |= word;
    }
    for (; i < length; ++i)
        high |= static_cast<unsigned char>(cell[i]);
    return (high & 0x8080808080808080ull) == 0;
}

// Case-insensitive search of a lower-case ASCII needle in a UTF-8 cell: 1 found, 0 not found,
// -1 when the cell holds other characters (some fold to ASCII letters) and the text
// comparison must decide.
int asciiContains(const char* cell, int length, const QByteArray& needle)
{
    if (!plainAscii(cell, length))
        return -1;
    const int n = needle.size();
    const char first = needle[0];
    for (int i = 0; i + n <= length; ++i) {
        if (lowerAscii(cell[i]) != first)
            continue;
        int j = 1;
        while (j < n && lowerAscii(cell[i + j]) == needle[j])
            ++j;
        if (j == n)
            return 1;
    }
    return 0;
}

// The settings' filters made ready once for a pass over every row.
class RowFilter
{
public:
    RowFilter(const ResultData& data, const CustomProxyMultifilterModel::Settings& settings) : mData(data)
    {
        for (auto it = settings.softFilters.cbegin(); it != settings.softFilters.cend(); ++it)
            mSoft.push_back(
                {it.key(), it.value(), data.isTextColumn(it.key()) ? asciiNeedle(it.value()) : QByteArray()});
        for (auto it = settings.reverseFilters.cbegin(); it != settings.reverseFilters.cend(); ++it)
            mReverse.push_back({it.key(), &it.value()});
    }

    bool empty() const { return mSoft.empty() && mReverse.empty(); }

    bool accepts(int row) const
    {
        for (const Soft& f : mSoft) {
            if (!f.needle.isEmpty()) { // a text column and an ASCII filter text
                int length = 0;
                const char* raw = mData.rawValue(row, f.column, &length);
                if (!raw) // NULL reads as an empty text
                    return false;
                const int found = asciiContains(raw, length, f.needle);
                if (found == 0)
                    return false;
                if (found == 1)
                    continue;
            }
            if (!mData.value(row, f.column).toString().contains(f.text, Qt::CaseInsensitive))
                return false;
        }
        for (const Reverse& f : mReverse)
            if (f.values->contains(mData.value(row, f.column).toString(), Qt::CaseSensitive))
                return false;
        return true;
    }

private:
    struct Soft
    {
        int column;
        QString text;
        QByteArray needle;
    };
    struct Reverse
    {
        int column;
        const QStringList* values;
    };
    const ResultData& mData;
    std::vector<Soft> mSoft;
    std::vector<Reverse> mReverse;
};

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

struct CustomProxyMultifilterModel::OrderBuilder::Parts
{
    enum Kind { Unsorted, Numbers, Reals, Texts, Variants };

    // What one part of the rows gives; parts are gathered on their own threads.
    struct Gathered
    {
        bool started = false;
        bool numbers = true; // Reals: every key a finite number
        std::vector<int> rows;
        std::vector<Tagged<quint64>> numberKeys;
        std::vector<Tagged<QString>> textKeys;
        std::vector<Tagged<QVariant>> variantKeys;
    };

    Settings settings;
    int expectedRows = 0;
    std::once_flag prepared;
    std::unique_ptr<RowFilter> filter;
    int column = -1; // the sort's
    Kind kind = Unsorted;
    std::array<Gathered, ResultData::maxParts> parts;

    void prepare(const ResultData& data)
    {
        filter = std::make_unique<RowFilter>(data, settings);
        if (filter->empty())
            filter.reset();
        // The sort reads the role's column; a sort column outside the result keeps its order.
        const int sortColumn = settings.sortRole - UniversalModel::firstColumnRole;
        if (settings.sortColumn < 0 || settings.sortColumn >= data.columnCount() || sortColumn < 0 ||
            sortColumn >= data.columnCount())
            return;
        column = sortColumn;
        // Keys of one kind per column where the column allows it: the comparisons then cost no
        // conversions, which is what makes a million rows sortable next to their query.
        switch (data.valueType(column)) {
        case QVariant::Int:
        case QVariant::UInt:
        case QVariant::LongLong:
            kind = Numbers;
            break;
        case QVariant::Double:
            kind = Reals;
            break;
        case QVariant::String:
        case QVariant::Bool:
            kind = Texts;
            break;
        default:
            kind = Variants;
        }
    }

    void start(Gathered& g, size_t rows) const
    {
        g.started = true;
        switch (kind) {
        case Unsorted:
            return g.rows.reserve(rows);
        case Numbers:
        case Reals:
            g.numberKeys.swap(spareKeys(0));
            g.numberKeys.clear();
            return g.numberKeys.reserve(rows);
        case Texts:
            return g.textKeys.reserve(rows);
        case Variants:
            return g.variantKeys.reserve(rows);
        }
    }

    void add(Gathered& g, const ResultData& data, int row) const
    {
        if (filter && !filter->accepts(row))
            return;
        switch (kind) {
        case Unsorted:
            g.rows.push_back(row);
            return;
        case Numbers: // NULL reads as 0
            g.numberKeys.push_back({orderedBits(data.integerValue(row, column)), row});
            return;
        case Reals: {
            bool ok = false;
            const double v = data.realValue(row, column, &ok);
            g.numbers = g.numbers && ok; // NaN and Infinity come as text
            g.numberKeys.push_back({orderedBits(v), row});
            return;
        }
        case Texts:
            g.textKeys.push_back({data.value(row, column).toString(), row});
            return;
        case Variants:
            g.variantKeys.push_back({data.value(row, column), row});
            return;
        }
    }
};

namespace {

// The parts' vectors one after the other, in part order.
template <class T, class Parts> std::vector<T> joined(Parts& parts, std::vector<T> Parts::value_type::*member)
{
    std::vector<T> out = std::move(parts[0].*member);
    size_t total = out.size();
    for (size_t p = 1; p < parts.size(); ++p)
        total += (parts[p].*member).size();
    out.reserve(total);
    for (size_t p = 1; p < parts.size(); ++p)
        std::move((parts[p].*member).begin(), (parts[p].*member).end(), std::back_inserter(out));
    return out;
}

} // namespace

CustomProxyMultifilterModel::OrderBuilder::OrderBuilder(const Settings& settings, int expectedRows)
    : d(std::make_unique<Parts>())
{
    d->settings = settings;
    d->expectedRows = std::max(0, expectedRows);
}

CustomProxyMultifilterModel::OrderBuilder::~OrderBuilder() = default;

quint64 CustomProxyMultifilterModel::OrderBuilder::version() const
{
    return d->settings.version;
}

void CustomProxyMultifilterModel::OrderBuilder::addRows(const ResultData& data, int part, int first, int end)
{
    std::call_once(d->prepared, [&] { d->prepare(data); });
    Parts::Gathered& g = d->parts[static_cast<size_t>(part)];
    if (!g.started) {
        const auto range = data.partRows(part);
        // Rows read as they come are not all there yet.
        d->start(g, static_cast<size_t>(std::max(range.second - range.first, d->expectedRows)));
    }
    for (int r = first; r < end; ++r)
        d->add(g, data, r);
}

CustomProxyMultifilterModel::RowOrderPtr
CustomProxyMultifilterModel::OrderBuilder::finish(std::shared_ptr<const ResultData> data,
                                                  const RowOrderPtr& shown)
{
    auto order = std::make_shared<RowOrder>();
    order->version = d->settings.version;
    const int n = data ? data->rowCount() : 0;
    std::vector<int>& rows = order->toSource;
    const Qt::SortOrder direction = d->settings.sortOrder;
    auto& parts = d->parts;
    using Gathered = Parts::Gathered;
    switch (d->kind) {
    case Parts::Unsorted:
        rows = joined(parts, &Gathered::rows);
        break;
    case Parts::Reals:
        if (!std::all_of(parts.begin(), parts.end(), [](const Gathered& g) { return g.numbers; })) {
            std::vector<Tagged<QVariant>> keys;
            for (const Gathered& g : parts)
                for (const Tagged<quint64>& t : g.numberKeys)
                    keys.push_back({data->value(t.row, d->column), t.row});
            sortVariants(keys, direction);
            takeRows(keys, rows);
            break;
        }
        Q_FALLTHROUGH();
    case Parts::Numbers: {
        std::vector<Tagged<quint64>> keys = joined(parts, &Gathered::numberKeys);
        sortNumbers(keys, direction);
        takeRows(keys, rows);
        keepKeys(keys, 0);
        break;
    }
    case Parts::Texts: {
        std::vector<Tagged<QString>> keys = joined(parts, &Gathered::textKeys);
        sortTexts(keys, direction);
        takeRows(keys, rows);
        break;
    }
    case Parts::Variants: {
        std::vector<Tagged<QVariant>> keys = joined(parts, &Gathered::variantKeys);
        sortVariants(keys, direction);
        takeRows(keys, rows);
        break;
    }
    }
    order->fromSource.assign(n, -1);
    for (size_t i = 0; i < rows.size(); ++i)
        order->fromSource[rows[i]] = static_cast<int>(i);
    if (shown && shown->data && data) {
        // Past this many separate ranges one notice for all rows is cheaper.
        const size_t maxRanges = 64;
        const size_t common = std::min(shown->toSource.size(), rows.size());
        auto& ranges = order->changedRows;
        quint64& columns = order->changedColumns;
        const int columnCount = data->columnCount();
        const quint64 everyColumn = columnCount >= 64 ? ~quint64(0) : (quint64(1) << columnCount) - 1;
        bool manyRanges = false;
        for (size_t i = 0; i < common && !(manyRanges && columns == everyColumn); ++i) {
            if (data->sameRow(rows[i], *shown->data, shown->toSource[i]))
                continue;
            if (columns != everyColumn)
                data->addDifferingColumns(rows[i], *shown->data, shown->toSource[i], columns);
            if (manyRanges)
                continue;
            const int row = static_cast<int>(i);
            if (!ranges.empty() && ranges.back().second == row - 1)
                ranges.back().second = row;
            else
                ranges.emplace_back(row, row);
            manyRanges = ranges.size() > maxRanges;
        }
        if (manyRanges)
            ranges.assign(1, {0, static_cast<int>(common) - 1});
        order->comparedWith = shown;
        order->compared = true;
    }
    order->data = std::move(data);
    return order;
}

CustomProxyMultifilterModel::RowOrderPtr
CustomProxyMultifilterModel::buildOrder(std::shared_ptr<const ResultData> data, const Settings& settings,
                                        const RowOrderPtr& shown)
{
    OrderBuilder builder(settings);
    if (data)
        for (int part = 0; part < data->partCount(); ++part) {
            const auto range = data->partRows(part);
            builder.addRows(*data, part, range.first, range.second);
        }
    return builder.finish(std::move(data), shown);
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
    // Cells are read by their column's role: the roles of the changed columns tell a view which
    // cells to read again.
    QVector<int> roles;
    for (int c = 0; c < columns; ++c)
        if (mOrder->changedColumns & (quint64(1) << std::min(c, 63)))
            roles << UniversalModel::firstColumnRole + c << UniversalModel::firstFaceRole + c;
    for (const auto& range : mOrder->changedRows)
        emit dataChanged(index(range.first, 0), index(std::min(range.second, common - 1), columns - 1),
                         roles);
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
