#pragma once
// A remote replication rule: a resource of one client backed up on a schedule and unpacked on
// another client, its row of remote_replication written with its module, common-module and
// apply-replica rows.
#include "extendedrulemanagement.h"

namespace KSGUI {

class RemoteReplicsDataManagement : public ExtendedRuleManagement
{
public:
    RemoteReplicsDataManagement();

    // create: the 20 rule values, the module extension values, the restore parameter names and
    // values, and the common-module extension values. Everything in one transaction.
    // update: the restore parameters in values are not used: they are written once, at creation.
    // remove: refused while a replication task of the rule is live.
    KSGUI_TABLE_WRITES;

    static constexpr int columnCount = 20;
    static constexpr int valueCount = 24;
};

QString getRemoteReplicsTableName();

} // namespace KSGUI
