#pragma once
// Clients' requests for a new rule and for the deletion of a rule: the request as the rule
// editor reads it, and its approval or refusal with the audit line.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace KSGUI {

// The 12 texts of a request to add a rule, in the order the rule editor reads them.
QStringList getClientRuleToAdd(const QString& requestId);
// values: the new rule's id (0: declined), then host name, hardware id, rule name, module,
// resource and the request's creation time for the audit line.
void manageRuleAddingClientRequest(const QString& requestId, const QVariantList& values);
// values: true to approve, then the six texts of the audit line. Approval deletes the rule and
// queues the deletion of its backups; a refused deletion keeps the request.
void manageRuleRemovingClientRequest(const QString& ruleId, const QVariantList& values);

} // namespace KSGUI
