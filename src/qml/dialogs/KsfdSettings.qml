import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import "ModuleSettingsLogic.js" as Logic
import ".."

// The common-module parameters of one extension type; the owner column is never a row.
ParameterDialog {
    id: root
    commands.who: "KsfdSettings"
    property int extentionType: 0
    property string targetSource: ""

    headerText: qsTr("Common module settings: ") + targetSource
    needReset: true
    height: Math.min(Math.max(6, Math.min(20, rows.count + 4)) * GuiConfig.style.itemHeight
                     + rows.count * GuiConfig.style.itemSpacing,
                     parent ? parent.height - 2 * GuiConfig.style.itemSpacing : 10000)
    onReset: initDefault(extentionType)

    // Wide enough for the title too.
    function fitWidth() {
        var title = textWidth(headerText) + 2 * GuiConfig.style.itemHeight
        return Math.max(title, rowsWidth(function (r) { return Logic.choices(r.model_string, false) }))
    }

    function load(type, values) {
        var names = commands.run(KSDb.GetKsfdParameters, [type]).value
        var defaults = commands.run(KSDb.GetKsfdParametersDefaultValues, [type]).value
        var codes = commands.run(KSDb.GetKsfdParametersTypes, [type]).value
        if (Logic.failed(names) || Logic.failed(defaults) || Logic.failed(codes)) {
            console.warn("KsfdSettings: no parameters for extension type", type)
            return
        }
        rows.clear()
        for (var i = 1; i < names.length; ++i) {
            var kind = Logic.catalogueType(codes[i], defaults[i])
            rows.append({ param: String(names[i]),
                          paramValue: String(values === undefined ? defaults[i] : values[i - 1]),
                          type: kind, model_string: String(defaults[i]), description: "", row: i - 1 })
        }
    }
    function initDefault(type) {
        extentionType = type
        load(type)
    }
    function setValues(args) { load(extentionType, args) }
    function getValues() {
        var out = []
        for (var i = 0; i < rows.count; ++i) {
            var v = String(rows.get(i).paramValue)
            out.push(v.indexOf(Logic.SEPARATE) !== -1 ? v.substring(0, v.indexOf(Logic.SEPARATE)) : v)
        }
        return out
    }
    function getParamsNames() {
        var out = []
        for (var i = 0; i < rows.count; ++i)
            out.push(rows.get(i).param)
        return out
    }

    Component.onCompleted: {
        var title = commands.run(KSDb.GetKsfdTargetName, [extentionType]).value
        targetSource = Logic.failed(title) ? "" : String(title)
        initDefault(extentionType)
    }

    contentItem: ColumnLayout {
        spacing: GuiConfig.style.itemSpacing
        PageText {
            visible: rows.count === 0
            text: qsTr("There are no common module parameters of this kind.")
        }
        ParameterList {
            id: list
            model: rows
            delegate: ModuleParameterRow {
                width: list.width - GuiConfig.style.itemSpacing - list.ScrollBar.vertical.room
                param: model.param
                value: model.paramValue
                type: model.type
                modelString: model.model_string
                labelWidth: root.labelWidth
                onEdited: if (value !== model.paramValue) rows.setProperty(index, "paramValue", value)
            }
        }
    }
}
