#pragma once
// Import rules: how backups arriving from a source system are taken in (the local client they
// belong to, the pool that receives them, how long they are stored).
#include "dbdatamanagementabstract.h"

#include <QVariantMap>

namespace KSGUI {

class ImportRulesManagement : public DBDataManagementAbstract
{
public:
    ImportRulesManagement();

    // Refuses a second rule of the same name.
    int create(const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;
};

QString getImportRulesTableName(); // "import_rules"
// {"ids", "data"}: the pools ("pool_list") or the clients but client 1 ("clients") an import
// rule can name; any other table is refused before a statement is built. `values` is not read.
QVariantMap getNamesForImport(const QString& table, const QVariantList& values);

} // namespace KSGUI
