import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import dialogs 1.0
import ".."
import "../NumberText.js" as NumberText
import "../dialogs" as Selectors
import "GlobalSettingsLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The backup server's global configuration: editable only while the server is in service mode.
CustomPageInStackView {
    id: page
    pageName: "Global configuration"
    title: qsTranslate("Window", "Global configuration")
    // The control value of each of the 67 parameters.
    property var values: Logic.params.map(function (q) { return q.kind === "spin" ? q.init : (q.init === undefined ? (q.kind === "switch" || q.kind === "bool" ? false : "") : q.init) })
    property var blockSizes: []
    property var refused: []
    // The texts read, sent back unchanged for every value the user leaves alone.
    property var storedTexts: null
    property bool loaded: false
    property string password: ""
    property string passwordCheck: ""
    readonly property bool editing: state === "Edit"
    readonly property string serviceModeNote:
        qsTr("Please switch on the service mode to change the global configuration. The switch acts on the server at once.")
    property alias tabView: tabView
    property alias serviceSwitch: serviceSwitch

    states: [State { name: "Edit" }, State { name: "View" }]

    function isList(v) { return v !== null && typeof v === "object" && typeof v.length === "number" }
    function setValue(index, value) {
        var v = values.slice()
        v[index] = value
        // Without killing, no new task either.
        if (index === 27 && !value)
            v[28] = false
        values = v
        if (refused.indexOf(index) >= 0)
            refused = refused.filter(function (i) { return i !== index })
    }
    function load() {
        var sizes = commands.run(KSDb.GetBlockSizesList, [])
        blockSizes = sizes.ok && isList(sizes.value) ? Array.prototype.map.call(sizes.value, String) : []
        // Roles that may not read the configuration see its defaults, without an error.
        if (!KSDb.checkUsersPermissions(KSDb.GetGlobalConf, ""))
            return
        var r = commands.run(KSDb.GetGlobalConf, [])
        if (!r.ok || !isList(r.value) || r.value.length !== Logic.params.length)
            return
        storedTexts = Array.prototype.map.call(r.value, function (text) { return text })
        values = storedTexts.map(function (text, i) { return Logic.shown(i, text) })
        state = String(r.value[0]) === "no" ? "View" : "Edit"
        loaded = true
    }
    function set(args) {
        if (blockSizes.length === 0)
            closed()
    }
    function apply() {
        if (password !== passwordCheck) {
            if (tabView.visible)
                tabView.selectTab(Logic.keyGroup)
            Notifier.showWarning(qsTr("Kestrova key password mismatch"), "", [])
            return false
        }
        var v = values.slice()
        v[25] = password
        var out = Logic.assemble(v, storedTexts)
        refused = out.refused
        if (out.refused.length > 0) {
            Notifier.showWarning(qsTr("Some values are out of range or malformed; they are marked on their fields."), "", [])
            return false
        }
        if (!commands.run(KSDb.UpdateGlobalConf, out.values).ok)
            return false
        var timeout = Number(out.values[64])
        GuiConfig.setSessionBlocking(timeout !== 0)
        GuiConfig.setIdleTimeout(timeout)
        closed()
        return true
    }
    Component.onCompleted: load()

    ApplyButton {
        visible: page.editing
        enabled: KSDb.checkUsersPermissions(KSDb.UpdateGlobalConf, "")
        // Its own check refuses and marks every value out of range, shown or on another tab.
        onClicked: page.runApply(page.apply)
    }
    Connections {
        target: DataWatcher
        ignoreUnknownSignals: true
        function onServiceModeChanged(mode) {
            serviceSwitch.setChecked(mode)
            page.state = mode ? "Edit" : "View"
        }
    }
    Selectors.FilesSelectorDialog {
        id: folderDialog
        isDir: true
        property int target: 3
        onAccepted: page.setValue(target, get())
    }
    function selectFolder(index) {
        var h = commands.lookUpValue("select hwid from clients where client_id = 2", "hwid")
        if (h === undefined)
            return
        folderDialog.target = index
        folderDialog.show(String(h), index === 3 ? folderDialog.fileSystem : folderDialog.moduleName,
                          String(values[index]))
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
        ColumnLayout {
            visible: tabView.visible
            Layout.fillHeight: true
            Layout.preferredWidth: tabView.Layout.preferredWidth
            Layout.maximumWidth: Layout.preferredWidth
            CustomSwitchWithLabel {
                id: serviceSwitch
                Layout.fillWidth: true
                Layout.leftMargin: GuiConfig.style.spacingOfPageBlock
                label: qsTranslate("GlobalSettingsLogic", Logic.params[0].label)
                checked: DataWatcher.isServiceMode()
                onClicked: DataWatcher.sendServiceMode(checked)
            }
            ServiceModeNote {
                Layout.fillWidth: true
                Layout.leftMargin: GuiConfig.style.spacingOfPageBlock
            }
            CustomVerticalTabView {
                id: tabView
                Layout.fillHeight: true
                visible: !closedByUser && row.width > 2.2 * width + 18 * GuiConfig.style.itemHeight
                onVisibleChanged: updateDataVisibility()
            }
        }
        CustomScrollView {
            id: scroll
            anchors.fill: undefined
            anchors.margins: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                id: column
                // The cards of every form, centred in the page's frame.
                x: Math.max(0, Math.min((scroll.width - width) / 2, scroll.viewport.width - width))
                width: Math.min(scroll.viewport.width, LayoutLogic.cardWidth(GuiConfig.style.itemHeight))
                spacing: 2 * GuiConfig.style.itemSpacing
                CustomGroup {
                    visible: !tabView.visible
                    Layout.fillWidth: true
                    CustomColumnLayout {
                        width: parent.width
                        CustomSwitchWithLabel {
                            Layout.fillWidth: true
                            labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
                            label: qsTranslate("GlobalSettingsLogic", Logic.params[0].label)
                            checked: serviceSwitch.checked
                            onClicked: DataWatcher.sendServiceMode(checked)
                        }
                        ServiceModeNote { Layout.fillWidth: true }
                    }
                }
                Repeater {
                    id: groupRepeater
                    model: Logic.groups
                    CustomGroup {
                        id: groupBox
                        readonly property string groupTitle: qsTranslate("GlobalSettingsLogic", modelData.title)
                        Layout.fillWidth: true
                        enabled: page.editing
                        CustomColumnLayout {
                            width: parent.width
                            headerText: groupBox.groupTitle
                            Repeater {
                                model: modelData.fields
                                Loader {
                                    Layout.fillWidth: true
                                    readonly property var field: modelData
                                    sourceComponent: typeof modelData === "string"
                                                     ? ({ key: keyFields, cleanCaption: cleanCaption, cleanRun: cleanRun })[modelData]
                                                     : ({ spin: spinField, "switch": switchField, bool: switchField, list: listField,
                                                          path: pathField, time: timeField, text: readOnlyField, date: readOnlyField })
                                                       [Logic.params[modelData].kind]
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Timer {
        // The tabs follow the groups once they exist.
        interval: 0
        running: true
        onTriggered: {
            var t = [], d = []
            for (var i = 0; i < groupRepeater.count; ++i) {
                // A page made in steps makes its groups one after another.
                if (groupRepeater.itemAt(i) === null) {
                    restart()
                    return
                }
                t.push(groupRepeater.itemAt(i).groupTitle)
                d.push(groupRepeater.itemAt(i))
            }
            tabView.tabs = t
            tabView.marks = t
            tabView.tabsData = d
            tabView.updateDataVisibility()
        }
    }

    // Out of service mode the groups are read-only: the page says why, and that the switch is not
    // part of Apply, in a notice of its own under the switch.
    component ServiceModeNote: PageNotice {
        objectName: "serviceModeNote"
        visible: !page.editing
        notice: page.serviceModeNote
    }
    // A field's frame turns red while the page refuses its value.
    component Refusal: Rectangle {
        property int index: -1
        anchors.fill: parent
        anchors.margins: -2
        color: "transparent"
        radius: GuiConfig.style.itemRadius
        border.width: 2
        border.color: GuiConfig.style.colorOfErrorStatus
        visible: page.refused.indexOf(index) >= 0
        z: 10
    }
    Component {
        id: spinField
        CustomSpinBoxWithLabel {
            labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
            readonly property int index: parent.field
            readonly property var q: Logic.params[index]
            label: qsTranslate("GlobalSettingsLogic", q.label)
            mark: Logic.unitText(q.unit, value)
            promt: Logic.hint(index)
            min: q.min
            max: q.max
            value: q.init
            enabled: index !== 32 || page.values[33] === true
            input.onTextChanged: if (String(page.values[index]) !== input.text) page.setValue(index, input.text)
            Component.onCompleted: forceValue(page.values[index])
            Connections {
                target: page
                function onLoadedChanged() { forceValue(page.values[index]) }
            }
            Refusal { index: parent.index }
        }
    }
    Component {
        id: switchField
        CustomSwitchWithLabel {
            readonly property int index: parent.field
            labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
            label: qsTranslate("GlobalSettingsLogic", Logic.params[index].label)
            promt: Logic.hint(index)
            checked: page.values[index] === true
            enabled: index !== 28 || page.values[27] === true
            onClicked: page.setValue(index, checked)
        }
    }
    Component {
        id: listField
        CustomComboBoxWithLabel {
            labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
            readonly property int index: parent.field
            label: qsTranslate("GlobalSettingsLogic", Logic.params[index].label)
            promt: Logic.hint(index)
            function fill() {
                var choices = Logic.params[index].choices
                // The block sizes read as figures do, grouped; the choice keeps the catalogue's.
                if (index === 1)
                    setModel(page.blockSizes.map(NumberText.wholeNumber), page.blockSizes)
                else
                    setModel(choices.map(function (c) { return qsTranslate("GlobalSettingsLogic", c) }), choices)
                setCurrentText(String(page.values[index]))
            }
            onSelected: page.setValue(index, currentText)
            Component.onCompleted: fill()
            Connections {
                target: page
                // The sizes come before the configuration, and stay when it cannot be read.
                function onBlockSizesChanged() { fill() }
                function onLoadedChanged() { fill() }
            }
        }
    }
    Component {
        id: pathField
        // The folder button sits inside the field's right end, as the time fields' calendar does,
        // so that the field starts and ends where the others do.
        CustomTextFieldWithLabel {
            id: path
            readonly property int index: parent.field
            labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
            label: qsTranslate("GlobalSettingsLogic", Logic.params[index].label)
            promt: Logic.hint(index)
            text: String(page.values[index])
            // An empty folder reads as unset, as the unset windows do.
            placeholdertext: qsTr("Not set")
            onChanged: page.setValue(index, text)
            textField.needClearAll: false
            textField.rightPadding: browse.width + 2 * GuiConfig.style.itemSpacing
            DefButton {
                id: browse
                anchors.right: parent.right
                anchors.rightMargin: GuiConfig.style.itemBorderWidth
                // Inside the field, whose row grows when its label wraps to two lines.
                anchors.verticalCenter: path.textField.verticalCenter
                height: path.textField.height - 2 * GuiConfig.style.itemBorderWidth
                buttonText: "..."
                onClicked: page.selectFolder(path.index)
            }
        }
    }
    Component {
        id: timeField
        CalendarField {
            labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
            readonly property int index: parent.field
            label: qsTranslate("GlobalSettingsLogic", Logic.params[index].label)
            promt: Logic.hint(index)
            value: String(page.values[index])
            // No window stored reads as such, and an untouched field sends that back empty.
            placeholdertext: qsTr("Not set")
            timeOnly: true
            format: "hh:mm:ss"
            timeFormat: "hh:mm:ss"
            onChosen: page.setValue(index, picked)
            Refusal { index: parent.index }
        }
    }
    Component {
        id: readOnlyField
        CustomTextFieldWithLabel {
            labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
            readonly property int index: parent.field
            label: qsTranslate("GlobalSettingsLogic", Logic.params[index].label)
            promt: index === 31 ? "" : Logic.hint(index)
            isReadOnly: true
            text: String(page.values[index])
        }
    }
    // The tape drives' cleaning switch and its period on one row: the period needs no label.
    Component {
        id: cleanRun
        SwitchRow {
            id: cleanRow
            labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
            label: qsTranslate("GlobalSettingsLogic", Logic.params[33].label)
            promt: Logic.hint(33)
            checked: page.values[33] === true
            Connections {
                target: cleanRow.switchItem
                function onClicked() { page.setValue(33, cleanRow.checked) }
            }
            Loader {
                readonly property var field: 32
                Layout.fillWidth: true
                sourceComponent: spinField
            }
        }
    }
    Component {
        id: cleanCaption
        ThemedText {
            text: qsTr("Clean tape drives period")
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
    Component {
        id: keyFields
        ColumnLayout {
            spacing: GuiConfig.style.itemSpacing
            ThemedText {
                Layout.fillWidth: true
                text: qsTr("If field stays empty,\nwe will not change password")
                wrapMode: Text.WordWrap
                color: GuiConfig.style.textColorOfEnabledItem2
            }
            CustomTextFieldWithLabel {
                Layout.fillWidth: true
                labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
                label: qsTr("Password")
                placeholdertext: qsTr("new password")
                isPassword: true
                onChanged: page.password = text
            }
            CustomTextFieldWithLabel {
                Layout.fillWidth: true
                labelWidth: LayoutLogic.formLabelWidth(width, GuiConfig.style.itemHeight)
                label: qsTr("Repeate password")
                placeholdertext: qsTr("repeate new password")
                isPassword: true
                onChanged: page.passwordCheck = text
            }
        }
    }
}
