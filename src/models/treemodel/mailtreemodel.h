#pragma once
// The base of the mail trees of granular restore: a backup record's mailboxes, folders and
// letters as the server describes them, with a check state per row and the chosen part written
// as a selection file.
#include "abstracttreemodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

// What a module's tree declares over the base, after its Q_OBJECT: its constructor, which reads
// the record, and the reading and collecting of the module's entities. Leaves the class protected.
#define MAIL_TREE_MODULE(Model)                                                                              \
public:                                                                                                      \
    explicit Model(int recordId, QObject* parent = nullptr);                                                 \
                                                                                                             \
protected:                                                                                                   \
    void readEntity(const QJsonObject& entity, TreeItem* parent) override;                                   \
    QJsonObject collect(const TreeItem* item) const override

class MailTreeModel : public AbstractTreeModel
{
    Q_OBJECT
public:
    MailTreeModel(const QString& moduleName, int recordId, int roleNumber, int cellCount, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    using AbstractTreeModel::hasChosenElement;
    using AbstractTreeModel::updateStatus;

    // Builds the tree from the text of a 303 reply; a text that is not a JSON object leaves the
    // tree empty and warns. Used by load and by tests that hand in a description directly.
    void readReply(const QString& reply);
    // The selection document of the current ticks (an empty object when nothing is chosen).
    QJsonObject collectDocument() const;
    // The folder of the selection files, with a trailing slash.
    static QString chosenDataFolder();

signals:
    void updateFinished();
    void collectDataFinished(QString path);
    void reactToCollectedData(QString path);

public slots:
    QString getText(const QModelIndex& index, int roleN) const override;
    QString getTextOfParent(const QModelIndex& index, int roleN) const override;
    void updateStatus() override {}
    void updateStatus(const QModelIndex& index) override;
    void resetStatuses() override;
    bool hasChosenElement(const QModelIndex& index) const override;
    QString getChosenDataPath() const override;
    void collectChosenData() override;
    virtual void load(int recordId);
    void saveChosenData(QJsonDocument resultDoc);

protected:
    // Reads the reply's top entity into the tree, by default as its root.
    virtual void readDocument(const QJsonObject& entity);
    // Reads one entity of the module's description, and what it holds, under `parent`.
    virtual void readEntity(const QJsonObject& entity, TreeItem* parent) = 0;
    // The selection document of `item` and its ticked descendants; empty when it is not ticked.
    virtual QJsonObject collect(const TreeItem* item) const = 0;
    // The selection documents of `item`'s ticked children, in their order.
    QJsonArray collectChildren(const TreeItem* item) const;
    // Reads the model's record; called by the module's constructor, as the reading is its own.
    void loadRecord();
    // A row of `cells` texts (padded to the cell count) appended to `parent`, or made the root
    // when there is no parent.
    TreeItem* placeRow(QStringList cells, TreeItem* parent);
    static QString text(const TreeItem* item, int cell);
    static int status(const TreeItem* item);
    static QString jsonText(const QJsonArray& array);
    static QJsonArray jsonArray(const QString& text);
    static QJsonArray arrayOf(const QJsonValue& value); // a non-array reads as empty
    static QString stringOf(const QJsonObject& object, const QString& key);

    int mRecordId = 0;
    QString mModuleName;
    int mRoleNumber = 0;
    int mCellCount = 0;

private:
    void setSubtree(TreeItem* item, int value);

    mutable std::mutex mFileMutex;
    QString mChosenDataFileName;
};
