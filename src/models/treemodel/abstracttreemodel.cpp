/*
 * Implements a tree model over TreeItem nodes, each owning its children and holding a list of
 * values. The values are usually CustomType objects made by makeItem(), which carry a text, an id,
 * a type and a status. An index stores a raw pointer to its node; itemOf() turns it back, with the
 * invalid index standing for the hidden root. The getters go from index to data() to cellOf(),
 * which yields null where there is no cell.
 */
#include "abstracttreemodel.h"

#include "exceptions.h"
#include "modelslog.h"
#include "notifier.h"

#include <QDebug>

void CustomType::setText(const QString& text)
{
    mText = text;
    emit textChanged();
}

void CustomType::setId(int id)
{
    mId = id;
    emit indentationChanged();
}

void CustomType::setStatus(int status)
{
    // An unchanged status sends no signal, unlike setText() and setId(), which signal on each
    // call.
    if (mStatus == status)
        return;
    mStatus = status;
    emit statusChanged();
}

// Records the parent but does not enter the item in the parent's list: that takes appendChild().
TreeItem::TreeItem(const QList<QVariant>& data, TreeItem* parent, int level) : mItemData(data)
{
    setParent(parent, level);
}

// Deletes the whole subtree. The parent's list is not updated, so an item still attached needs
// takeChild() first.
TreeItem::~TreeItem()
{
    qDeleteAll(mChildren);
}

void TreeItem::appendChild(TreeItem* child)
{
    mChildren.append(child);
}

// Detaches without deleting: the caller owns the child from here on, and its parent pointer stays
// until setParent().
void TreeItem::takeChild(TreeItem* child)
{
    mChildren.removeAll(child);
}

// A level of 0 means "work it out": children of a level 0 root get 0 as well, their children 1,
// the next 2. Descendants keep the levels they had.
void TreeItem::setParent(TreeItem* parent, int level)
{
    mParent = parent;
    if (level != 0)
        mLevel = level;
    else if (!parent || (!parent->mParent && parent->mLevel == 0))
        mLevel = 0;
    else
        mLevel = parent->mLevel + 1;
}

TreeItem* TreeItem::child(int row) const
{
    return row >= 0 && row < mChildren.size() ? mChildren.at(row) : nullptr;
}

int TreeItem::childCount() const
{
    return mChildren.size();
}

int TreeItem::columnCount() const
{
    return mItemData.size();
}

QVariant TreeItem::data(int column) const
{
    return column >= 0 && column < mItemData.size() ? mItemData.at(column) : QVariant();
}

TreeItem* TreeItem::parentItem() const
{
    return mParent;
}

int TreeItem::level() const
{
    return mLevel;
}

int TreeItem::row() const
{
    // A linear search in the parent's list; -1 if the item was never appended there.
    return mParent ? mParent->mChildren.indexOf(const_cast<TreeItem*>(this)) : 0;
}

CustomType* cellOf(const QVariant& value)
{
    return qobject_cast<CustomType*>(value.value<QObject*>());
}

AbstractTreeModel::AbstractTreeModel(QObject* parent) : QAbstractItemModel(parent), mRoot(makeRoot()) {}

AbstractTreeModel::~AbstractTreeModel()
{
    delete mRoot;
}

TreeItem* AbstractTreeModel::makeRoot()
{
    QList<QVariant> headers;
    // Ten header texts, "Col0#" to "Col9#". Their number is also the column count of the top
    // level, since columnCount() asks the root.
    for (int i = 0; i < 10; ++i)
        headers << QStringLiteral("Col%1#").arg(i);
    return new TreeItem(headers);
}

// Sends no model signals, while existing indexes point at the deleted items: with a view attached,
// the caller must enclose this in a model reset.
void AbstractTreeModel::clearTree()
{
    delete mRoot;
    mRoot = makeRoot();
}

void AbstractTreeModel::replaceRoot(TreeItem* item)
{
    // Without this check the root would be deleted and then kept. The model owns the new root,
    // which must not be null, as itemOf() returns it for invalid indexes.
    if (item == mRoot)
        return;
    delete mRoot;
    mRoot = item;
}

QVariant AbstractTreeModel::makeItem(const QString& text, int id, int type, int status)
{
    // The model is the parent of the cell, so deleting a TreeItem leaves its cells alive.
    auto* value = new CustomType(this);
    value->setText(text);
    value->setId(id);
    value->setType(type);
    value->setStatus(status);
    // Stored as QObject*, the type cellOf() asks the variant for.
    return QVariant::fromValue<QObject*>(value);
}

