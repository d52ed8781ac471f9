#pragma once
// The two extension rows a rule-like record owns (its module's parameters and the common-module
// ones), read and written the same way for rules, policy rules and remote replication rules.
#include "moduleparametersmanagement.h"

#include <QVariantList>

namespace KSGUI {

struct ExtensionKinds
{
    TableType module; // the module extension table of the owner's kind
    int common;       // a CommonModuleExtentionType value
};

// The owner's stored values followed by its two extension rows as the pages read them: without
// the owner id, every value as text.
QVariantList withExtensionTexts(QVariantList values, const QString& module, uint ownerId,
                                ExtensionKinds kinds);

// Updates both extension rows inside the caller's transaction; true when both were written.
bool updateExtensionRows(const QString& module, uint ownerId, const QVariantList& moduleValues,
                         const QVariantList& commonValues, ExtensionKinds kinds);

} // namespace KSGUI
