/*
 * Holds the path shared by the mail trees, from server reply to selection file. load fetches the
 * description and readReply feeds it through readDocument to the module's readEntity, which builds
 * rows with placeRow. Ticks live as a status in cell 0 of a row: 0 for none, 1 for part, 2 for
 * ticked, and updateStatus keeps parents in step with their children. collectChosenData gathers
 * the ticked rows through the module's collect, writes them as JSON and announces the path. The
 * mutex guards the name of the last written file.
 */
#include "mailtreemodel.h"

#include "ksrequesttoserverenum.h"
#include "notifier.h"
#include "restoreextensions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

MailTreeModel::MailTreeModel(const QString& moduleName, int recordId, int roleNumber, int cellCount,
                             QObject* parent)
    : AbstractTreeModel(parent), mRecordId(recordId), mModuleName(moduleName), mRoleNumber(roleNumber),
      mCellCount(cellCount)
{
    // The queued link lets reactToCollectedData go out from this object's event loop instead of
    // from inside saveChosenData. Record id 0 gets no such link, and loadRecord then reads
    // nothing.
    if (recordId != 0)
        connect(this, &MailTreeModel::collectDataFinished, this, &MailTreeModel::reactToCollectedData,
                Qt::QueuedConnection);
}

void MailTreeModel::loadRecord()
{
    if (mRecordId != 0)
        load(mRecordId);
}

void MailTreeModel::readDocument(const QJsonObject& entity)
{
    readEntity(entity, nullptr);
}

QJsonObject MailTreeModel::collectDocument() const
{
    return collect(rootItem());
}

QVariant MailTreeModel::data(const QModelIndex& index, int role) const
{
    // The role, not the column, picks the cell: with four roles, 257 to 260 give cells 0 to 3, and
    // a role beyond them gives an empty value even if the row has more cells.
    if (!index.isValid() || role < FirstRole || role > FirstRole + mRoleNumber - 1)
        return {};
    return itemOf(index)->data(role - FirstRole);
}

QString MailTreeModel::getText(const QModelIndex& index, int roleN) const
{
    if (!check(roleN >= 0 && roleN <= mRoleNumber - 1, "MailTreeModel::getText",
               "roleN >= 0 && roleN <= mRoleNumber - 1"))
        return {};
    const CustomType* cell = cellOf(data(index, roleN + FirstRole));
    return cell ? cell->text() : QString();
}

QString MailTreeModel::getTextOfParent(const QModelIndex& index, int roleN) const
{
    if (!check(roleN >= 0 && roleN <= mRoleNumber - 1, "MailTreeModel::getTextOfParent",
               "roleN >= 0 && roleN <= mRoleNumber - 1") ||
        !check(getLevel(index) > 0, "MailTreeModel::getTextOfParent", "getLevel(index) > 0"))
        return {};
    return getText(parent(index), roleN);
}

QJsonArray MailTreeModel::collectChildren(const TreeItem* item) const
{
    QJsonArray documents;
    for (int i = 0; i < item->childCount(); ++i) {
        const QJsonObject document = collect(item->child(i));
        if (!document.isEmpty())
            documents.append(document);
    }
    return documents;
}

QString MailTreeModel::text(const TreeItem* item, int cell)
{
    const CustomType* value = cellOf(item->data(cell));
    return value ? value->text() : QString();
}

int MailTreeModel::status(const TreeItem* item)
{
    const CustomType* value = cellOf(item->data(0));
    return value ? value->status() : 0;
}

void MailTreeModel::setSubtree(TreeItem* item, int value)
{
    if (CustomType* cell = cellOf(item->data(0)))
        cell->setStatus(value);
    for (int i = 0; i < item->childCount(); ++i)
        setSubtree(item->child(i), value);
}

// A tick reaches every level below the row, so no deeper folder is left out of a restore.
void MailTreeModel::updateStatus(const QModelIndex& index)
{
    TreeItem* item = itemOf(index);
    // A partly ticked row (1) becomes fully ticked, and just a 2 turns back to 0. An invalid index
    // stands for the root, so it acts on the whole tree.
    setSubtree(item, status(item) == 2 ? 0 : 2);
    // Goes from the nearest parent upwards, since each step reads the fresh statuses of direct
    // children: children 2 and 0 give 1, and a lone child at 1 gives 1 above it too.
    for (TreeItem* up = item->parentItem(); up; up = up->parentItem()) {
        bool allZero = true;
        bool allTwo = up->childCount() > 0;
        for (int i = 0; i < up->childCount(); ++i) {
            const int s = status(up->child(i));
            allZero = allZero && s == 0;
            allTwo = allTwo && s == 2;
        }
        if (CustomType* cell = cellOf(up->data(0)))
            cell->setStatus(allZero ? 0 : allTwo ? 2 : 1);
    }
    emit updateFinished();
}

