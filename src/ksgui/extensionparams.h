#pragma once
// The parameters of an extension table: its columns after the key ones, as the editors offer them.
#include <QString>

#include <vector>

namespace KSGUI {

struct ExtensionParam
{
    QString name;
    int type = 2; // 0 boolean, 1 integer, 2 any other type
    QString defaultValue;
};

// Fills params from the columns of `table` after its first `skip` ones, in their order. False,
// with params unchanged, when the catalogue is closed or the description cannot be read; in the
// latter case `failedStatement` receives the statement.
bool loadExtensionParams(const QString& table, int skip, std::vector<ExtensionParam>& params,
                         QString* failedStatement = nullptr);

} // namespace KSGUI
