#pragma once
// A schedule rule: its row of global_schedule with the module and common-module extension rows,
// the audit lines of its creation and deletion, and the refusal to delete a rule with live tasks.
#include "extendedrulemanagement.h"

#include <QString>

namespace KSGUI {

class RuleDataManagement : public ExtendedRuleManagement
{
public:
    RuleDataManagement();

    // create: the 41 rule values, then the module and the common-module extension value lists.
    // remove: refused while the rule has live tasks; afterwards the rule's backups get deletion
    // tasks (its flag: removeBackups) or are left without an owner.
    KSGUI_TABLE_WRITES;

    // The deletion itself inside a transaction the caller holds: the live-task check, the audit
    // line and the row. Returns nothing; the backups are the caller's next step, after its commit.
    void removeInTransaction(uint ruleId);
    // What becomes of a deleted rule's backups; a failure names the rule as already deleted.
    static void settleBackupsOfRemovedRule(uint ruleId, bool removeBackups);

    static constexpr int columnCount = 41;
};

QString getRuleTableName();
// A rule id as a number; KSGUI::Critical for any other text.
uint checkedRuleId(const QString& key);

} // namespace KSGUI
