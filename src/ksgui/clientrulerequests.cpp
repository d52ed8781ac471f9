#include "clientrulerequests.h"

#include "actionlog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "ruledatamanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <mutex>

namespace KSGUI {

namespace {

const QString ruleLogTable = QStringLiteral("global_schedule_log");

uint checkedRequestId(const QString& key)
{
    return uint(checkedKey(key, 0, keyMax, QObject::tr("Request id")));
}

// Positions 1 to 6 of a resolution list.
struct RequestAudit
{
    explicit RequestAudit(const QVariantList& values)
        : host(values.value(1).toString()), hwid(values.value(2).toString()),
          name(values.value(3).toString()), module(values.value(4).toString()),
          resource(values.value(5).toString()), created(values.value(6).toString())
    {
    }

    void write(const QString& templateText, const QString& outcome) const
    {
        writeActionLog(ruleLogTable, templateText + QStringLiteral(" %6'"),
                       QStringLiteral("%1 { %2 }").arg(host, hwid),
                       {outcome, name, resource, module, created});
    }

    QString host, hwid, name, module, resource, created;
};

void deleteRequest(const QString& statement, const QString& extraMessage)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(statement))
        throwDBException(extraMessage, query.lastError().text(), QString());
}

} // namespace

QStringList getClientRuleToAdd(const QString& requestId)
{
    const uint id = checkedRequestId(requestId);
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral(
                "SELECT (SELECT hostname FROM clients WHERE client_id=new_rule_requests.client_id),(SELECT "
                "hwid "
                "FROM clients WHERE client_id=new_rule_requests.client_id),new_rule_requests.rule_name, "
                "new_rule_requests.resource_type,new_rule_requests.resource, "
                "new_rule_requests.backup_type,new_rule_requests.crypto_algorithm, "
                "new_rule_requests.desired_period,new_rule_requests.desired_backup_time, "
                "new_rule_requests.desired_start_period,new_rule_requests.desired_end_period, "
                "new_rule_requests.created FROM new_rule_requests WHERE id=%1")
                .arg(id)) ||
        query.size() < 1 || !query.first())
        throwDBException(QStringLiteral("SELECT from new_rule_requests"), query.lastError().text(),
                         query.lastQuery());
    QStringList values;
    for (int i = 0; i < 12; ++i) {
        const QVariant value = query.value(i);
        // The editor reads the desired time as "hh:mm:ss".
        values << (value.userType() == QMetaType::QTime ? value.toTime().toString(QStringLiteral("hh:mm:ss"))
                                                        : value.toString());
    }
    return values;
}

void manageRuleAddingClientRequest(const QString& requestId, const QVariantList& values)
{
    KSGUI_CHECK(!requestId.isEmpty() && values.size() == 7, QString(),
                QStringLiteral("request id and seven resolution values"));
    const uint id = checkedRequestId(requestId);
    const uint ruleId = uint(checkedKey(values.at(0), 0, keyMax, QObject::tr("The rule id")));
    const RequestAudit audit(values);

    // The request and its audit line go together.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    deleteRequest(QStringLiteral("DELETE FROM new_rule_requests WHERE id=%1").arg(id),
                  QStringLiteral("DELETE FROM new_rule_requests"));
    audit.write(
        QStringLiteral("'[KSM2] Request from client to add new rule in the global schedule was %1. Rule "
                       "name: %2. Resource: %3. Resource type: %4. Request was created at: %5. Rule was "
                       "added by user: "),
        ruleId != 0 ? QStringLiteral("approved. Rule id: ") + values.at(0).toString()
                    : QStringLiteral("declined"));
    query.commitOrThrow();
}

void manageRuleRemovingClientRequest(const QString& ruleId, const QVariantList& values)
{
    KSGUI_CHECK(!ruleId.isEmpty() && values.size() == 7, QString(),
                QStringLiteral("rule id and seven resolution values"));
    const uint id = checkedRuleId(ruleId);
    const bool approved = values.at(0).toBool();
    const RequestAudit audit(values);

    // The request, the rule and both audit lines in one transaction: a refused removal keeps
    // the request.
    {
        TransactionGuard transaction;
        CustomSqlQuery& query = transaction.query();
        deleteRequest(QStringLiteral("DELETE FROM delete_rule_requests WHERE rule_id=%1").arg(id),
                      QStringLiteral("DELETE FROM delete_rule_requests"));
        if (approved)
            RuleDataManagement().removeInTransaction(id);
        audit.write(
            QStringLiteral("'[KSM2] Request from client to delete rule from the global schedule was %1. "
                           "Rule name: %2. Resource: %3. Resource type: %4. Request was created at: %5. "
                           "Rule was deleted by user: "),
            approved ? QStringLiteral("approved") : QStringLiteral("declined"));
        query.commitOrThrow();
    }
    if (approved)
        RuleDataManagement::settleBackupsOfRemovedRule(id, true);
}

} // namespace KSGUI
