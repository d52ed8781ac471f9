import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import "ModuleSettingsLogic.js" as Logic

// The common-module parameters of one extension type; the owner column is never a row.
CustomBigDialog {
    id: root
    property int extentionType: 0
    property string targetSource: ""
    property alias listModel: rows
    property real labelWidth: 8 * GuiConfig.style.itemHeight

    headerText: qsTr("Common module settings: ") + targetSource
    needReset: true
    parent: Overlay.overlay
    height: Math.min(Math.max(6, Math.min(20, rows.count + 4)) * GuiConfig.style.itemHeight
                     + rows.count * GuiConfig.style.itemSpacing,
                     parent ? parent.height - 2 * GuiConfig.style.itemSpacing : 10000)
    onReset: initDefault(extentionType)

    ListModel { id: rows }
    TextMetrics { id: metrics; font.family: GuiConfig.style.itemTextFont; font.pixelSize: GuiConfig.style.itemTextSize }

    function fitWidth() {
        var label = 0, field = 6 * GuiConfig.style.itemHeight
        metrics.text = headerText
        var title = metrics.advanceWidth + 2 * GuiConfig.style.itemHeight
        for (var i = 0; i < rows.count; ++i) {
            var r = rows.get(i)
            metrics.text = r.param
            label = Math.max(label, metrics.advanceWidth)
            var texts = Logic.choices(r.model_string, false)
            for (var t = 0; t < texts.length; ++t) {
                metrics.text = texts[t]
                field = Math.max(field, metrics.advanceWidth + 2 * GuiConfig.style.itemHeight)
            }
        }
        labelWidth = Math.max(label + GuiConfig.style.itemHeight, 4 * GuiConfig.style.itemHeight)
        return Math.max(title, labelWidth + field + 4 * GuiConfig.style.itemSpacing + GuiConfig.style.itemHeight)
    }

    // Sized when shown: the form's width follows its rows, within the window.
    function refit() {
        width = Math.min(Math.max(fitWidth(), 14 * GuiConfig.style.itemHeight),
                         parent ? parent.width - 2 * GuiConfig.style.itemSpacing : 10000)
    }
    onAboutToShow: refit()
    function modelCount() { return rows.count }
    function modelClear() { rows.clear() }

    function load(type, values) {
        var names = KSDb.exec(KSDb.GetKsfdParameters, [type])
        var defaults = KSDb.exec(KSDb.GetKsfdParametersDefaultValues, [type])
        var codes = KSDb.exec(KSDb.GetKsfdParametersTypes, [type])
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
        var title = KSDb.exec(KSDb.GetKsfdTargetName, [extentionType])
        targetSource = Logic.failed(title) ? "" : String(title)
        initDefault(extentionType)
    }

    contentItem: ColumnLayout {
        spacing: GuiConfig.style.itemSpacing
        Label {
            visible: rows.count === 0
            text: qsTr("There are no common module parameters of this kind.")
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize
            color: GuiConfig.style.textColorOfEnabledItem2
        }
        ListView {
            id: list
            objectName: "parameterList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: GuiConfig.style.itemSpacing
            model: rows
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: ModuleParameterRow {
                width: list.width - GuiConfig.style.itemSpacing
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
