#include "sqlqueryresource.h"

#include "cataloguelog.h"
#include "exceptions.h"
#include "notifier.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace {

const QString errorMarker = QStringLiteral("Error");

// Table and column names of post come from QML: only plain catalogue names are placed in SQL.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return plain.match(name).hasMatch();
}

} // namespace

SqlQueryResource::SqlQueryResource(const QString& query, QObject* parent)
    : AbstractResource(parent), mQueryText(query)
{
    if (!update()) {
        qCDebug(lcCatalogue) << "SQL query of SqlQueryResource has failed. Trying repeat.";
        update();
    }
}

SqlQueryResource::~SqlQueryResource() = default;

bool SqlQueryResource::update()
{
    if (mQueryText.isEmpty())
        return true;
    QSqlDatabase db = KSGUI::getDataBase();
    if (!db.isValid() || !db.isOpen())
        return false;
    if (!mQuery)
        mQuery = std::make_unique<QSqlQuery>(db);
    else
        mQuery->finish();
    if (mQuery->exec(mQueryText))
        return true;
    qCDebug(lcCatalogue).noquote() << "[Error]" << mQueryText << mQuery->lastError().text();
    return false;
}

QVariant SqlQueryResource::get(const QVariant& var)
{
    if (var.type() == QVariant::String)
        return valueOf(var.toString());
    QStringList list;
    for (const QVariant& element : var.toList())
        list << element.toString();
    switch (list.size()) {
    case 0:
        return QStringLiteral("Error: empty list");
    case 1:
        return columnValues(list.at(0));
    case 2:
        return rowOf(list.at(0), list.at(1));
    case 3:
        return valueWhere(list.at(0), list.at(1), list.at(2));
    default:
        // A caller's mistake; answered without ending the program.
        qCWarning(lcCatalogue) << "SqlQueryResource::get:"
                               << "!\"Unknown type\"" << list;
        return QVariant();
    }
}

QVariant SqlQueryResource::valueOf(const QString& column)
{
    if (!mQuery || !mQuery->first())
        return errorMarker;
    const int index = mQuery->record().indexOf(column);
    if (index < 0)
        return errorMarker;
    return mQuery->value(index);
}

QStringList SqlQueryResource::columnValues(const QString& column)
{
    if (!mQuery)
        return {errorMarker};
    QStringList values;
    const int index = mQuery->record().indexOf(column);
    for (bool row = mQuery->first(); row; row = mQuery->next())
        values << (index < 0 ? errorMarker : mQuery->value(index).toString());
    return values;
}

int SqlQueryResource::rowOf(const QString& column, const QString& value)
{
    if (!mQuery)
        return -1;
    const int index = mQuery->record().indexOf(column);
    if (index < 0)
        return -1;
    int row = 0;
    for (bool ok = mQuery->first(); ok; ok = mQuery->next(), ++row) {
        if (mQuery->value(index) == QVariant(value))
            return row;
    }
    return -1;
}

QVariant SqlQueryResource::valueWhere(const QString& column, const QString& value,
                                      const QString& resultColumn)
{
    if (rowOf(column, value) < 0)
        return errorMarker;
    return mQuery->value(mQuery->record().indexOf(resultColumn));
}

QVariant SqlQueryResource::post(const QVariant& var)
{
    const QStringList list = var.toStringList();
    try {
        if (list.size() != 5)
            throw KSGUI::Assert(QStringLiteral("list.size() == 5"));
        const QString& table = list.at(0);
        const QString& column = list.at(1);
        const QString& keyColumn = list.at(3);
        if (!isPlainName(table) || !isPlainName(column) || !isPlainName(keyColumn))
            throw KSGUI::Critical(
                QStringLiteral("Not a catalogue name: %1, %2, %3").arg(table, column, keyColumn));
        KSGUI::simpleUpdate(table, {{column, KSGUI::sqlValueOrNull(var.toList().value(2))}}, keyColumn,
                            list.at(4));
    } catch (const std::exception& e) {
        Notifier::getInstance()->showError(QStringLiteral("SqlQueryResource::post"),
                                           QString::fromUtf8(e.what()), QVariantList());
    }
    return QVariant();
}

void SqlQueryResource::print()
{
    if (!mQuery) {
        qCDebug(lcCatalogue) << "Error printing";
        return;
    }
    const int columns = mQuery->record().count();
    qCDebug(lcCatalogue).noquote() << "######## Print:" << mQueryText << "column:" << columns;
    for (bool row = mQuery->first(); row; row = mQuery->next()) {
        for (int i = 0; i < columns; ++i)
            qCDebug(lcCatalogue) << i << mQuery->value(i);
    }
}
