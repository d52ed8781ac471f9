#pragma once
// Tape libraries: the addition of a whole library (changer, drives, slots and the cartridges the
// changer reports) in one transaction, and the check that a device is not already in use.
#include "dbdatamanagementabstract.h"

#include <QStringList>

#include <functional>

namespace KSGUI {

// Asks the server for a changer's element status; empty when there is no usable answer.
using ChangerStatusFetcher = std::function<QStringList(uint mediaServerId, const QString& device)>;

class TLStoragesManagement : public DBDataManagementAbstract
{
public:
    explicit TLStoragesManagement(ChangerStatusFetcher fetcher = {});

    using DBDataManagementAbstract::update;

    // values: library values, changer values, the drives' value lists, [pool for the cartridges].
    // Returns the new library id; on any failure nothing of the library stays.
    int create(const QVariantList& values) override;
    // Libraries change only through the server.
    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;

private:
    uint recordCartrige(const QString& volumeTag, const QString& pool);

    ChangerStatusFetcher mFetcher;
};

QString getTLStoragesTableName();
// table: medium_changers or library_tape_drives. Refuses a device that a library of the same
// media server already uses.
void checkAvailableDevices(const QString& table, const QString& mediaServer, const QString& scsiPath,
                           const QString& device);

} // namespace KSGUI
