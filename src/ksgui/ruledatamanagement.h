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

    using DBDataManagementAbstract::remove;
    using DBDataManagementAbstract::update;

    // values: the 41 rule values, then the module and the common-module extension value lists.
    int create(const QVariantList& values) override;
    bool update(const QString& key, const QVariantList& values) override;
    // Refused while the rule has live tasks; afterwards the rule's backups get deletion tasks
    // (removeBackups) or are left without an owner.
    void remove(const QString& key, bool removeBackups) override;
    void validateValues(const QVariantList& values) override;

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
