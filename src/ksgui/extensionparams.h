#pragma once
// The parameters of an extension table: its columns after the key ones, as the editors offer them.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace KSGUI {

struct ExtensionParam
{
    QString name;
    int type = 2; // 0 boolean, 1 integer, 2 any other type
    QString defaultValue;
};

using ExtensionParamsByTable = QHash<QString, std::vector<ExtensionParam>>;

// The parameters of each of `tables`: its columns after its first `skip` ones, in their order
// (none for a table that does not exist), read in one statement for all of them, as a login
// reads every module's. False, with params unchanged, when the catalogue is closed or the
// description cannot be read; in the latter case `failedStatement` receives the statement.
bool loadExtensionParams(const QStringList& tables, int skip, ExtensionParamsByTable& params,
                         QString* failedStatement = nullptr);

// The columns of each of `tables` that the column description above does not show to the
// catalogue user (no privilege on them), in column order; a table whose columns are all visible,
// or that is absent, has no entry. The description drops such columns silently, so the loaders
// ask for them separately.
QHash<QString, QStringList> hiddenExtensionColumns(const QStringList& tables);

// Whether a name that comes from the catalogue (a module alias, a parameter column) may be
// written bare into a statement: lower-case letters, digits and underscores only, not empty.
bool isPlainIdentifier(const QString& alias);

// The check of an extension value against its parameter's type code: whether it converts to a
// boolean (0), an integer (1) or a text (any other code); a test of the type, not the content.
bool valueFitsType(const QVariant& value, int typeCode);

} // namespace KSGUI
