#pragma once
// The extension row of a pool: one table per pool type (all but client defined), keyed by the
// pool's id, with the type's own settings.
#include "dbdatamanagementabstract.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace KSGUI {

enum PoolType : unsigned {
    FileSystemPool = 1,
    TapeLibraryLtfsPool = 2,
    CloudPool = 3,
    BlockDevicePool = 4,
    ClientDefinedPool = 5,
    TapeLibraryNativePool = 6,
};

// Empty for client-defined pools and unknown types: they have no extension row.
QString getPoolExtentionTableName(unsigned type);
QStringList getPoolExtentionParams(unsigned type);
QHash<QString, ColumnReference> getPoolExtentionReferences(unsigned type);

class PoolCommonDataManagement : public DBDataManagementAbstract
{
public:
    PoolCommonDataManagement(const QString& table, const QStringList& columns,
                             const QHash<QString, ColumnReference>& references);

    using DBDataManagementAbstract::update;
    // The pool column names the row and is never written; block-device pools keep the hash
    // algorithm, block size and hash length they were made with. A changed one is refused.
    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;
};

} // namespace KSGUI
