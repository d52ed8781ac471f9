#pragma once
// The item-model base of every tree: the node structure, the ten "col" roles through which QML
// reads one CustomType per cell, and the operations every tree page may call.
#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

// The value of one cell, read by QML through the role value (text, id, status, type).
class CustomType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY indentationChanged)
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
public:
    explicit CustomType(QObject* parent = nullptr) : QObject(parent) {}

    QString text() const { return mText; }
    int id() const { return mId; }
    int status() const { return mStatus; }
    int type() const { return mType; }

    void setText(const QString& text);
    void setId(int id);
    void setStatus(int status);
    void setType(int type) { mType = type; }

signals:
    void textChanged();
    void indentationChanged();
    void statusChanged();
    void typeChanged();

private:
    QString mText;
    int mId = 0;
    int mStatus = 0;
    int mType = 0;
};

// One node of a tree: owns its children, holds one value per column.
class TreeItem
{
public:
    explicit TreeItem(const QList<QVariant>& data, TreeItem* parent = nullptr, int level = 0);
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    void appendChild(TreeItem* child);
    void setParent(TreeItem* parent, int level);
    // Drops the child from the list without destroying it.
    void takeChild(TreeItem* child);

    TreeItem* child(int row) const;
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    TreeItem* parentItem() const;
    int level() const;
    int row() const;

private:
    QList<TreeItem*> mChildren;
    QList<QVariant> mItemData;
    TreeItem* mParent = nullptr;
    int mLevel = 0;
};

// The CustomType of a cell value, or null.
CustomType* cellOf(const QVariant& value);

class AbstractTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit AbstractTreeModel(QObject* parent = nullptr);
    ~AbstractTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The node of an index; the root for an invalid one.
    TreeItem* itemOf(const QModelIndex& index) const;
    TreeItem* rootItem() const { return mRoot; }

public slots:
    // Writes the index's cells to the debug log: a diagnostic that no page calls.
    void logIndex(const QModelIndex& index);
    int getLevel(const QModelIndex& index) const;
    int getType(const QModelIndex& index) const;
    int getId(const QModelIndex& index) const;
    int getStatus(const QModelIndex& index) const;
    virtual QString getText(const QModelIndex& index, int roleN) const;
    virtual QString getTextOfParent(const QModelIndex& index, int roleN) const;
    virtual void updateStatus() = 0;
    virtual void updateStatus(const QModelIndex& index);
    virtual void resetStatuses();
    virtual bool hasChosenElement(const QModelIndex& index) const;
    bool hasChosenElement() const { return hasChosenElement(QModelIndex()); }
    virtual void collectChosenData();
    virtual QString getChosenDataPath() const;

protected:
    // A new cell value owned by the model.
    QVariant makeItem(const QString& text, int id, int type, int status);
    // Destroys every node and makes a fresh root (callers reset the model around it).
    void clearTree();
    // Replaces the root by `item` (with its subtree), destroying the old root.
    void replaceRoot(TreeItem* item);
    // Reports a broken internal invariant and answers false, so callers return an empty value.
    bool check(bool condition, const char* place, const char* text) const;

    static const int FirstRole = Qt::UserRole + 1; // 257, "col0"

private:
    static TreeItem* makeRoot();
    TreeItem* mRoot;
};
