#pragma once
// The properties of one backup record (a repository row) as the record pages show them: each
// shown column with its label and display group.
#include "dbdatamanagementabstract.h"

#include <QVector>

namespace KSGUI {

// One handled column of repository: its label (untranslated, empty when never shown) and its
// group (0 not shown, 1 common property, 2 resource property, 3 archive status).
struct RepositoryColumn
{
    QString column;
    const char* label;
    quint8 group;
};

const QVector<RepositoryColumn>& repositoryColumns();

class RepositoryDataManagement : public DBDataManagementAbstract
{
public:
    RepositoryDataManagement();
    ~RepositoryDataManagement() override;

    // Rows [group, translated label, value as text, column name] of groups 1 to 3, in column order.
    QVariantList get(const QString& key) override;
    using DBDataManagementAbstract::get;
    void validateValues(const QVariantList& values) override;
};

} // namespace KSGUI
