#include "poolcommondatamanagement.h"

#include "exceptions.h"
#include "poolsdatamanagement.h"
#include "sqlbuilders.h"

namespace KSGUI {

namespace {

const QString poolColumn = QStringLiteral("pool");

const QStringList& commonParams()
{
    static const QStringList list{poolColumn, QStringLiteral("block_size"),
                                  QStringLiteral("transfer_buffer_size")};
    return list;
}

const QStringList& blockDeviceParams()
{
    static const QStringList list{poolColumn,
                                  QStringLiteral("algorithm"),
                                  QStringLiteral("block_size"),
                                  QStringLiteral("hash_length"),
                                  QStringLiteral("meta_data_pool"),
                                  QStringLiteral("transfer_buffer_size"),
                                  QStringLiteral("clean_enabled"),
                                  QStringLiteral("clean_window_start"),
                                  QStringLiteral("clean_window_end"),
                                  QStringLiteral("clean_blocks"),
                                  QStringLiteral("clean_pause"),
                                  QStringLiteral("clean_dev_wait_timeout_enabled"),
                                  QStringLiteral("clean_dev_wait_timeout")};
    return list;
}

const QStringList& nativeTapeParams()
{
    static const QStringList list{poolColumn,
                                  QStringLiteral("block_size"),
                                  QStringLiteral("transfer_buffer_size"),
                                  QStringLiteral("multistreaming"),
                                  QStringLiteral("multiplexing"),
                                  QStringLiteral("multiple_cartridges_writing"),
                                  QStringLiteral("max_queue_size"),
                                  QStringLiteral("max_used_drives_count"),
                                  QStringLiteral("min_free_drives_count")};
    return list;
}

const QHash<QString, ColumnReference>& blockDeviceReferences()
{
    static const QString table = QStringLiteral("pool_block_device_extention");
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("algorithm"),
         ColumnReference(QStringLiteral("id"), QStringLiteral("algorithm"),
                         QStringLiteral("deduplication_hash_algorithms"), table)},
        {QStringLiteral("meta_data_pool"), ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                                           QStringLiteral("pool_list"), table)},
    };
    return map;
}

// Counts and limits that a page may set to 0.
bool mayBeZero(const QString& column)
{
    return column == QLatin1String("max_used_drives_count") ||
           column == QLatin1String("min_free_drives_count") ||
           column == QLatin1String("clean_dev_wait_timeout");
}

} // namespace

QString getPoolExtentionTableName(unsigned type)
{
    switch (type) {
    case FileSystemPool:
        return QStringLiteral("pool_file_system_extention");
    case TapeLibraryLtfsPool:
        return QStringLiteral("pool_tape_library_ltfs_extention");
    case CloudPool:
        return QStringLiteral("pool_cloud_extention");
    case BlockDevicePool:
        return QStringLiteral("pool_block_device_extention");
    case TapeLibraryNativePool:
        return QStringLiteral("pool_tape_library_native_extention");
    default:
        return QString();
    }
}

QStringList getPoolExtentionParams(unsigned type)
{
    if (type == BlockDevicePool)
        return blockDeviceParams();
    if (type == TapeLibraryNativePool)
        return nativeTapeParams();
    return commonParams();
}

QHash<QString, ColumnReference> getPoolExtentionReferences(unsigned type)
{
    return type == BlockDevicePool ? blockDeviceReferences() : QHash<QString, ColumnReference>();
}

PoolCommonDataManagement::PoolCommonDataManagement(const QString& table, const QStringList& columns,
                                                   const QHash<QString, ColumnReference>& references)
    : DBDataManagementAbstract(table, poolColumn, columns, references)
{
}

bool PoolCommonDataManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(key.toULongLong() > 0 && !values.isEmpty(), QString(),
                QStringLiteral("key > 0 && !values.isEmpty()"));
    validateValues(values);
    // The pool names the row; a block device pool keeps its hashing and block size from creation.
    QStringList kept{poolColumn};
    if (getPoolTypeById(key.toUInt()) == BlockDevicePool)
        kept << QStringLiteral("algorithm") << QStringLiteral("block_size") << QStringLiteral("hash_length");
    return updateAllBut(kept, key, values);
}

void PoolCommonDataManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == mParamsList.size(), QString(),
                QStringLiteral("values.size() == mParamsList.size()"));
    for (int i = 0; i < values.size(); ++i) {
        const int type = values.at(i).userType();
        if ((type == QMetaType::Int || type == QMetaType::Double) && !mayBeZero(mParamsList.at(i)))
            KSGUI_CHECK(values.at(i).toUInt() != 0, QString(), mParamsList.at(i));
    }
}

} // namespace KSGUI
