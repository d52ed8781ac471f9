#pragma once
// The remote installations that backups are exported to ("Export") or imported from ("Import"),
// each named by the FQDN and hardware id of its server.
#include "dbdatamanagementabstract.h"

#include <QVariantMap>

namespace KSGUI {

class EISystemManagement : public DBDataManagementAbstract
{
public:
    EISystemManagement();

    // Refuses a second system with the same FQDN, whatever its type.
    int create(const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;
};

QString getEISystemTableName(); // "export_import_system_list"
// {"ids", "data"}: key and FQDN of the export systems (type 1), and of the import systems (type 2).
QVariantMap getExportFQDNNameList();
QVariantMap getImportFQDNNameList();

} // namespace KSGUI
