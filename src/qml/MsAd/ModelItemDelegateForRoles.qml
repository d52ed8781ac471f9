import QtQuick 2.15
import modelsView 1.0

// The role column shows the role's translated name.
ModelItemDelegate {
    convertedText: role === 1 && typeof styleData.value === "string" ? qsTranslate("Users", styleData.value)
                                                                      : TableViewLogic.cellText(styleData.value)
}
