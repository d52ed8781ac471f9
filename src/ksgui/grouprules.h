#pragma once
// Group rules: one schedule rule per client of a client group, all carrying one name, created,
// changed, deleted and run as one thing. Any member's id stands for the group rule.
#include <QString>
#include <QVariantList>

#include <functional>

namespace KSGUI {

// Asks the server to run one rule now; false when the server refused. The catalogue layer lies
// below the server channel, so the caller passes it in.
using RunRuleRequest = std::function<bool(uint ruleId)>;

// values: the 43 values of a rule; position 1 is replaced by each member's client. One member per
// client of the group but client 1, each with its extension rows, in one transaction. Returns 1.
int addGroupRule(int groupId, const QVariantList& values);
// Rewrites every member with the values, each keeping its own client, in one transaction. The
// client at position 1 must be that of rule `id`: another one is refused, nothing written.
bool updateGroupRule(uint id, const QVariantList& values);
// Refused while any member has a live task; afterwards the members' backups get deletion tasks
// (removeBackups) or are left without an owner.
bool deleteGroupRule(uint id, bool removeBackups);
// Asks the server to run every member in catalogue order; the members the server refused are
// named in a KSGUI::Warning once all members were asked.
bool executeGroupRule(uint id, const RunRuleRequest& runRule);

} // namespace KSGUI
