/*
 * Turns the JSON entities of a mail record into rows and the chosen rows back into JSON.
 * readEntity descends the entities and keeps the type in column 2 and raw JSON in columns 3 and 4.
 * collect reads these columns by position, so a change to a row's layout in one must be matched in
 * the other.
 */
#include "ruposttreemodel.h"

#include <QMap>

namespace {

// The string values of the wanted attributes; empty unless every one of them is found.
QMap<QString, QString> lookUp(const QJsonArray& attributes, const QStringList& names)
{
    // The names may be spread over several elements. If name and group_name are wanted and only
    // name is present, the map ends with 1 of 2 entries and the result is empty, so the user row
    // shows "no data" in both columns.
    QMap<QString, QString> found;
    for (const QJsonValue& element : attributes) {
        const QJsonObject object = element.toObject();
        for (const QString& name : names)
            if (object.contains(name))
                found.insert(name, object.value(name).isString() ? object.value(name).toString() : QString());
        if (found.size() == names.size())
            return found;
    }
    return {};
}

const QString noData = QStringLiteral("no data");

} // namespace

RupostTreeModel::RupostTreeModel(int recordId, QObject* parent)
    : MailTreeModel(QStringLiteral("rupost"), recordId, 2, 5, parent)
{
    // Called here because the overrides of this class are not yet in force while the base
    // constructor runs.
    loadRecord();
}

void RupostTreeModel::readEntity(const QJsonObject& entity, TreeItem* parent)
{
    const QString type = stringOf(entity, QStringLiteral("entity_type"));
    const QJsonArray attributes = arrayOf(entity.value(QStringLiteral("attributes")));
    const QJsonArray subentities = arrayOf(entity.value(QStringLiteral("subentities")));
    TreeItem* readUnder = nullptr;
    if (type == QLatin1String("rupost")) {
        placeRow({QString(), QString(), type}, parent);
        // The children go under the root item, whatever parent was passed in.
        readUnder = rootItem();
    } else if (type == QLatin1String("user")) {
        const auto found = lookUp(attributes, {QStringLiteral("name"), QStringLiteral("group_name")});
        readUnder = placeRow({found.value(QStringLiteral("name"), noData),
                              found.value(QStringLiteral("group_name"), noData), type, jsonText(attributes)},
                             parent);
    } else if (type == QLatin1String("sogo")) {
        placeRow({QStringLiteral("Sogo"), QString(), type}, parent);
    } else if (type == QLatin1String("storage")) {
        QString systemFile;
        for (const QJsonValue& sub : subentities)
            if (stringOf(sub.toObject(), QStringLiteral("entity_type")) == QLatin1String("system_file")) {
                // Only the first system_file is kept, wrapped in an array so that collect can
                // parse it back. It gets no row, since readEntity has no branch for its type.
                systemFile = jsonText(QJsonArray{sub});
                break;
            }
        const auto found = lookUp(attributes, {QStringLiteral("name")});
        readUnder = placeRow(
            {found.value(QStringLiteral("name"), noData), QString(), type, jsonText(attributes), systemFile},
            parent);
    } else if (type == QLatin1String("folder")) {
        const auto found = lookUp(attributes, {QStringLiteral("name")});
        readUnder = placeRow({found.value(QStringLiteral("name"), noData), QString(), type,
                              jsonText(attributes), jsonText(subentities)},
                             parent);
    }
    // Sogo and unknown types stop here, so their subentities are not read.
    if (!readUnder)
        return;
    for (const QJsonValue& sub : subentities)
        readEntity(sub.toObject(), readUnder);
}

QJsonObject RupostTreeModel::collect(const TreeItem* item) const
{
    if (status(item) == 0)
        return {};
    const QString type = text(item, 2);
    QJsonObject out{{QStringLiteral("entity_type"), type}};
    if (type == QLatin1String("sogo"))
        return out;
    if (type == QLatin1String("user"))
        out.insert(QStringLiteral("attributes"), jsonArray(text(item, 3)));
    else if (type == QLatin1String("storage") || type == QLatin1String("folder"))
        out.insert(QStringLiteral("attributes"),
                   QJsonArray{QJsonObject{{QStringLiteral("name"), text(item, 0)}}});
    if (type == QLatin1String("folder")) {
        // Goes back whole from column 4, so the status of rows below a folder does not change what
        // is written.
        out.insert(QStringLiteral("subentities"), jsonArray(text(item, 4)));
        return out;
    }
    if (type == QLatin1String("rupost") || type == QLatin1String("user") ||
        type == QLatin1String("storage")) {
        QJsonArray subentities = collectChildren(item);
        // The stored system file has no row to collect, so it is added after the collected
        // children.
        if (type == QLatin1String("storage")) {
            const QJsonArray systemFile = jsonArray(text(item, 4));
            if (!systemFile.isEmpty())
                subentities.append(systemFile.first());
        }
        out.insert(QStringLiteral("subentities"), subentities);
    }
    return out;
}
