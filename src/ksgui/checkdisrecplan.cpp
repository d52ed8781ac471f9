#include "checkdisrecplan.h"

#include "cataloguelog.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

namespace KSGUI {

namespace {

const char* const sourceFile = "ksgui/checkdisrecplan";
const int runtimePosition = 2;

const QStringList& columns()
{
    static const QStringList list{
        QStringLiteral("client"),           QStringLiteral("autocheck"), QStringLiteral("autocheck_runtime"),
        QStringLiteral("autocheck_period"), QStringLiteral("notify"),    QStringLiteral("notify_cc")};
    return list;
}

const QHash<QString, ColumnReference>& references()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("notify"),
         ColumnReference(QStringLiteral("id"), QStringLiteral("groupname"), QStringLiteral("user_groups"),
                         getCheckDisRecPlanTableName())},
    };
    return map;
}

} // namespace

QString getCheckDisRecPlanTableName()
{
    return QStringLiteral("disaster_recovery_plan_clients_autocheck_settings");
}

unsigned getClientIdByCheckDisRecPlanId(int id)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE id=%3")
                        .arg(QStringLiteral("client"), getCheckDisRecPlanTableName())
                        .arg(id)) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(getCheckDisRecPlanTableName()),
                         query.lastError().text(), query.lastQuery());
    return query.value(0).toUInt();
}

CheckDisRecPlanManagement::CheckDisRecPlanManagement()
    : DBDataManagementAbstract(getCheckDisRecPlanTableName(), QStringLiteral("client"), columns(),
                               references())
{
}

int CheckDisRecPlanManagement::create(const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty() && values.first().toUInt() != 0, QString(),
                QStringLiteral("!values.isEmpty() && values.first().toUInt()"));
    if (autoCheckingDisRecPlanPresence(values))
        throwDBException(QObject::tr("Disaster recovery plan exists already"), QString(), QString());
    return DBDataManagementAbstract::create(values);
}

bool CheckDisRecPlanManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty() && !values.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    validateValues(values);
    // The client names the row.
    return updateAllBut({mParamsList.at(0)}, key, values);
}

void CheckDisRecPlanManagement::validateValues(const QVariantList& values)
{
    auto anyNumber = [](const QString&) { return false; };
    auto ccMayBeEmpty = [](const QString& column) {
        return column.contains(QLatin1String("_cc"), Qt::CaseInsensitive);
    };
    if (values.size() != mParamsList.size())
        throw Assert(assertText(QString(), QStringLiteral("values.size() == mParamsList.size()"), sourceFile,
                                __LINE__));
    // Column by column: the ones before the run time, the run time, the ones after it.
    checkColumnValues(values.mid(0, runtimePosition), mParamsList.mid(0, runtimePosition), anyNumber,
                      ccMayBeEmpty, sourceFile);
    if (!values.at(runtimePosition).toTime().isValid())
        throw Assert(assertText(QString(), mParamsList.at(runtimePosition), sourceFile, __LINE__));
    checkColumnValues(values.mid(runtimePosition + 1), mParamsList.mid(runtimePosition + 1), anyNumber,
                      ccMayBeEmpty, sourceFile);
}

bool CheckDisRecPlanManagement::autoCheckingDisRecPlanPresence(const QVariantList& values)
{
    const bool exists = !select(values, 1).isEmpty();
    if (exists)
        qCDebug(lcCatalogue) << "such plan exists";
    return exists;
}

} // namespace KSGUI
