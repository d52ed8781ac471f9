/*
 * Reads and writes the pair of extension rows through their two management classes, both addressed
 * by the owner's id.
 */
#include "extensionrows.h"

#include "ksfdparametersmanagement.h"
#include "sqlbuilders.h"

namespace KSGUI {

namespace {

// The first value is the owner id, which is dropped from this function's own copy of the row.
QStringList extensionTexts(QVariantList row)
{
    if (!row.isEmpty())
        row.removeFirst();
    return variantListToStringList(row);
}

} // namespace

QVariantList withExtensionTexts(QVariantList values, const QString& module, uint ownerId,
                                ExtensionKinds kinds)
{
    const QString idText = QString::number(ownerId);
    // Each extension row is appended as one nested element, so n stored values become n + 2, the
    // layout splitExtendedRuleValues expects.
    values << QVariant(extensionTexts(ModuleParametersManagement(module, ownerId, kinds.module).get(idText)));
    values << QVariant(extensionTexts(KsfdParametersManagement(ownerId, kinds.common).get(idText)));
    return values;
}

bool updateExtensionRows(const QString& module, uint ownerId, const QVariantList& moduleValues,
                         const QVariantList& commonValues, ExtensionKinds kinds)
{
    const QString idText = QString::number(ownerId);
    // Both results are stored before they are combined; joining the calls with && would skip the
    // common row whenever the module row was not written.
    const bool moduleWritten =
        ModuleParametersManagement(module, ownerId, kinds.module).update(idText, moduleValues);
    const bool commonWritten = KsfdParametersManagement(ownerId, kinds.common).update(idText, commonValues);
    return moduleWritten && commonWritten;
}

} // namespace KSGUI
