import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import KSServ 1.0
import "../RepositoryCommonRestore"
import "../.."

// Step 2 of the virtual-machine file restore: the resource's files across its backups, page by page.
GranularRestoreTableBase {
    id: page
    pageName: "Virtual machine files"
    title: qsTr("Virtual machine files")
    state: "RestoreVM"
    control: page
    viewName: "GranularRestoreViewVMFiles"
    stepNumber: 2
    maxSteps: 3
    sizeColumnNumber: 3
    paginationVisibility: true
    searchingBlockVisibility: true
    rowsOnRequest: true
    applyButtonState: "Next"
    property string resource: ""
    property bool searchChanged: true
    readonly property var sortFields: Utils.getGranularVMFields()

    function set(args) {
        setColumns([qsTr("File path"), qsTr("ID"), qsTr("Repository ID"), qsTr("Size"), qsTr("Type"), qsTr("Owner"),
                    qsTr("Created"), qsTr("Updated"), qsTr("Permissions")])
        if (!args || args.length !== 1) {
            console.warn("[Warn] GranularRestoreVMFiles: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        resource = String(args[0])
    }
    function search() {
        if (searchChanged)
            pageNumber = 1
        var perPage = Number(perPageBox.value)
        var args = [String(perPage), String(pageNumber), filter.text, resource,
                    startSwitch.checked ? start.text : "", endSwitch.checked ? end.text : ""]
        if (sortBox.getCurrentIndex() > 0)
            args = args.concat([sortBox.field.text, direction.getCurrentIndex() !== 0])
        var r = requests.run(KSServ.MSG_GET_FILES_FOR_GRANULAR_RESTORE, args)
        var reply = r.value
        if (!r.ok) {
            closed()
            return
        }
        var count = reply && reply.length > 0 ? Number(reply[0]) : 0
        nextPageAvailable = count === perPage
        console.log("Size of received granular list:", count, "Next page is available:", nextPageAvailable)
        if (!nextPageAvailable && pageNumber > 1 && count === 0)
            pageNumber -= 1
        fetchedPage = true
        searchChanged = false
        if (count > perPage) {
            Notifier.showWarning(qsTr("Received list has more records than it was requested."))
            closed()
            return
        }
        fillGranularRestorationModel(count, reply && reply.length > 1 ? reply[1] : [])
        more.checked = false
    }
    function sendChosenList(list, recordId) {
        seted(pageSources.repositoryManagementPage, qsTr("Granular VM restore"), ["restoreVM", String(recordId), list])
    }
    onPageRequested: search()
    PageSources { id: pageSources }
    readonly property ServerRequests requests: ServerRequests {}

    CustomTextFieldWithLabel {
        id: filter
        Layout.fillWidth: true
        label: qsTr("File path filter")
        // On the page's own fill, as the switches' labels below it are.
        color: "transparent"
        // The whole label on one line; the field starts where the window's switch does below it
        // when the label leaves room for that.
        labelWidth: Math.max(3.5 * GuiConfig.style.itemHeight, startSwitch.width - startSwitch.indicator.width,
                             LayoutLogic.columnLabelWidth([filter], GuiConfig.style.itemHeight, GuiConfig.style.itemTextSize))
        promt: "#file_path"
        placeholdertext: qsTr("Enter part of the file name, like *home*")
        onTextChanged: page.searchChanged = true
    }
    RowLayout {
        Layout.fillWidth: true
        CustomSwitchWithLabel { id: startSwitch; label: qsTr("Window start: "); promt: "#repository_start_date"; onCheckedChanged: page.searchChanged = true }
        CustomTextField {
            id: start
            Layout.fillWidth: true
            enabled: startSwitch.checked
            text: Qt.formatDateTime(new Date(new Date().getTime() - 7 * 86400000), "dd.MM.yyyy hh:mm")
            onTextChanged: page.searchChanged = true
        }
        CustomSwitchWithLabel { id: endSwitch; label: qsTr("Window end: "); promt: "#repository_end_date"; onCheckedChanged: page.searchChanged = true }
        CustomTextField {
            id: end
            Layout.fillWidth: true
            enabled: endSwitch.checked
            text: Qt.formatDateTime(new Date(), "dd.MM.yyyy hh:mm")
            onTextChanged: page.searchChanged = true
        }
    }
    RowLayout {
        Layout.fillWidth: true
        // Its knob stands where the fields above start, or right after its label where that is
        // longer, not at the row's far end by Search.
        CustomSwitchWithLabel { id: more; label: qsTr("Show additional settings"); labelWidth: Math.max(filter.shownLabelWidth, getLabelLength() + 2 * GuiConfig.style.itemSpacing) }
        Item { Layout.fillWidth: true }
        DefButton { buttonText: qsTr("Search"); onClicked: page.search() }
    }
    CustomSpinBoxWithLabel {
        id: perPageBox
        visible: more.checked
        Layout.fillWidth: true
        label: qsTr("Records per page: ")
        promt: "#per_page"
        min: 1
        max: 10000
        value: 100
        onChanged: page.searchChanged = true
    }
    CustomComboBoxWithLabel {
        id: sortBox
        visible: more.checked
        Layout.fillWidth: true
        label: qsTr("Sort by column: ")
        Component.onCompleted: { setModel(page.sortFields); setCurrentIndex(0, true) }
    }
    CustomComboBoxWithLabel {
        id: direction
        visible: more.checked
        Layout.fillWidth: true
        label: qsTr("Sorting direction: ")
        Component.onCompleted: { setModel([qsTr("Ascending"), qsTr("Descending")], ["Ascending", "Descending"]); setCurrentIndex(1, true) }
    }
}
