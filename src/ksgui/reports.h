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
    using DBDataManagementAbstract::remove;
    using DBDataManagementAbstract::update;

    // values: the 14 column values, then the list of client ids. One transaction.
    int create(const QVariantList& values) override;
    // The 14 values, then the report's client ids.
    QVariantList get(const QString& key) override;
    // Writes the row, then deletes the clients no longer listed and adds the new ones, in one
    // transaction; clients kept are not touched.
    bool update(const QString& key, const QVariantList& values) override;
    // The report with its client rows, in one transaction.
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;

    static constexpr int valueCount = 14;
};

QString getReportsTableName();       // "reports"
QString getReportObjectsTableName(); // "report_objects"

} // namespace KSGUI
