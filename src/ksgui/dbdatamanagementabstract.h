#pragma once
// The base of the per-table management classes: create, update, select, get and remove of one
// catalogue table whose rows the pages exchange as positional value lists.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <QPair>

namespace KSGUI {

class SecretParameters;

// A column that holds a key of another table, shown to the pages by the referenced row's
// display column.
class ColumnReference
{
public:
    ColumnReference() = default;
    ColumnReference(const QString& refKeyColumn, const QString& refDisplayColumn, const QString& refTable,
                    const QString& ownerTable);

    QString refKeyColumn;
    QString refDisplayColumn;
    QString refTable;
    QString ownerTable;
};

bool checkArgumentsCount(const QVariantList& values, int size);
// Refuses a write that would change `columns` of an existing row of `table`, which it never
// writes: KSGUI::Critical naming them.
[[noreturn]] void refuseChangedColumns(const QStringList& columns, const QString& table);
// What stands in a log line or a message for a secret value.
QString secretMask();

// The four writes of a table class that defines all of them over the base's, written in its
// class as `KSGUI_TABLE_WRITES;`. The using lines keep the base's numeric-key overloads, which the
// overrides would hide, callable.
#define KSGUI_TABLE_WRITES                                                                                   \
    using DBDataManagementAbstract::remove;                                                                  \
    using DBDataManagementAbstract::update;                                                                  \
    int create(const QVariantList& values) override;                                                         \
    bool update(const QString& key, const QVariantList& values) override;                                    \
    void remove(const QString& key, bool flag) override;                                                     \
    void validateValues(const QVariantList& values) override

class DBDataManagementAbstract
{
public:
    DBDataManagementAbstract(const QString& tableName, const QString& keyColumn, const QStringList& columns,
                             const QHash<QString, KSGUI::ColumnReference>& references);
    virtual ~DBDataManagementAbstract();

    virtual int create(const QVariantList& values);
    virtual bool update(const QString& key, const QVariantList& values);
    virtual QVariantList select(const QVariantList& values, int size);
    virtual QVariantList get(const QString& key);
    virtual void remove(const QString& key, bool flag);
    virtual QString columnExpression(const QString& column);
    virtual QString valueExpression(const QString& column, const QVariant& value);
    virtual void validateValues(const QVariantList& values) = 0;

    bool update(unsigned long key, const QVariantList& values);

    // Refuses (KSGUI::Critical naming the column, before anything is written) a null that the
    // row's own read could not show back: get() checks what it reads with validateValues, and a
    // NULL reads as an empty value of the column's type. Applies to a list laid out as the read's.
    void refuseNullsTheReadRefuses(const QVariantList& values);
    QVariantList get(int key);
    void remove(unsigned long key, bool flag);

protected:
    // An update that writes only some columns refuses a value of `kept` that differs from the
    // stored one (KSGUI::Critical naming them; nothing written): it would be reported as saved and
    // silently dropped. Runs inside the update's transaction, which this thread must hold: the row
    // stays locked until the write ends. A key that names no row passes; the update then changes
    // nothing.
    void refuseChangesTo(const QStringList& kept, const QString& key, const QVariantList& values);
    // Writes every column but `kept` in one transaction (the caller's when this thread holds one),
    // after refuseChangesTo(kept, ...).
    bool updateAllBut(const QStringList& kept, const QString& key, const QVariantList& values);
    // Inserts (answering the new key) or updates a row whose column/expression `pairs` name the
    // secrets of `secrets` by their placeholders: the secrets travel as parameters, never as text.
    int insertWithSecrets(const QVector<QPair<QString, QString>>& pairs, const SecretParameters& secrets);
    void updateWithSecrets(const QString& key, const QVector<QPair<QString, QString>>& pairs,
                           const SecretParameters& secrets);

    QString mTableName;
    QString mKeyColumn;
    QStringList mParamsList;
    QHash<QString, KSGUI::ColumnReference> mReferences;
    // Columns whose values never reach a log line (keys, passwords).
    QStringList mSecretColumns;
    // Columns that get reads as secretMask() where they hold a value, and as they are where
    // empty, for a session that is not to see them: the value never leaves the catalogue.
    QStringList mMaskedColumns;
    // For a masked column whose value a role may not read: what the read gives instead, without
    // the column (the catalogue refuses it to that role).
    QHash<QString, QString> mMaskExpressions;

private:
    bool isDateTimeColumn(const QString& column);
    QString columnType(const QString& column);
    // What the read gives for a NULL in `column`.
    QVariant readNull(const QString& column);
    QHash<QString, QString> mColumnTypes; // looked up once per object, on the first date-like text
    bool mColumnTypesRead = false;
};

} // namespace KSGUI
