import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."
import SpecialConditionModuleEnum 1.0
import "ModuleSettingsLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/TimeLogic.js" as TimeLogic

// One parameter of a settings dialog: the control its type asks for, writing every change back.
Item {
    id: root
    property string param: ""
    property string value: ""
    property int type: Logic.STRING
    property string modelString: ""
    property string hint: ""
    property bool restoreMode: false
    // The module's display name: some modules sort their list choices their own way.
    property string moduleName: ""
    property real labelWidth: 8 * GuiConfig.style.itemHeight
    property real minValue: -9999999
    property real maxValue: 9999999
    signal edited(string value)

    implicitHeight: loader.item ? loader.item.implicitHeight : GuiConfig.style.itemHeight
    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    height: type === Logic.TEXT ? 4 * GuiConfig.style.itemHeight + GuiConfig.style.itemSpacing
          : type === Logic.TIME ? 2 * GuiConfig.style.itemHeight + GuiConfig.style.itemSpacing
          : GuiConfig.style.itemHeight

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: {
            switch (root.type) {
            case Logic.BOOL: return boolControl
            case Logic.INT: case Logic.UINT: return intControl
            case Logic.ARRAY: case Logic.INT_ARRAY: return listControl
            case Logic.TEXT: return textControl
            case Logic.TIME: return timeControl
            case Logic.TIMESTAMP: return timestampControl
            default: return stringControl
            }
        }
    }

    Component {
        id: boolControl
        CustomSwitchWithLabel {
            label: root.param
            promt: root.hint
            checked: root.value === "true"
            onCheckedChanged: root.edited(checked ? "true" : "false")
            Component.onCompleted: root.edited(checked ? "true" : "false")
        }
    }
    Component {
        id: intControl
        CustomSpinBoxWithLabel {
            label: root.param
            promt: root.hint
            labelWidth: root.labelWidth
            min: root.type === Logic.UINT ? Math.max(0, root.minValue) : root.minValue
            max: root.maxValue
            property bool ready: false
            // The stored number, kept within the row's range; only then do changes count as edits.
            Component.onCompleted: {
                var n = Number(root.value)
                forceValue(Math.min(Math.max(isNaN(n) ? 0 : n, min), max))
                ready = true
                root.edited(String(value))
            }
            onValueChanged: if (ready) root.edited(String(value))
        }
    }
    Component {
        id: stringControl
        CustomTextFieldWithLabel {
            label: root.param
            promt: root.hint
            labelWidth: root.labelWidth
            Component.onCompleted: {
                setText(root.value)
                root.edited(text.trim())
            }
            onChanged: root.edited(text.trim())
            textField.onTextChanged: root.edited(text.trim())
        }
    }
    Component {
        id: listControl
        CustomComboBoxWithLabel {
            label: root.param
            promt: root.hint
            labelWidth: root.labelWidth
            specialModuleSorting: root.type === Logic.ARRAY
                                  && Utils.moduleInSpecialList(root.moduleName, SpecialConditionModuleType.RestoreParametersSorting)
            Component.onCompleted: {
                setModel(Logic.choices(root.modelString, root.restoreMode))
                if (!root.restoreMode)
                    setCurrentText(root.value)
                root.edited(currentText)
            }
            onSelected: root.edited(text)
        }
    }
    Component {
        id: textControl
        CustomTextAreaWithLabel {
            label: root.param
            promt: root.hint
            labelWidth: root.labelWidth
            Component.onCompleted: setText(root.value)
            onChanged: root.edited(text)
        }
    }
    Component {
        id: timeControl
        Column {
            spacing: GuiConfig.style.itemSpacing
            CustomSwitchWithLabel {
                id: manual
                label: qsTr("Recovery time manual setting")
                promt: root.hint
                checked: false
                onCheckedChanged: root.edited(checked ? date.text : "")
            }
            CalendarField {
                id: date
                width: parent.width
                label: root.param
                labelWidth: root.labelWidth
                enabled: manual.checked
                forPast: true
                onChosen: {
                    value = picked
                    if (manual.checked)
                        root.edited(text)
                }
            }
            Component.onCompleted: root.edited("")
        }
    }
    Component {
        id: timestampControl
        CalendarField {
            label: root.param
            labelWidth: root.labelWidth
            value: TimeLogic.parseDateTime(root.value)
            forPast: true
            onChosen: {
                value = picked
                root.edited(text)
            }
        }
    }
}
