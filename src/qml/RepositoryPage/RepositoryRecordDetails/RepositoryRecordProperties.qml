import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "../RepositoryLogic.js" as Logic
import "../../CatalogueNames.js" as CatalogueNames
import "../RepositoryCommonRestore"
import "../.."

// Everything known about one backup record: the common rows, the resource, the module's own rows.
PropertyPage {
    id: page
    hasApply: false
    pageName: "Backup properties"
    title: qsTr("Backup properties")
    property string recordId: ""
    property var resourceRows: []
    property var repositoryRows: []
    property int fileListSize: 0
    property var fileList: []
    readonly property alias emptyState: empty
    readonly property alias recordCard: recordCard
    readonly property bool hasRows: details.rows.length > 0 || resourceRows.length > 0 || repositoryRows.length > 0

    function set(args) {
        if (!args || args.length !== 2)
            return
        recordId = String(args[0])
        var type = String(args[1])
        console.log("Detailed view of repository record " + recordId + " of type " + type + " is opened.")
        var all = details.fillRecordModel(recordId)
        var resource = all.filter(function (r) { return Number(r[0]) === 2 })
        if (resource.length === 1) {
            var v = String(resource[0][2]), rows = []
            if (Utils.isJSON(v)) {
                var parsed = JSON.parse(v)
                ;[].concat(parsed).forEach(function (o) {
                    for (var k in o)
                        rows.push({ label: k, value: String(o[k]) })
                })
            } else {
                rows.push({ label: String(resource[0][1]), value: v })
            }
            resourceRows = rows
        }
        if (type === "File system") {
            var reply = requests.reply(KSServ.MSG_GET_FILE_LIST_RECORD_ID, [recordId])
            if (Logic.isListReply(reply) && Number(reply[0]) !== 0) {
                fileListSize = Number(reply[0])
                fileList = reply[1]
            }
        }
        var props = commands.run(KSDb.GetRecordRepositoryProperties, [recordId, type]).value
        if (!Logic.isListReply(props)) {
            closed()
            return
        }
        repositoryRows = props.map(function (r) { return { label: String(r[0]), value: String(r[1]) } })
    }
    readonly property ServerRequests requests: ServerRequests {}
    PageSources { id: pageSources }

    EmptyStateText {
        id: empty
        Layout.fillWidth: true
        visible: !page.hasRows
        text: page.recordId === "" ? qsTr("No backup record chosen") : qsTr("The record has no properties to show")
    }
    CustomGroup {
        id: recordCard
        Layout.fillWidth: true
        visible: page.hasRows
        RecordDetailsBlock { id: details; width: parent.width; state: "Record"; onClosed: page.closed() }
    }
    Repeater {
        model: [[qsTr("Resource backup properties"), page.resourceRows], [qsTr("Repository backup properties"), page.repositoryRows]]
        CustomGroup {
            id: group
            readonly property bool moduleParams: index === 1
            Layout.fillWidth: true
            visible: modelData[1].length > 0 || (index === 0 && page.fileListSize > 0)
            CustomColumnLayout {
                width: parent.width
                headerText: modelData[0]
                Repeater {
                    model: modelData[1]
                    // A resource's JSON keeps its booleans as true and false; the module's params
                    // are named in words.
                    CustomReadonlyParameter {
                        Layout.fillWidth: true
                        label: group.moduleParams ? CatalogueNames.paramName(modelData.label) : modelData.label
                        text: CatalogueNames.cellText("", modelData.value)
                    }
                }
                DefButton {
                    visible: index === 0 && page.fileListSize > 0
                    buttonText: qsTr("Granular restore list")
                    onClicked: page.seted(pageSources.granularRestoreTableCommon, qsTr("Granular files list"),
                                          [page.fileListSize, page.fileList, "readOnly"])
                }
            }
        }
    }
}
