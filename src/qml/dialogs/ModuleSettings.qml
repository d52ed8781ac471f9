import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import KSServ 1.0
import "ModuleSettingsLogic.js" as Logic
import ".."
import "../CatalogueNames.js" as Names

// The parameters of one backup module: catalogue defaults, the client module's own description,
// or (restore mode) the restore parameters the server reports. Writes nothing itself.
ParameterDialog {
    id: root
    readonly property ServerRequests requests: ServerRequests {}
    commands.who: "ModuleSettings"
    property string moduleName: "File system"
    property string hwid: ""
    property bool restoreMode: false
    property string warning: ""
    property var params: []
    property var defParams: []
    readonly property string separator: ":###SEPARATOR###:"
    readonly property string restoreSeparator: Logic.RESTORE_SEPARATOR
    readonly property string noMethod: Logic.NO_METHOD
    readonly property string secretMethodParameter: Logic.SECRET_METHOD
    property bool filledFromAPI: false
    // Why the form shows catalogue defaults for a client that was asked; empty otherwise.
    property string notice: ""
    property alias useDefaultSettings: defaultsSwitch.checked
    property var secretIds: null
    property var secretNames: []

    headerText: moduleName
    needReset: !restoreMode
    height: Math.min((restoreMode && useDefaultSettings ? 6 : 20) * GuiConfig.style.itemHeight,
                     parent ? parent.height - 2 * GuiConfig.style.itemSpacing : 10000)
    onReset: initDefault(moduleName, hwid)

    // Fields as wide as their longest text or choice.
    function fitWidth() {
        return rowsWidth(function (r) { return Logic.choices(r.model_string, restoreMode).concat([r.value]) })
    }
    function rowList() {
        var out = []
        for (var i = 0; i < rows.count; ++i)
            out.push(rows.get(i))
        return out
    }

    function loadSecretMethods() {
        var read = commands.lookUpColumns(
                    "SELECT id, format('%s / %s',\n(SELECT name FROM secret_storages WHERE id=storage), name)\n"
                    + "as formatted_name FROM secret_methods", ["id", "formatted_name"])
        secretIds = read.id
        secretNames = read.id.length === 0 ? [] : read.formatted_name
        return Logic.secretChoices(secretNames)
    }
    function secretId(value) {
        return Logic.secretId(value, secretIds, secretNames)
    }

    function appendCatalogueRows(module, values) {
        var defaults = commands.run(KSDb.GetModuleParamsDefaultValue, [module]).value
        if (Logic.failed(defaults)) {
            console.warn("ModuleSettings: no defaults for", module)
            return
        }
        defParams = defaults
        var built = []
        for (var i = 0; i < params.length; ++i) {
            var code = commands.run(KSDb.GetModuleParamType, [module, i]).value
            if (Logic.failed(code)) {
                console.warn("ModuleSettings: no type of", params[i])
                return
            }
            var type = Logic.catalogueType(code, defParams[i])
            var row = Logic.catalogueRow(params[i], values === undefined ? defParams[i] : values[i], type, i)
            row.model_string = String(defParams[i])
            if (params[i] === secretMethodParameter) {
                var list = loadSecretMethods().join(Logic.SEPARATE)
                row.type = Logic.ARRAY
                row.model_string = list
                row.value = values === undefined ? list : Logic.secretName(values[i], secretIds, secretNames)
            }
            built.push(row)
        }
        rows.clear()
        for (var k = 0; k < built.length; ++k)
            rows.append(built[k])
    }

    // The client module's description, or null (and the reason in `notice`) when it has none.
    function askClient(module) {
        var reply = requests.ask(KSServ.MSG_GET_MODULE_BACKUP_PARAMETERS_LIST, [hwid, module])
        var text = Logic.failed(reply) ? "" : (typeof reply === "string" ? reply : String(reply))
        if (text !== "" && Utils.isJSON(text))
            return text
        notice = qsTr("The client did not describe this module's parameters: the catalogue defaults are shown.")
        return null
    }

    function insertItem(item) {
        var row = Object.assign({}, item)
        delete row.children_list
        if (row.param === secretMethodParameter) {
            var list = loadSecretMethods().join(Logic.SEPARATE)
            row.type = Logic.ARRAY
            row.model_string = list
            row.value = list
        }
        rows.append(row)
    }
    function initDefaultFromApi(json) {
        warning = ModuleParametersParser.getWarning(json)
        var items = ModuleParametersParser.parseModuleParams(json)
        if (!items || items.length === 0) {
            Notifier.showError(qsTr("Couldn't retrieve module parameters"))
            return false
        }
        defParams = items
        rows.clear()
        for (var i = 0; i < items.length; ++i) {
            if (!items[i].enabled)
                continue
            insertItem(items[i])
            var children = Logic.childRows(items[i], items[i].value)
            for (var c = 0; c < children.length; ++c)
                insertItem(children[c])
        }
        filledFromAPI = true
        return true
    }

    function loadParams(module) {
        var names = commands.run(KSDb.GetModuleParams, [module]).value
        if (Logic.failed(names)) {
            console.warn("ModuleSettings: no parameters for", module)
            return false
        }
        params = names
        return true
    }

    // Starts the form of `module` afresh; false when the catalogue has no parameters for it.
    function begin(module, clientHwid) {
        moduleName = module
        hwid = clientHwid === undefined ? "" : clientHwid
        filledFromAPI = false
        warning = ""
        notice = ""
        return loadParams(module)
    }
    function initDefault(module, clientHwid) {
        if (!begin(module, clientHwid))
            return
        if (hwid !== "") {
            var json = askClient(module)
            if (json !== null) {
                initDefaultFromApi(json)
                return
            }
        }
        appendCatalogueRows(module)
    }

    function setValues(module, args, clientHwid) {
        if (!begin(module, clientHwid))
            return
        if (hwid !== "") {
            var json = askClient(module)
            if (json !== null && initDefaultFromApi(json)) {
                applyStoredValues(args)
                return
            }
        }
        appendCatalogueRows(module, args)
    }

    function applyStoredValues(args) {
        var notes = []
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.get(i)
            var at = params.indexOf(row.param)
            if (at === -1) {
                notes.push(qsTr("Parameter '%1' is not present in database").arg(row.param))
                continue
            }
            var stored = String(args[at])
            var item = Logic.findItem(defParams, row.param)
            var hasChildren = item !== null && item.children_list && item.children_list.length > 0
            if (hasChildren && Logic.choices(row.model_string, false).indexOf(stored) === -1) {
                notes.push(qsTr("Value of parameter '%1' changed from '%2' to '%3'").arg(row.param).arg(stored)
                           .arg(row.value))
                continue
            }
            if (hasChildren)
                choose(i, stored)
            if (row.param === secretMethodParameter)
                stored = Logic.secretName(stored, secretIds, secretNames)
            rows.setProperty(i, "value", stored)
        }
        if (notes.length > 0)
            Notifier.showWarning(notes.join("\n"))
    }

    // A new choice in a list row: its dependent rows follow the choice.
    function choose(index, value) {
        var row = rows.get(index)
        var old = row.value
        if (old === value)
            return
        if (filledFromAPI) {
            var n = Logic.dependentCount(rowList(), index, old)
            if (n > 0)
                rows.remove(index + 1, n)
            var children = Logic.childRows(Logic.findItem(defParams, row.param), value)
            for (var c = 0; c < children.length; ++c) {
                var child = Object.assign({}, children[c])
                delete child.children_list
                rows.insert(index + 1 + c, child)
            }
        }
        rows.setProperty(index, "value", value)
    }

    // Restore mode; false when no text could be read. Texts the parser refuses are named in one
    // warning, the others are still shown.
    function setRestoreValues(module, packedParams) {
        restoreMode = true
        moduleName = module
        useDefaultSettings = true
        var parsed = Logic.parseRestoreParameters(packedParams || [], function (s) {
            return Utils.convertStringFromBase64(s)
        }, Qt.formatDateTime(new Date(), "dd.MM.yyyy hh:mm"))
        rows.clear()
        params = []
        for (var i = 0; i < parsed.rows.length; ++i) {
            var row = parsed.rows[i]
            if (row.param === secretMethodParameter) {
                var list = loadSecretMethods().join(Logic.RESTORE_SEPARATOR)
                row.type = Logic.ARRAY
                row.model_string = list
                row.value = list
            }
            // A list shows its first choice, so that is its value until the user picks another.
            if ((row.type === Logic.ARRAY || row.type === Logic.INT_ARRAY) && row.model_string !== "")
                row.value = Logic.choices(row.model_string, true)[0]
            rows.append(row)
            params.push(row.param)
        }
        params = params.slice()
        if (parsed.refused.length > 0) {
            var lines = parsed.refused.map(function (r) { return "#" + r.index + ": " + r.text })
            console.warn("Incorrect format of restore parameters string.", lines.join("; "))
            // Named by their descriptions where the session's language has them; the module's own
            // texts and names would put English and identifiers on the screen, so the rest are counted.
            var names = []
            for (var k = 0; k < parsed.refused.length; ++k) {
                var name = Names.knownName(Logic.refusedDescription(parsed.refused[k].text))
                if (name !== "")
                    names.push(name)
            }
            var others = parsed.refused.length - names.length
            if (others > 0)
                names.push(names.length === 0 ? qsTr("Parameters of the module: %1").arg(others)
                                              : qsTr("Other parameters of the module: %1").arg(others))
            Notifier.showWarning(qsTr("These restore parameters could not be read and are not shown:") + "\n"
                                 + names.join("\n"))
        }
        return parsed.rows.length > 0 || parsed.refused.length === 0
    }

    function getValues() {
        if (restoreMode && useDefaultSettings)
            return []
        var r = Logic.collectValues({ params: params, rows: rowList(), defParams: defParams,
                                      filledFromAPI: filledFromAPI, apiItems: defParams,
                                      restoreMode: restoreMode, secretId: secretId,
                                      toBase64: function (s) { return Utils.convertStringToBase64(s) } })
        if (r.missing !== undefined) {
            QmlAsserts.withStackPop(false, "Couldn't retrieve value for param: %1".arg(r.missing), new Error().stack)
            return []
        }
        return r.values
    }
    function getParamsNames() {
        if (restoreMode && useDefaultSettings)
            return []
        return rowList().map(function (r) { return r.param })
    }
    function getSecretMethod() {
        for (var i = 0; i < rows.count; ++i)
            if (rows.get(i).param === secretMethodParameter)
                return secretId(rows.get(i).value)
        return 0
    }

    Component.onCompleted: initDefault(moduleName, hwid)

    contentItem: ColumnLayout {
        spacing: GuiConfig.style.itemSpacing
        RowLayout {
            Layout.fillWidth: true
            visible: root.warning !== "" || root.notice !== ""
            DefButton {
                id: warningButton
                visible: root.warning !== ""
                buttonText: "!"
                width: GuiConfig.style.itemHeight
                Layout.preferredWidth: GuiConfig.style.itemHeight
                ToolTip.visible: mouseArea.containsMouse
                ToolTip.text: qsTr("See warning")
                onClicked: Notifier.showWarning(root.warning)
            }
            PageText {
                Layout.fillWidth: true
                text: root.notice !== "" ? root.notice : qsTr("See warning")
                wrapMode: Text.WordWrap
            }
        }
        CustomSwitchWithLabel {
            id: defaultsSwitch
            visible: root.restoreMode
            label: qsTr("Use the default settings")
            checked: true
            Layout.fillWidth: true
        }
        PageText {
            visible: rows.count === 0 && !(root.restoreMode && root.useDefaultSettings)
            text: qsTr("This module has no parameters.")
        }
        ParameterList {
            id: list
            visible: !(root.restoreMode && root.useDefaultSettings)
            enabled: visible
            model: rows
            delegate: ModuleParameterRow {
                width: list.width - GuiConfig.style.itemSpacing - list.ScrollBar.vertical.room
                param: model.param
                value: model.value
                type: model.type
                modelString: model.model_string === undefined ? "" : model.model_string
                hint: model.hint === undefined ? "" : model.hint
                restoreMode: root.restoreMode
                moduleName: root.moduleName
                labelWidth: root.labelWidth
                minValue: model.min === undefined ? -9999999 : model.min
                maxValue: model.max === undefined ? 9999999 : model.max
                onEdited: {
                    if (value === model.value)
                        return
                    if (type === 3 || type === 5)
                        root.choose(index, value)
                    else
                        rows.setProperty(index, "value", value)
                }
            }
        }
    }
}
