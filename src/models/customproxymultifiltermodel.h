#pragma once
// The proxy a table view binds to: client-side sort and per-column filters over the rows of
// the front buffer, a case-insensitive text per column and a list of excluded values per column.
// The row order is a plain mapping that can be built on any thread: a refresh builds it next to
// the query, so swapping in new rows costs the GUI thread no more than the reset itself.
#include <QAbstractProxyModel>
#include <QMap>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

class ResultData;
class UniversalModel;

class CustomProxyMultifilterModel : public QAbstractProxyModel
{
    Q_OBJECT
public:
    // What decides which rows show and in which order.
    struct Settings
    {
        quint64 version = 0; // changes with every sort or filter change
        int sortColumn = -1; // -1: source order
        int sortRole = Qt::DisplayRole;
        Qt::SortOrder sortOrder = Qt::AscendingOrder;
        QMap<int, QString> softFilters;
        QMap<int, QStringList> reverseFilters;
    };

    // The shown rows of one result under one set of settings.
    struct RowOrder
    {
        std::shared_ptr<const ResultData> data; // the result it was built for
        quint64 version = 0;
        std::vector<int> toSource;   // proxy row -> source row
        std::vector<int> fromSource; // source row -> proxy row, -1 when filtered out
        // The rows whose cells differ from those of the order shown when this one was built,
        // as [first, last] ranges; told to views instead of every row when that order is
        // still shown at the swap.
        std::weak_ptr<const RowOrder> comparedWith;
        bool compared = false;
        std::vector<std::pair<int, int>> changedRows;
        // The columns whose cells differ in those rows, as ResultData::addDifferingColumns
        // gives them: views are told only those columns' roles, so cells whose values stayed
        // are not laid out again.
        quint64 changedColumns = 0;
    };
    using RowOrderPtr = std::shared_ptr<const RowOrder>;

    explicit CustomProxyMultifilterModel(QObject* parent);

    // An empty text removes the column's soft filter.
    void setSoftFilter(int column, const QString& text);
    QString softFilter(int column) const;
    // Toggles one excluded value; an empty value only makes sure the column has a list.
    void togglePickFilter(int column, const QString& value);
    QStringList reverseFilters(int column) const;
    void removeReverseFilters(int column);
    void resetFilters();
    void refilter();

    void setSortRole(int role);
    int sortRole() const;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Role, column and order in one step, so the rows are ordered once.
    void sortBy(int role, int column, Qt::SortOrder order);
    int sortColumn() const;
    Qt::SortOrder sortOrder() const;
    // Kept for the pages that set them; the row test does not consult them.
    void setFilterRole(int role) { mFilterRole = role; }
    int filterRole() const { return mFilterRole; }
    void setFilterFixedString(const QString& text) { mFilterFixedString = text; }
    QString filterFixedString() const { return mFilterFixedString; }

    // Makes an order from a result's rows given in blocks, each row once: a refresh feeds each
    // block while it reads it, so the rows are read from memory once.
    class OrderBuilder
    {
    public:
        // expectedRows: how many rows the result will likely have (the shown result's), so the
        // keys are gathered without growing their storage again and again.
        explicit OrderBuilder(const Settings& settings, int expectedRows = 0);
        ~OrderBuilder();
        OrderBuilder(const OrderBuilder&) = delete;
        OrderBuilder& operator=(const OrderBuilder&) = delete;
        quint64 version() const;
        // Rows [first, end) of one of data's parts; a part's rows come in order, and several
        // parts may come at once on different threads.
        void addRows(const ResultData& data, int part, int first, int end);
        // The order of all rows added, which must be all of data's; see buildOrder.
        RowOrderPtr finish(std::shared_ptr<const ResultData> data, const RowOrderPtr& shown = nullptr);

    private:
        struct Parts;
        std::unique_ptr<Parts> d;
    };

    // A copy of the current settings; safe on any thread.
    Settings settings() const;
    // The rows of data that the settings show, in their order, and which of them differ from
    // the shown order given. Pure: any thread.
    static RowOrderPtr buildOrder(std::shared_ptr<const ResultData> data, const Settings& settings,
                                  const RowOrderPtr& shown = nullptr);
    // The order shown now; safe on any thread.
    RowOrderPtr shownOrder() const;

    // Shows source with the given order, or with one built here when the order was made for
    // other data or older settings.
    void setSource(UniversalModel* source, RowOrderPtr order);
    void setSourceModel(QAbstractItemModel* source) override;

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;

private:
    std::shared_ptr<const ResultData> sourceData() const;
    bool orderFits(const RowOrderPtr& order, quint64 version) const;
    void attach(UniversalModel* source, RowOrderPtr order);
    void setOrder(RowOrderPtr order);
    // Settings changed: the rows are re-ordered now, keeping persistent indexes on their rows.
    void reorder();
    template <class Edit> void editSettings(Edit edit);

    mutable std::mutex mSettingsMutex; // the worker copies the settings while the GUI thread edits
    Settings mSettings;
    RowOrderPtr mOrder;
    UniversalModel* mSource = nullptr;
    int mFilterRole = Qt::DisplayRole;
    QString mFilterFixedString;
    QMetaObject::Connection mResetBegin, mResetEnd;
    bool mInSourceReset = false;
    int mRowLimit = -1; // while rows are being removed at the end: the rows still shown
};
