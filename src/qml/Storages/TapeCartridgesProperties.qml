import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "TapeLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames
import ".."

// Adds one cartridge or edits one or several; the server writes the rows.
EditorPage {
    id: page
    pageName: "Tape cartriges properties"
    title: qsTr("Tape cartridge properties")

    // "multiedit" changes several cartridges at once.
    addCommand: KSDb.AddCartrige
    updateCommand: KSDb.UpdateCartrige
    updating: editing || editorState === "multiedit"
    property var ids: []
    property var poolIds: []
    property var poolNames: []
    property var poolTypes: []
    readonly property alias type: type
    readonly property alias pool: pool
    readonly property alias volumeTag: volumeTag
    readonly property alias description: description
    readonly property alias dialog: dialog

    function set(args) {
        var kind = args && args.length > 0 ? String(args[0]) : ""
        var list = args && args.length > 1 ? (Array.isArray(args[1]) || typeof args[1] === "object" ? Array.prototype.slice.call(args[1]) : [args[1]]) : []
        if (kind === "add") {
            openAs("add", args)
        } else if ((kind === "edit" || kind === "clone") && list.length > 0) {
            ids = list.map(String)
            openAs(kind === "clone" ? "clone" : (ids.length > 1 ? "multiedit" : "edit"), args)
            if (editorState !== "multiedit")
                fill(commands.run(KSDb.GetCartrige, [ids[0]]).value)
        } else {
            openAs("", args)
        }
    }
    function fill(values) {
        if (!values || values.length < 4)
            return
        type.setCurrentText(String(values[0]))
        pool.setCurrentText(String(values[1]))
        volumeTag.text = editorState === "clone" ? "" : String(values[2])
        description.text = String(values[3])
    }
    function loadLookUps() {
        var types = commands.lookUp("SELECT tt_id, type FROM tape_types ORDER BY tt_id", "type")
        // Shown by name ("CLEAN" reads "Cleaning"); the request takes the stored type.
        types = Array.prototype.map.call(types, String)
        type.setModel(CatalogueNames.settingNames("tapeType", types), types)
        var pools = commands.lookUpColumns(
                    "select pool_list.id, pool_list.pool_name, pool_list.pool_type, clients.hwid FROM pool_list JOIN media_servers ON media_servers.id = pool_list.media_server JOIN clients ON media_servers.hostname = clients.hostname where pool_type IN (2,6) and (clients.mac = media_servers.mac) ORDER BY pool_name ASC",
                    ["id", "pool_name", "pool_type"])
        poolIds = pools.id
        poolNames = pools.pool_name
        poolTypes = pools.pool_type
        pool.setModel(poolNames)
    }
    function chosenPool() {
        var i = poolNames.indexOf(pool.currentText)
        return i < 0 ? null : { id: String(poolIds[i]), name: String(poolNames[i]), type: Number(poolTypes[i]) }
    }
    function save() {
        if (editorState !== "multiedit" && volumeTag.text.trim() === "") {
            Notifier.showWarning(qsTr("Volume tag name can't be empty!"))
            return
        }
        var p = chosenPool()
        if (p === null) {
            Notifier.showWarning(qsTr("Pool is invalid!"))
            return
        }
        if (updating) {
            if (link.ran(KSServ.MSG_CHANGE_TAPE_LIBRARY_CARTRIDGES,
                       [editing ? volumeTag.text : "", p.id, description.text].concat(ids)))
                closed()
            return
        }
        checkPoolThenAdd(p)
    }
    function add(p) {
        if (link.ran(KSServ.MSG_ADD_TAPE_CARTRIDGE, [volumeTag.text, p.id, type.currentText, description.text]))
            closed()
    }
    // Tells where the new cartridge can go before adding it.
    function checkPoolThenAdd(p) {
        var statement = Authorizer.withSqlValue("select DISTINCT pool_type, tl.lib_id, tl.vendor_id, tl.model from pool_list pl JOIN tape_cartriges ON pl.id = tape_cartriges.pool JOIN library_slots ON tape_cartriges.tc_id = library_slots.cartrige JOIN medium_changers ON library_slots.medium_changer = medium_changers.changer_id JOIN tape_libraries tl ON medium_changers.library = tl.lib_id JOIN media_servers ON tl.media_server = (select media_server from pool_list where pool_name = %1) and library_slots.cartrige > 0", p.name)
        var rows = []
        if (statement !== "") {
            var r = commands.lookUpColumns(statement, ["pool_type", "lib_id"])
            var types = r.pool_type, libs = r.lib_id
            for (var i = 0; i < types.length; ++i)
                rows.push({ type: types[i], lib: libs[i] })
        }
        var check = Logic.poolCheck(rows, p.type)
        if (check.kind === "inform") {
            Notifier.showInfo(qsTr("The created cartridge could be added to the tape libraries with following IDs: %1").arg(check.ids.join(", ")))
            add(p)
        } else if (check.kind === "ask") {
            dialog.ask(qsTr("Add tape cartridges"),
                       qsTr("The cartridge that will be created is not suitable to the tape libraries of the selected media server. The cartridge has %1 type, and the existing tape libraries have %2 type.")
                       .arg(Logic.poolKind(p.type, false)).arg(Logic.poolKind(p.type, true)),
                       function () { page.add(p) })
        } else {
            Notifier.showInfo(qsTr("The created cartridge belongs to a media server that currently does not have tape libraries. This cartridge can only be used in the %1 type tape library.").arg(Logic.poolKind(p.type, false)))
            add(p)
        }
    }

    TapeDialog { id: dialog }
    TapeServer { id: link; closesWithoutServiceMode: page }

    CustomGroup {
        id: group
        Layout.fillWidth: true
        CustomColumnLayout {
            id: form
            headerText: qsTr("Cartridge")
            CustomComboBoxWithLabel { id: type; label: qsTr("Type"); visible: page.editorState !== "multiedit"; enabled: !page.updating; Layout.fillWidth: true }
            CustomComboBoxWithLabel { id: pool; label: qsTr("Pool"); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: volumeTag; label: qsTr("Volume tag"); isRequiredField: true; visible: page.editorState !== "multiedit"; Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: description; label: qsTr("Description"); Layout.fillWidth: true }
        }
    }

    Component.onCompleted: {
        loadLookUps()
    }
}
