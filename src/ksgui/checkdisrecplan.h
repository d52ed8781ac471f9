#pragma once
// The clients' automatic-check settings of their disaster-recovery plans
// (disaster_recovery_plan_clients_autocheck_settings), one row per client and keyed by it:
// values in the order client, autocheck, autocheck_runtime, autocheck_period, notify (a user
// group's name), notify_cc.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

QString getCheckDisRecPlanTableName(); // "disaster_recovery_plan_clients_autocheck_settings"
// The client of the settings row `id`; KSGUI::DBException when there is none.
unsigned getClientIdByCheckDisRecPlanId(int id);

class CheckDisRecPlanManagement : public DBDataManagementAbstract
{
public:
    CheckDisRecPlanManagement();

    using DBDataManagementAbstract::update;
    // Refuses a second row for one client.
    int create(const QVariantList& values) override;
    // Writes every column but the client of the client's row; another client is refused.
    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;

    bool autoCheckingDisRecPlanPresence(const QVariantList& values);
};

} // namespace KSGUI
