import QtQuick 2.15

// A list of read-only label and value rows, from a model with `label` and `value` roles.
ListView {
    id: root
    // The height of one row.
    property real parameterHeight: 1.2 * GuiConfig.style.itemHeight
    spacing: GuiConfig.style.itemSpacing
    interactive: false
    implicitHeight: count * parameterHeight + Math.max(count - 1, 0) * spacing
    height: implicitHeight
    delegate: CustomReadonlyParameter {
        width: root.width
        height: root.parameterHeight
        label: model.label
        text: model.value
        underlineVisible: index < root.count - 1
        onTextSelected: {
            for (var i = 0; i < root.contentItem.children.length; ++i) {
                var row = root.contentItem.children[i]
                if (row !== obj && row.textFieldElement)
                    row.textFieldElement.deselect()
            }
        }
    }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
