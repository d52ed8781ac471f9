import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0
import "../.."

// The mail objects of a tree-browsed mail backup, with a check box per object; Apply makes the
// mail tree model write the selection file, whose path goes back to the restore page.
CustomPageInStackView {
    id: page
    pageName: "Granular restore"
    title: qsTr("Granular restoration entities list")
    property int recordId: 0
    property string mailType: ""
    property var treeModel: null
    property bool hasChosenElement: false
    signal sendPathToSelectedObjects(string path)

    function set(args) {
        if (!args || args.length !== 2 || String(args[0]) === "undefined" || Number(args[0]) === 0) {
            console.warn("[Warn] RepositoryGranularRestorationTree: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        var opener = StackView.view ? StackView.view.get(StackView.index - 1) : null
        if (opener && typeof opener.treeSelected === "function")
            sendPathToSelectedObjects.connect(opener.treeSelected)
        recordId = Number(args[0])
        mailType = String(args[1])
        if (mailType === "Mailion")
            treeModel = TreeModel.getMailionModel(recordId)
        else if (mailType === "VK WorkMail")
            treeModel = TreeModel.getWorkmailModel(recordId)
        else if (mailType === "RuPost")
            treeModel = TreeModel.getRupostModel(recordId)
        else {
            console.warn("[Warn] RepositoryManagementPage: selected type of mail isn't supported yet")
            closed()
            return
        }
        if (!treeModel) {
            console.warn("[Warn] RepositoryManagementPage: tree model wasn`t loaded correctly")
            closed()
            return
        }
        hasChosenElement = TreeModel.hasChosenElement()
    }
    Connections {
        target: page.treeModel
        ignoreUnknownSignals: true
        function onReactToCollectedData(path) {
            page.sendPathToSelectedObjects(path)
            page.closed()
        }
        function onUpdateFinished() { page.hasChosenElement = TreeModel.hasChosenElement() }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: GuiConfig.spacingOfPageBlock()
        spacing: GuiConfig.itemSpacing()
        RowLayout {
            Item { Layout.fillWidth: true }
            DefButton { buttonText: qsTr("Apply"); visible: page.hasChosenElement; onClicked: TreeModel.collectChosenData() }
        }
        // The controls' own tree view until the project's tree view is in place.
        C1.TreeView {
            id: tree
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.treeModel
            onClicked: isExpanded(index) ? collapse(index) : expand(index)
            C1.TableViewColumn { role: "col0"; title: qsTr("Email"); width: 16 * GuiConfig.itemHeight() }
            C1.TableViewColumn { role: "col1"; title: page.mailType === "Mailion" ? qsTr("From") : qsTr("Group name"); visible: page.mailType !== "VK WorkMail" }
            C1.TableViewColumn { role: "col2"; title: qsTr("To"); visible: page.mailType === "Mailion" }
            C1.TableViewColumn { role: "col3"; title: qsTr("Theme of letter"); visible: page.mailType === "Mailion" }
            itemDelegate: RowLayout {
                spacing: GuiConfig.itemSpacing() / 2
                C1.CheckBox {
                    visible: styleData.column === 0
                    checked: TreeModel.getStatus(styleData.index) === 2
                    partiallyCheckedEnabled: true
                    checkedState: TreeModel.getStatus(styleData.index) === 2 ? Qt.Checked
                                  : TreeModel.getStatus(styleData.index) === 1 ? Qt.PartiallyChecked : Qt.Unchecked
                    onClicked: TreeModel.updateStatus(styleData.index)
                }
                Text {
                    Layout.fillWidth: true
                    text: styleData.value && styleData.value.text !== undefined ? styleData.value.text : (styleData.value || "")
                    elide: Text.ElideRight
                    font.family: GuiConfig.itemTextFont()
                    font.pixelSize: GuiConfig.itemTextSize()
                    color: GuiConfig.textColorOfEnabledItem2()
                }
            }
        }
    }
}
