#pragma once
// Scheduled reports: one row of reports (name, owner, cron-like schedule, validity period,
// notified group) and one row of report_objects per client of the report.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class ReportsDataManagement : public DBDataManagementAbstract
{
public:
    ReportsDataManagement();

    using DBDataManagementAbstract::get;

    // create: the 14 column values, then the list of client ids. One transaction.
    // update: writes the row, then deletes the clients no longer listed and adds the new ones, in
    // one transaction; clients kept are not touched.
    // remove: the report with its client rows, in one transaction.
    KSGUI_TABLE_WRITES;
    // The 14 values, then the report's client ids.
    QVariantList get(const QString& key) override;

    static constexpr int valueCount = 14;
};

QString getReportsTableName();       // "reports"
QString getReportObjectsTableName(); // "report_objects"

} // namespace KSGUI
