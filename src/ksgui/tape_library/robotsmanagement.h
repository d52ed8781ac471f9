#pragma once
// The medium changers (robots) of the tape libraries.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class RobotsManagement : public DBDataManagementAbstract
{
public:
    RobotsManagement();

    using DBDataManagementAbstract::update;

    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;

    // Removes the changers of a library.
    void removeByTL(const QString& keyTL, bool flag);
};

QString getRobotsTableName();
// The number inside a key text; anything else is refused, so keys reach SQL only as numbers.
uint tapeKey(const QString& key);

} // namespace KSGUI
