#include "moduleparametersparser.h"

#include "shelllog.h"
#include "utils.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QStringList>

namespace {

using Type = ModuleParametersParser::ModuleParameterType;
using ParseFunction = QVariantMap (*)(const QString&, const QJsonObject&, int&, const QString&, int, bool);

const QHash<QString, ParseFunction> parsers{
    {QStringLiteral("boolean"), &ParsePrivate::parseBool},
    {QStringLiteral("integer"), &ParsePrivate::parseInteger},
    {QStringLiteral("string"), &ParsePrivate::parseString},
    {QStringLiteral("array"), &ParsePrivate::parseArray},
};

const QString keyType = QStringLiteral("type");
const QString keyValue = QStringLiteral("value");
const QString keyHint = QStringLiteral("hint");
const QString keyEnabled = QStringLiteral("enabled");

QJsonObject topLevelObject(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

ModuleParametersParser::ModuleParametersParser(QObject* parent) : QObject(parent) {}

QVariantList ModuleParametersParser::parseModuleParams(QByteArray json)
{
    int row = 0;
    return ParsePrivate::parseObject(topLevelObject(json), row, -1, QString(), true);
}

QString ModuleParametersParser::getWarning(QByteArray json)
{
    return topLevelObject(json).value(QStringLiteral("warning")).toString();
}

QVariantList ParsePrivate::parseObject(const QJsonObject& object, int& row, int parentRow,
                                       const QString& parentValue, bool parentEnabled)
{
    const bool enabled = parentEnabled && isEnabled(object);
    QVariantList entries;
    // QJsonObject keeps its keys sorted, so parameters come in ascending order of their names.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("version") || it.key() == keyEnabled)
            continue;
        const QJsonObject parameter = it.value().toObject();
        const ParseFunction parse = parsers.value(parameter.value(keyType).toString(), nullptr);
        if (parse)
            entries << parse(it.key(), parameter, row, parentValue, parentRow, enabled);
    }
    return entries;
}

QVariantMap ParsePrivate::makeEntry(const QString& name, ModuleParametersParser::ModuleParameterType type,
                                    int& row, const QString& hint, int parentRow, const QString& parentValue,
                                    bool enabled)
{
    return QVariantMap{
        {QStringLiteral("param"), name},
        {QStringLiteral("type"), static_cast<int>(type)},
        {QStringLiteral("row"), enabled ? row++ : -1},
        {QStringLiteral("hint"), hint},
        {QStringLiteral("parent_row"), parentRow},
        {QStringLiteral("parent_value"), parentValue},
        {QStringLiteral("enabled"), enabled},
    };
}

bool ParsePrivate::isEnabled(const QJsonObject& object)
{
    if (!object.contains(keyEnabled))
        return true;
    const QJsonObject enabled = object.value(keyEnabled).toObject();
    if (enabled.value(keyType).toString() != QLatin1String("boolean"))
        return true;
    return enabled.value(keyValue).toString() == QLatin1String("true");
}

QVariantMap ParsePrivate::valueEntry(const QString& name, Type type, const QJsonObject& object, int& row,
                                     const QString& parentValue, int parentRow, bool enabled)
{
    QVariantMap entry =
        makeEntry(name, type, row, object.value(keyHint).toString(), parentRow, parentValue, enabled);
    entry.insert(keyValue, object.value(keyValue).toString());
    return entry;
}

QVariantMap ParsePrivate::parseBool(const QString& name, const QJsonObject& object, int& row,
                                    const QString& parentValue, int parentRow, bool enabled)
{
    return valueEntry(name, Type::BOOL, object, row, parentValue, parentRow, enabled);
}

QVariantMap ParsePrivate::parseInteger(const QString& name, const QJsonObject& object, int& row,
                                       const QString& parentValue, int parentRow, bool enabled)
{
    QVariantMap entry = valueEntry(name, Type::INT, object, row, parentValue, parentRow, enabled);
    for (const QString& limit : {QStringLiteral("min"), QStringLiteral("max")}) {
        if (object.contains(limit))
            entry.insert(limit, object.value(limit).toString());
    }
    return entry;
}

QVariantMap ParsePrivate::parseString(const QString& name, const QJsonObject& object, int& row,
                                      const QString& parentValue, int parentRow, bool enabled)
{
    return valueEntry(name, Type::STRING, object, row, parentValue, parentRow, enabled);
}

QVariantMap ParsePrivate::parseArray(const QString& name, const QJsonObject& object, int& row,
                                     const QString& parentValue, int parentRow, bool enabled)
{
    const int ownRow = row;
    QVariantMap entry =
        makeEntry(name, Type::ARRAY, row, object.value(keyHint).toString(), parentRow, parentValue, enabled);

    QString value = object.value(keyValue).toString();
    QStringList values;
    for (const QJsonValue& allowed : object.value(QStringLiteral("values")).toArray())
        values << allowed.toString();
    if (values.isEmpty()) {
        qCCritical(lcShell).noquote() << QStringLiteral("Values weren't provided for '%1'").arg(name);
        value = QLatin1String("");
    } else if (!values.contains(value)) {
        value = values.first();
    }
    entry.insert(keyValue, value);

    QVariantList children;
    QStringList disabledValues;
    // A value listed twice has one sub-form: parsing it again for every repeat would multiply
    // the work at every level of nesting.
    QSet<QString> visited;
    for (const QString& allowed : values) {
        if (!object.contains(allowed) || visited.contains(allowed))
            continue;
        visited.insert(allowed);
        const QJsonValue subForm = object.value(allowed);
        if (!subForm.isObject()) {
            qCCritical(lcShell).noquote()
                << QStringLiteral("Json object required for array value: '%1'").arg(allowed);
            continue;
        }
        const QJsonObject subObject = subForm.toObject();
        children << QVariantMap{
            {QStringLiteral("parent_value"), allowed},
            {QStringLiteral("objects"), parseObject(subObject, row, ownRow, allowed, enabled)}};
        if (!isEnabled(subObject))
            disabledValues << allowed;
    }
    for (const QString& disabled : disabledValues)
        values.removeAll(disabled);
    entry.insert(QStringLiteral("children_list"), children);
    entry.insert(QStringLiteral("model_string"), values.join(Utils::getInstance()->getBackupParsSeparator()));
    return entry;
}