// Reports a broken condition but does not stop the program; callers use the result to return
// early.
bool AbstractTreeModel::check(bool condition, const char* place, const char* text) const
{
    if (!condition) {
        const QString message =
            KSGUI::assertText(QString::fromLatin1(place), QString::fromLatin1(text), __FILE__, __LINE__);
        qCCritical(lcModels).noquote() << message;
        Notifier::getInstance()->showAssert(message);
    }
    return condition;
}

TreeItem* AbstractTreeModel::itemOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : mRoot;
}

QModelIndex AbstractTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    TreeItem* child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex AbstractTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    TreeItem* parentItem = itemOf(index)->parentItem();
    // The root has no index of its own, so top-level items report an invalid parent.
    if (!parentItem || parentItem == mRoot)
        return {};
    return createIndex(parentItem->row(), 0, parentItem);
}

int AbstractTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return itemOf(parent)->childCount();
}

int AbstractTreeModel::columnCount(const QModelIndex& parent) const
{
    // The count comes from the parent item's own values: rows under an item with three values have
    // three columns.
    return itemOf(parent)->columnCount();
}

QVariant AbstractTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role < FirstRole || role > FirstRole + 2)
        return {};
    // The role picks the value, not the index's column: FirstRole + 1 reads the item's second
    // value in whichever column it is asked.
    return itemOf(index)->data(role - FirstRole);
}

QVariant AbstractTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return mRoot->data(section);
    return {};
}

Qt::ItemFlags AbstractTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index);
}

QHash<int, QByteArray> AbstractTreeModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    for (int i = 0; i < 10; ++i)
        roles.insert(FirstRole + i, QByteArray("col") + QByteArray::number(i));
    return roles;
}

void AbstractTreeModel::logIndex(const QModelIndex& index)
{
    qCDebug(lcModels) << "row" << index.row() << "column" << index.column() << "valid" << index.isValid();
    const CustomType* value = cellOf(data(index, FirstRole));
    qCDebug(lcModels) << "text" << (value ? value->text() : QString()) << "id" << (value ? value->id() : 0);
    qCDebug(lcModels) << "col0" << data(index, FirstRole);
    QStringList parts;
    for (int c = 0; c < 3; ++c) {
        // A missing cell is logged as id 0 with an empty text, so the line keeps three pairs.
        const CustomType* cell = cellOf(data(index, FirstRole + c));
        parts << QString::number(cell ? cell->id() : 0) << (cell ? cell->text() : QString());
    }
    qCDebug(lcModels).noquote() << "p:" << parts.join(QLatin1Char(' '));
}

int AbstractTreeModel::getLevel(const QModelIndex& index) const
{
    return itemOf(index)->level();
}

// An invalid index has no value: its type, id and status read as 0 and its text as empty.
int AbstractTreeModel::getType(const QModelIndex& index) const
{
    const CustomType* value = cellOf(data(index, FirstRole));
    return value ? value->type() : 0;
}

int AbstractTreeModel::getId(const QModelIndex& index) const
{
    const CustomType* value = cellOf(data(index, FirstRole));
    return value ? value->id() : 0;
}

int AbstractTreeModel::getStatus(const QModelIndex& index) const
{
    const CustomType* value = cellOf(data(index, FirstRole));
    return value ? value->status() : 0;
}

QString AbstractTreeModel::getText(const QModelIndex& index, int roleN) const
{
    // The same three values that data() answers for.
    if (!check(roleN >= 0 && roleN <= 2, "AbstractTreeModel::getText", "roleN >= 0 && roleN <= 2"))
        return {};
    const CustomType* value = cellOf(data(index, FirstRole + roleN));
    return value ? value->text() : QString();
}

QString AbstractTreeModel::getTextOfParent(const QModelIndex& index, int roleN) const
{
    if (!check(roleN >= 0 && roleN <= 2, "AbstractTreeModel::getTextOfParent", "roleN >= 0 && roleN <= 2") ||
        !check(getLevel(index) > 0, "AbstractTreeModel::getTextOfParent", "getLevel(index) > 0"))
        return {};
    return getText(parent(index), roleN);
}

void AbstractTreeModel::updateStatus(const QModelIndex&) {}

void AbstractTreeModel::resetStatuses() {}

// Nothing can be chosen at this level of the model, which matches the empty status functions and
// the empty path below.
bool AbstractTreeModel::hasChosenElement(const QModelIndex&) const
{
    return false;
}

void AbstractTreeModel::collectChosenData() {}

QString AbstractTreeModel::getChosenDataPath() const
{
    return {};
}
