import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The description of an entry, three rows high. Its texts are translated as the page that holds
// it words them.
CustomTextAreaWithLabel {
    // The translation context of the holding page.
    property string context: ""
    property string placeholderSource: "Enter description"
    label: qsTranslate(context, "Description")
    Layout.fillWidth: true
    Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
    customTextArea.placeholder: qsTranslate(context, placeholderSource)
}
