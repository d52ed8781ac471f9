/*
 * Reads a mail record into user, folder and letter rows and writes the chosen ones back as JSON. A
 * mailbox gets no row: readEntity keeps its attributes in column 3 of the user row, and collect
 * rebuilds the mailbox from there. Letters come as a flat list and are grouped into folders by
 * path; collect flattens them again.
 */
#include "workmailtreemodel.h"

#include <QMap>

WorkmailTreeModel::WorkmailTreeModel(int recordId, QObject* parent)
    : MailTreeModel(QStringLiteral("workmail"), recordId, 1, 4, parent)
{
    // Called here and not in the base constructor, where the overrides of this class are not yet
    // in force.
    loadRecord();
}

void WorkmailTreeModel::readEntity(const QJsonObject& entity, TreeItem* parent)
{
    const QString type = stringOf(entity, QStringLiteral("entity_type"));
    const QJsonArray attributes = arrayOf(entity.value(QStringLiteral("attributes")));
    const QJsonArray subentities = arrayOf(entity.value(QStringLiteral("subentities")));
    if (type == QLatin1String("domain")) {
        placeRow({QString(), type, jsonText(attributes)}, parent);
        // Users go under the root item, whichever parent the domain was given.
        for (const QJsonValue& sub : subentities)
            readEntity(sub.toObject(), rootItem());
    } else if (type == QLatin1String("user")) {
        QString name;
        for (const QJsonValue& attribute : attributes)
            if (attribute.toObject().contains(QStringLiteral("name"))) {
                name = stringOf(attribute.toObject(), QStringLiteral("name"));
                break;
            }
        // A user without a name is left out together with its mailboxes.
        if (name.isEmpty())
            return;
        // There is one row per mailbox: a user with two mailboxes appears twice under the same
        // name, and a user with none does not appear.
        for (const QJsonValue& sub : subentities) {
            const QJsonObject mailbox = sub.toObject();
            if (stringOf(mailbox, QStringLiteral("entity_type")) != QLatin1String("mailbox"))
                continue;
            TreeItem* row = placeRow({name, type, jsonText(attributes),
                                      jsonText(arrayOf(mailbox.value(QStringLiteral("attributes"))))},
                                     parent);
            readEntity(mailbox, row);
        }
    } else if (type == QLatin1String("mailbox")) {
        // Letters x in A, y in B and z in A give folder A with x and z, then folder B with y.
        QMap<QString, QStringList> byPath; // ordered by path, case-sensitive
        for (const QJsonValue& sub : subentities) {
            const QJsonObject letter = sub.toObject();
            if (stringOf(letter, QStringLiteral("entity_type")) != QLatin1String("letter"))
                continue;
            QString path;
            QString name;
            for (const QJsonValue& element : arrayOf(letter.value(QStringLiteral("attributes")))) {
                const QJsonObject attribute = element.toObject();
                const QJsonValue p = attribute.value(QStringLiteral("path"));
                const QJsonValue n = attribute.value(QStringLiteral("name"));
                // An element that holds both values counts only as a path, and a later element
                // overwrites an earlier one.
                if (!p.isUndefined() && !p.isNull())
                    path = p.toString();
                else if (!n.isUndefined() && !n.isNull())
                    name = n.toString();
            }
            // A value that is not a string has become an empty text by now, so it drops the letter
            // too.
            if (!path.isEmpty() && !name.isEmpty())
                byPath[path] << name;
        }
        for (auto it = byPath.constBegin(); it != byPath.constEnd(); ++it) {
            TreeItem* folder = placeRow({it.key(), QStringLiteral("folder")}, parent);
            for (const QString& name : it.value())
                placeRow({name, QStringLiteral("letter")}, folder);
        }
    }
}

QJsonObject WorkmailTreeModel::collect(const TreeItem* item) const
{
    if (status(item) == 0)
        return {};
    const QString type = text(item, 1);
    // A folder is no entity in the output; it yields only the path attribute that the user branch
    // puts into each letter.
    if (type == QLatin1String("folder"))
        return QJsonObject{{QStringLiteral("path"), text(item, 0)}};
    QJsonObject out;
    if (type == QLatin1String("domain") || type == QLatin1String("user")) {
        out.insert(QStringLiteral("entity_type"), type);
        out.insert(QStringLiteral("attributes"), jsonArray(text(item, 2)));
    }
    if (type == QLatin1String("user")) {
        QJsonArray letters;
        for (int i = 0; i < item->childCount(); ++i) {
            const TreeItem* folder = item->child(i);
            // An unchosen folder gives an empty object, so its letters are passed over whatever
            // their own status is.
            const QJsonObject path = collect(folder);
            if (path.isEmpty())
                continue;
            for (int j = 0; j < folder->childCount(); ++j)
                if (status(folder->child(j)) != 0)
                    letters.append(QJsonObject{{QStringLiteral("entity_type"), QStringLiteral("letter")},
                                               {QStringLiteral("attributes"),
                                                QJsonArray{path, QJsonObject{{QStringLiteral("name"),
                                                                              text(folder->child(j), 0)}}}}});
        }
        // A chosen user without chosen letters still gets its mailbox, with an empty list.
        out.insert(QStringLiteral("subentities"),
                   QJsonArray{QJsonObject{{QStringLiteral("entity_type"), QStringLiteral("mailbox")},
                                          {QStringLiteral("attributes"), jsonArray(text(item, 3))},
                                          {QStringLiteral("subentities"), letters}}});
        return out;
    }
    out.insert(QStringLiteral("subentities"), collectChildren(item));
    return out;
}
