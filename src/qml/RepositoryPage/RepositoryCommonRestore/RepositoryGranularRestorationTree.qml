import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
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
    readonly property alias tree: tree
    applyButton: applyButton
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
        tree.hasChosenElement = hasChosenElement
    }
    Connections {
        target: page.treeModel
        ignoreUnknownSignals: true
        function onReactToCollectedData(path) {
            page.sendPathToSelectedObjects(path)
            page.closed()
        }
    }
    // In the stack's title bar, as on the property pages.
    property Item applyItem: ApplyButton {
        id: applyButton
        parent: page.contentItem
        visible: page.hasChosenElement
        onClicked: TreeModel.collectChosenData()
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        // Apply shows only once something is ticked: until then this line says what to do.
        PageNotice {
            objectName: "pickHint"
            visible: !page.hasChosenElement
            notice: qsTr("Tick the mail objects to restore: Apply then shows at the top.")
        }
        GranularTree {
            id: tree
            name: "GranularRestorationTree"
            Layout.fillWidth: true
            Layout.fillHeight: true
            mailType: page.mailType
            model: page.treeModel
            onHasChosenElementChanged: page.hasChosenElement = hasChosenElement
        }
    }
}
