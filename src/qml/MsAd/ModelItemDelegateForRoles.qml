import QtQuick 2.15
import modelsView 1.0
import "../CatalogueNames.js" as CatalogueNames

// The role column shows the role's translated name.
ModelItemDelegate {
    convertedText: role === 1 && typeof styleData.value === "string" ? CatalogueNames.settingName("role", styleData.value)
                                                                     : defaultText()
}
