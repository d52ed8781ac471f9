import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSServ 1.0
import "../RepositoryLogic.js" as Logic
import "../../dialogs"
import "../.."

// Where a restored OpenStack machine goes: its initial project, or a domain and project the
// user picks from what the client's module lists. Fills the page's module settings with the
// restore parameters of that target and gives the restore its platform parameter list.
ColumnLayout {
    id: block
    readonly property ServerRequests requests: ServerRequests {}
    readonly property string resourceType: Logic.platformResourceType
    // The record's resource text and the client the lists come from.
    property string resource: ""
    property string hwid: ""
    // The page's module settings dialog, which the restore parameters go to.
    property var settings: null
    property var domains: []
    property var projects: []
    property bool ready: false
    readonly property alias initialProject: initialSwitch
    readonly property alias domain: domainField
    readonly property alias project: projectField
    readonly property alias selector: selector

    spacing: GuiConfig.style.itemSpacing

    // The fields' labels line up with those of the column the block sits in (the switch keeps its
    // own, so it never widens the column of other records' pages).
    function getLabelLength() { return Math.max(domainField.getLabelLength(), projectField.getLabelLength()) }
    function setLabelWidth(width) {
        domainField.setLabelWidth(width)
        projectField.setLabelWidth(width)
    }

    // One request for this module's restore parameters, with a JSON text as its extra parameter.
    function ask(extra) {
        return requests.ask(KSServ.MSG_GET_MODULE_RESTORE_PARAMETERS_LIST, [hwid, resourceType],
                            extra === "" ? [] : [extra])
    }
    function failed(reply) { return reply === undefined || reply === null }

    function loadDomainData(clientHwid) {
        hwid = clientHwid
        var reply = ask(JSON.stringify({ domain: {} }))
        if (failed(reply))
            return
        var r = Logic.replyDocument(reply)
        if (!r.ok) {
            Notifier.showWarning(qsTr("Can't parse domains for current backup."))
            return
        }
        domains = Logic.documentList(r.doc, "domains")
        if (domains.length === 0)
            Notifier.showWarning(qsTr("There are no domains for current backup."))
    }
    function loadProjectData(jsonDomain) {
        projects = []
        if (!Logic.isJsonText(jsonDomain)) {
            Notifier.showWarning(qsTr("Can't get projects for chosen domain for current backup."))
            return
        }
        var reply = ask("{\"domain\":" + jsonDomain + "}")
        if (failed(reply))
            return
        var r = Logic.replyDocument(reply)
        if (!r.ok) {
            Notifier.showWarning(qsTr("Can't parse projects for chosen domain."))
            return
        }
        projects = Logic.documentList(r.doc, "projects")
        if (projects.length === 0)
            Notifier.showWarning(qsTr("There are no projects for chosen domain for current backup."))
    }
    // Without a project the initial one is asked for: the project the resource text names, if any.
    function loadRestoreParamsData(jsonProject) {
        var projectText = jsonProject === undefined ? "" : String(jsonProject)
        if (projectText !== "" && !Logic.isJsonText(projectText)) {
            Notifier.showWarning(qsTr("Can't get restore parameters for chosen project."))
            return
        }
        if (projectText === "")
            projectText = Logic.resourceProject(resource, Utils.getParamsForJSONFormat(resourceType)[3])
        settings.modelClear()
        var reply = ask(projectText === "" ? "" : "{\"project\":" + projectText + "}")
        if (failed(reply) || reply === "" || (Logic.isListReply(reply) && reply.length === 0))
            return
        if (!settings.setRestoreValues(resourceType, reply))
            Notifier.showWarning(qsTr("Can't parse restore parameters for current project."))
    }
    function clearRestoreParams() { settings.modelClear() }

    // The id of a chosen domain or project; a text that is not JSON is named in a warning.
    function idOf(text, what) {
        if (text === "")
            return null
        var id = Logic.jsonId(text)
        if (id === undefined) {
            Notifier.showWarning(qsTr("Can't parse %1 to get its id").arg(what))
            return null
        }
        return id
    }
    function checkParameters() {
        if (initialSwitch.checked)
            return true
        var d = idOf(domainField.text, qsTr("domain data"))
        var p = idOf(projectField.text, qsTr("project data"))
        return d !== null && p !== null
    }
    function getArgs() {
        if (initialSwitch.checked)
            return [true, "", ""]
        return [false, Logic.jsonId(domainField.text) || "", Logic.jsonId(projectField.text) || ""]
    }

    function targetChanged() {
        if (initialSwitch.checked)
            loadRestoreParamsData()
        else if (domainField.text !== "" && projectField.text !== "")
            loadRestoreParamsData(projectField.text)
        else
            clearRestoreParams()
    }

    CustomSwitchWithLabel {
        id: initialSwitch
        objectName: "initialProject"
        label: qsTr("Restore to initial project:")
        promt: "#restore_to_initial_project"
        checked: true
        onCheckedChanged: if (block.ready) block.targetChanged()
    }
    CustomTextFieldWithLabel {
        id: domainField
        visible: !initialSwitch.checked
        objectName: "domain"
        Layout.fillWidth: true
        label: qsTr("Domain:")
        promt: "#domain"
        isReadOnly: true
        isRequiredField: true
        toolTipJSON: true
        enabled: block.domains.length > 0
        onTextChanged: {
            // A project belongs to its domain: another domain asks for its own.
            projectField.text = ""
            if (text !== "")
                block.loadProjectData(text)
            else
                block.projects = []
        }
        hasMenu: true
        menuButton.objectName: "chooseDomain"
        onMenuClicked: selector.choose("domain", qsTr("Select domain"), domainField.text, block.domains)
    }
    CustomTextFieldWithLabel {
        id: projectField
        visible: !initialSwitch.checked
        objectName: "project"
        Layout.fillWidth: true
        label: qsTr("Project:")
        promt: "#project"
        isReadOnly: true
        isRequiredField: true
        toolTipJSON: true
        enabled: domainField.text !== "" && block.projects.length > 0
        onTextChanged: {
            if (text !== "")
                block.loadRestoreParamsData(text)
            else if (block.ready && !initialSwitch.checked)
                block.clearRestoreParams()
        }
        hasMenu: true
        menuButton.objectName: "chooseProject"
        onMenuClicked: selector.choose("project", qsTr("Select project"), projectField.text, block.projects)
    }

    FilesSelectorDialog {
        id: selector
        isDir: true
        property string target: ""
        // The rows show the name first, under the headers the module's own lists use.
        function choose(what, header, current, list) {
            target = what
            headerText = header
            show(block.hwid, block.resourceType, current, false, 0, list.map(function (e) {
                return { "Name": e.name === undefined ? "" : String(e.name), "ID": e.id === undefined ? "" : String(e.id) }
            }))
        }
        onAccepted: {
            var chosen = getParamsForJson(["id", "name"])
            if (chosen === "")
                return
            if (target === "domain")
                domainField.text = chosen
            else
                projectField.text = chosen
        }
    }

    Component.onCompleted: ready = true
}
