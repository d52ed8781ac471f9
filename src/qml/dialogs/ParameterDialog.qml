import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import dialogs 1.0
import ".."

// A dialog of module parameters, one row each: its label column as wide as the longest label,
// sized to its rows when shown, within the window.
CustomBigDialog {
    id: root
    readonly property alias rows: model
    property alias listModel: model
    property real labelWidth: 8 * GuiConfig.style.itemHeight
    // Runs the catalogue commands; a failed one reads as no answer.
    readonly property Commands commands: Commands {}

    parent: Overlay.overlay
    onAboutToShow: refit()

    ListModel { id: model }
    TextMetrics { id: metrics; font.family: TextRoles.family; font.pixelSize: TextRoles.body }

    function textWidth(s) { metrics.text = s; return metrics.advanceWidth }
    // The width of the rows: the labels in one column, each field as wide as the longest of
    // `textsOf(row)`.
    function rowsWidth(textsOf) {
        var label = 0, field = 6 * GuiConfig.style.itemHeight
        for (var i = 0; i < model.count; ++i) {
            var r = model.get(i)
            label = Math.max(label, textWidth(r.param))
            var texts = textsOf(r)
            for (var t = 0; t < texts.length; ++t)
                field = Math.max(field, textWidth(texts[t]) + 2 * GuiConfig.style.itemHeight)
        }
        labelWidth = Math.max(label + GuiConfig.style.itemHeight, 4 * GuiConfig.style.itemHeight)
        return labelWidth + field + 4 * GuiConfig.style.itemSpacing + GuiConfig.style.itemHeight
    }
    function fitWidth() { return 0 }
    function refit() {
        width = Math.min(Math.max(root.fitWidth(), 14 * GuiConfig.style.itemHeight),
                         parent ? parent.width - 2 * GuiConfig.style.itemSpacing : 10000)
    }
    function modelCount() { return model.count }
    function modelClear() { model.clear() }
}
