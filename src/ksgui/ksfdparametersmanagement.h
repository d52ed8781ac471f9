#pragma once
// The common-module extension row of one owner (rule, policy rule, urgent task, remote
// replication rule or restore task), written and read inside the owner's transaction.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class KsfdParametersManagement : public DBDataManagementAbstract
{
public:
    KsfdParametersManagement(unsigned int ownerId, int extentionType);

    // values: the common parameter values in order, without the owner id.
    int create(const QVariantList& values) override;
    bool update(const QString& key, const QVariantList& values) override;
    QVariantList get(const QString& key) override;
    using DBDataManagementAbstract::get;
    using DBDataManagementAbstract::update;
    void validateValues(const QVariantList& values) override;

private:
    unsigned int mOwnerId;
    int mExtentionType;
    QStringList mParamTypes;
};

} // namespace KSGUI
