#pragma once
// Turns a backup module's parameter document into the form entries of the module-settings dialog.
#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class ModuleParametersParser : public QObject
{
    Q_OBJECT
public:
    enum ModuleParameterType {
        BOOL = 0,
        INT = 1,
        STRING = 2,
        ARRAY = 3,
        UINT = 4,
        INT_ARRAY = 5,
        TEXT = 6,
        TIME = 7,
        TIMESTAMP = 8
    };
    Q_ENUM(ModuleParameterType)

    explicit ModuleParametersParser(QObject* parent);

public slots:
    QVariantList parseModuleParams(QByteArray json);
    QString getWarning(QByteArray json);
};

// The steps of parseModuleParams. `row` is the running number of enabled entries, shared by every
// nesting level.
class ParsePrivate
{
public:
    static QVariantList parseObject(const QJsonObject& object, int& row, int parentRow,
                                    const QString& parentValue, bool parentEnabled);
    static QVariantMap makeEntry(const QString& name, ModuleParametersParser::ModuleParameterType type,
                                 int& row, const QString& hint, int parentRow, const QString& parentValue,
                                 bool enabled);
    static bool isEnabled(const QJsonObject& object);
    // The entry of a plain value: the common fields and the value as text.
    static QVariantMap valueEntry(const QString& name, ModuleParametersParser::ModuleParameterType type,
                                  const QJsonObject& object, int& row, const QString& parentValue,
                                  int parentRow, bool enabled);
    static QVariantMap parseBool(const QString& name, const QJsonObject& object, int& row,
                                 const QString& parentValue, int parentRow, bool enabled);
    static QVariantMap parseInteger(const QString& name, const QJsonObject& object, int& row,
                                    const QString& parentValue, int parentRow, bool enabled);
    static QVariantMap parseString(const QString& name, const QJsonObject& object, int& row,
                                   const QString& parentValue, int parentRow, bool enabled);
    static QVariantMap parseArray(const QString& name, const QJsonObject& object, int& row,
                                  const QString& parentValue, int parentRow, bool enabled);
};
