/*
 * Turns a Mailion backup description into rows, and the ticked rows back into an entity document.
 * readEntity recurses through subentities and cuts each accepted entity into seven cells: the
 * first four are shown, the last three carry file path, entity type and leftover attributes.
 * collect reads those cells back by number, so both methods must agree on the cell order.
 */
#include "mailiontreemodel.h"

#include <QCoreApplication>

MailionTreeModel::MailionTreeModel(int recordId, QObject* parent)
    : MailTreeModel(QStringLiteral("mailion"), recordId, 4, 7, parent)
{
    // Has to run here: in the base constructor a virtual call would not yet reach this class's
    // readDocument and readEntity.
    loadRecord();
}

void MailionTreeModel::readDocument(const QJsonObject& entity)
{
    readEntity(entity, rootItem());
}

void MailionTreeModel::readEntity(const QJsonObject& entity, TreeItem* parent)
{
    // Only the text "true" marks a restorable entity.
    const QJsonValue restorable = entity.value(QStringLiteral("is_granular_restorable"));
    if (!restorable.isString() || restorable.toString() != QLatin1String("true"))
        return;
    const QString type = stringOf(entity, QStringLiteral("entity_type"));
    const QString file = stringOf(entity, QStringLiteral("associated_file_path"));
    const QJsonArray attributes = arrayOf(entity.value(QStringLiteral("attributes")));
    QStringList names;
    if (type == QLatin1String("tenant")) {
        // A tenant becomes the root and the old root is destroyed with it, so the subentities go
        // under the returned node and `parent` is not touched again.
        TreeItem* root =
            placeRow({QString(), QString(), QString(), QString(), file, type, jsonText(attributes)}, nullptr);
        for (const QJsonValue& sub : arrayOf(entity.value(QStringLiteral("subentities"))))
            readEntity(sub.toObject(), root);
        return;
    }
    if (type == QLatin1String("user"))
        names = QStringList{QStringLiteral("emails")};
    else if (type == QLatin1String("folder"))
        names = QStringList{QStringLiteral("path")};
    else if (type == QLatin1String("message"))
        names =
            QStringList{QString(), QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("subject")};
    else
        return;
    // Attributes shown in cells are taken out of this copy, so a message with from, to, subject
    // and date keeps just date in cell 6.
    QJsonArray rest = attributes;
    QStringList cells;
    for (const QString& name : names) {
        if (name.isEmpty()) {
            cells << QCoreApplication::translate("MailionTreeModel", "Letter");
            continue;
        }
        QString value;
        for (int i = 0; i < rest.size(); ++i) {
            const QJsonObject attribute = rest.at(i).toObject();
            if (attribute.value(QStringLiteral("attribute_name")).toString() != name)
                continue;
            const QJsonArray values = arrayOf(attribute.value(QStringLiteral("values")));
            value = values.isEmpty() ? QString() : values.first().toVariant().toString();
            rest.removeAt(i);
            break;
        }
        cells << value;
    }
    // A user has one text, so three blanks follow and file, type and JSON still land in cells 4, 5
    // and 6.
    while (cells.size() < 4)
        cells << QString();
    cells << file << type << jsonText(rest);
    TreeItem* row = placeRow(cells, parent);
    for (const QJsonValue& sub : arrayOf(entity.value(QStringLiteral("subentities"))))
        readEntity(sub.toObject(), row);
}

QJsonObject MailionTreeModel::collect(const TreeItem* item) const
{
    // Status 1 passes too, which keeps the ancestors of a ticked row; the empty object makes
    // collectChildren skip the row.
    if (status(item) == 0)
        return {};
    const QString type = text(item, 5);
    // Starts from the leftovers and appends the shown values again, undoing the split made in
    // readEntity. A tenant needs no branch below, as its cell 6 holds its full list.
    QJsonArray attributes = jsonArray(text(item, 6));
    auto shown = [&attributes](const QString& name, const QString& value) {
        attributes.append(QJsonObject{{QStringLiteral("attribute_name"), name},
                                      {QStringLiteral("values"), QJsonArray{value}}});
    };
    if (type == QLatin1String("user"))
        shown(QStringLiteral("emails"), text(item, 0));
    else if (type == QLatin1String("folder"))
        shown(QStringLiteral("path"), text(item, 0));
    else if (type == QLatin1String("message")) {
        shown(QStringLiteral("from"), text(item, 1));
        shown(QStringLiteral("to"), text(item, 2));
        shown(QStringLiteral("subject"), text(item, 3));
    }
    const QJsonArray subentities = collectChildren(item);
    return QJsonObject{{QStringLiteral("entity_type"), type},
                       {QStringLiteral("associated_file_path"), text(item, 4)},
                       {QStringLiteral("is_granular_restorable"), true},
                       {QStringLiteral("attributes"), attributes},
                       {QStringLiteral("subentities"), subentities}};
}