void MailTreeModel::resetStatuses()
{
    setSubtree(rootItem(), 0);
}

bool MailTreeModel::hasChosenElement(const QModelIndex& index) const
{
    const TreeItem* item = itemOf(index);
    // The root's own status does not count. Looking two levels down is enough, because
    // updateStatus lifts the ancestors of a ticked row to 1 or 2.
    if (item != rootItem() && status(item) > 0)
        return true;
    for (int i = 0; i < item->childCount(); ++i) {
        const TreeItem* child = item->child(i);
        if (status(child) > 0)
            return true;
        for (int j = 0; j < child->childCount(); ++j)
            if (status(child->child(j)) > 0)
                return true;
    }
    return false;
}

QString MailTreeModel::chosenDataFolder()
{
    // The folder the restore reads selections from.
    return KSGUI::granularSelectionFolder();
}

QString MailTreeModel::getChosenDataPath() const
{
    // Until a first save succeeds the name is empty and the result is the bare folder.
    std::lock_guard<std::mutex> lock(mFileMutex);
    return chosenDataFolder() + mChosenDataFileName;
}

void MailTreeModel::collectChosenData()
{
    // With nothing ticked this still writes a file, holding an empty object.
    saveChosenData(QJsonDocument(collectDocument()));
}

void MailTreeModel::saveChosenData(QJsonDocument resultDoc)
{
    const QString name = QStringLiteral("granular-restore-%1-chosendata-").arg(mModuleName) +
                         QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss_zzz"));
    const QString folder = chosenDataFolder();
    QDir().mkpath(folder);
    QFile file(folder + name);
    // A file that cannot be written gives no path: a restore must never name a missing file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(resultDoc.toJson(QJsonDocument::Indented)) < 0) {
        Notifier::getInstance()->showWarning(
            QStringLiteral("Can`t collect chosen data"),
            QStringLiteral("Local resource for selected %1 data isn`t available: %2: %3")
                .arg(mModuleName, file.fileName(), file.errorString()),
            {});
        return;
    }
    file.close();
    {
        // This block must close before getChosenDataPath runs below: that method takes the same
        // non-recursive mutex and would deadlock.
        std::lock_guard<std::mutex> lock(mFileMutex);
        mChosenDataFileName = name;
    }
    emit collectDataFinished(getChosenDataPath());
}

void MailTreeModel::load(int recordId)
{
    const QVariant reply = KSRequestToServerEnum::getInstance()->exec(
        KSRequestToServerEnum::MSG_GET_ENTITIES_DESC_RECORD_ID, {recordId}, {});
    // A failed request was already reported by the server catalogue.
    if (!reply.isValid())
        return;
    readReply(reply.toString());
}

void MailTreeModel::readReply(const QString& reply)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
    // Broken JSON gives a null document, so this one test catches it together with a top-level
    // array. Returning before the reset leaves the present rows as they were.
    if (!doc.isObject()) {
        Notifier::getInstance()->showWarning(QStringLiteral("Can`t read the backup entities"),
                                             QStringLiteral("The description of record %1 is not a tree: %2")
                                                 .arg(mRecordId)
                                                 .arg(error.errorString()),
                                             {});
        return;
    }
    // placeRow adds and replaces nodes without row signals, so the whole reading has to stay
    // between the begin and end of the reset.
    beginResetModel();
    readDocument(doc.object());
    endResetModel();
}

TreeItem* MailTreeModel::placeRow(QStringList cells, TreeItem* parent)
{
    while (cells.size() < mCellCount)
        cells << QString();
    QList<QVariant> values;
    for (const QString& cell : cells)
        values << makeItem(cell, 0, 0, 0);
    auto* item = new TreeItem(values, parent);
    // Without a parent the old root and its subtree are destroyed, so further rows must hang on
    // the returned item and not on a root pointer fetched earlier.
    if (parent)
        parent->appendChild(item);
    else
        replaceRoot(item);
    return item;
}

QString MailTreeModel::jsonText(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

QJsonArray MailTreeModel::jsonArray(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

QJsonArray MailTreeModel::arrayOf(const QJsonValue& value)
{
    return value.isArray() ? value.toArray() : QJsonArray();
}

QString MailTreeModel::stringOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}
