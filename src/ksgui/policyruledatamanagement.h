#pragma once
// A policy rule: one resource of one client backed up by a policy, its row of strategy_rules
// written, read and changed together with its module and common-module extension rows.
#include "extendedrulemanagement.h"

#include <QList>
#include <QString>

namespace KSGUI {

class PolicyRuleDataManagement : public ExtendedRuleManagement
{
public:
    PolicyRuleDataManagement();

    // create: the eight rule values, then the module and the common-module extension value
    // lists; refuses a second rule of the policy for the same client, module and resource.
    // update: the three writes in one transaction; when one of them reports false nothing is
    // committed.
    // remove: deletes the row; with removeBackups its backups, found before the row goes, get
    // deletion tasks.
    KSGUI_TABLE_WRITES;

    static constexpr int columnCount = 8;
};

QString getPolicyRuleTableName();
// The backup records of a policy rule (same policy, module, resource and client hardware id); the
// rule row must still exist. Empty when the look-up fails.
QList<int> getRecordIdsByPolicyRule(int policyRuleId);

} // namespace KSGUI
