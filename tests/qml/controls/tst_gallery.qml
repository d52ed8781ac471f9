import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import customItems 1.0
import dialogs 1.0

// Every control in its states on one page, for the eye, and a load check of every document.
Rectangle {
    id: page
    width: 1500
    height: 1000
    color: GuiConfig.style.backgroundColorOfPage

    Row {
        x: 10
        y: 10
        spacing: 10
        CustomGroup {
            width: 480
            CustomColumnLayout {
                id: form
                headerText: "Inputs"
                CustomTextFieldWithLabel { label: "Name"; text: "backup-01"; Layout.fillWidth: true }
                CustomTextFieldWithLabel { label: "Required"; isRequiredField: true; placeholdertext: "Enter.."; Layout.fillWidth: true }
                CustomTextFieldWithLabel { label: "Password"; isPassword: true; text: "secret"; Layout.fillWidth: true }
                CustomTextFieldWithLabel { label: "Maximum size"; promt: "A translated prompt"; text: "x"; Layout.fillWidth: true }
                CustomTextFieldWithLabel { label: "Disabled"; enabled: false; text: "read only"; Layout.fillWidth: true }
                CustomComboBoxWithLabel { label: "Period"; model: ["Days", "Weeks", "Months"]; Layout.fillWidth: true }
                CustomSpinBoxWithLabel { label: "Threads"; min: 1; max: 10; value: 4; mark: "pcs"; Layout.fillWidth: true }
                CustomSpinBoxWithLabel { label: "Unlimited"; isUnlim: true; Layout.fillWidth: true }
                CustomSizeWithLabel { id: sizeInput; label: "Size"; maxInBytes: Math.pow(2, 50); Layout.fillWidth: true }
                CustomPeriodWithLabel { id: periodInput; label: "Store for"; Layout.fillWidth: true }
                CustomCronValueWithLabel { label: "Minute"; max: 59; value: "*"; Layout.fillWidth: true }
                CustomCronValueWithLabel { label: "Day (bad)"; min: 1; max: 31; value: "0"; Layout.fillWidth: true }
                CustomSwitchWithLabel { label: "Enabled"; checked: true; Layout.fillWidth: true }
                CustomSwitchWithLabel { label: "Disabled switch"; enabled: false; Layout.fillWidth: true }
                CustomLabelWithCheckBox { label: "Check"; checkBoxChecked: true; Layout.fillWidth: true }
                CustomDateTextField { label: "Date"; text: "01.02.2025 10:30"; Layout.fillWidth: true }
                CustomReadonlyParameter { label: "Read only"; text: "a value long enough to be cut with an ellipsis at the end"; Layout.fillWidth: true }
                CustomTextAreaWithLabel { label: "Description"; Layout.fillWidth: true }
            }
        }
        Column {
            spacing: 10
            CustomGroup {
                width: 480
                CronView { width: 440 }
            }
            Row {
                spacing: 10
                TimeSetter { id: timeSetter }
                CustomCalendar { }
                CustomBusyIndicator { running: true; percentOn: true; textPercent: "42%" }
            }
        }
        Column {
            spacing: 10
            width: 480
            Item {
                width: 480
                height: 40
                CustomContextMenuRowLayout {
                    hasDefaultButtonSet: false
                    CustomIconedButtonWithLabel { state: "AddButton" }
                    CustomIconedButtonWithLabel { state: "EditButton" }
                    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: false }
                    CustomIconedGroupButtonWithLabel { state: "ExecuteButton"; contextMenuList: [["Run", imageSource.executeButtonSource, function () {}]] }
                }
            }
            Item {
                width: 300
                height: 40
                CustomContextMenuRowLayout {
                    hasDefaultButtonSet: false
                    CustomIconedButtonWithLabel { state: "AddButton" }
                    CustomIconedButtonWithLabel { state: "EditButton" }
                    CustomIconedButtonWithLabel { state: "DeleteButton" }
                    CustomIconedGroupButtonWithLabel { state: "ExecuteButton" }
                }
            }
            Row {
                spacing: 10
                PageButtons { pageNumber: 0; pageCount: 5 }
                CustomIconedButton { state: "TableSettingsButton" }
                CustomIconedButton { state: "Download" }
                CustomIconedButton { state: "SelectAllButton" }
                CustomIconedButton { state: "CancelAllButton" }
                ThreeDotButton { }
            }
            Row {
                spacing: 10
                DefButton { buttonText: "Default" }
                DefButton { buttonText: "Disabled"; enabled: false }
                CustomIconedButtonWithLabel { state: "Apply" }
                CustomIconedButtonWithLabel { state: "Next" }
            }
            AddBigResourceButton { }
            CustomGridItem { name: "Clients"; image: imageSource.addButtonSource }
            CustomChartView { width: 300; height: 220; title: "Pool"; storageUsedValue: 30; storageFreeValue: 70; valueText: "30%" }
            Row {
                spacing: 10
                ControlTriangle { isHorizontal: true; directedRightOrDown: true; triangleColor: "white" }
                ControlTriangle { directedRightOrDown: true; triangleColor: "white" }
                CustomTabButton { text: "Checked"; checked: true }
                CustomTabButton { text: "Tab" }
            }
        }
    }
    CustomSmallDialog { id: note }
    CustomDialog { id: confirm; execAction: function () {} }
    CustomCalendarDialog { id: picker }

    TestCase {
        name: "Gallery"
        when: windowShown

        // The shared saver draws the window until its layout has settled before it saves.
        function save(item, name) {
            verify(Screenshots.save(item, name), name)
        }
        function test_page() {
            sizeInput.setUnitList(["B", "KiB", "MiB", "GiB", "TiB"])
            sizeInput.setValue(6 * 1024 * 1024 * 1024)
            periodInput.setPeriodList(["Days", "Weeks", "Months", "Years"], ["days", "weeks", "mons", "years"])
            periodInput.setValue("14 days")
            timeSetter.setHours(14)
            timeSetter.setMinutes(30)
            save(page, "controls")
        }
        function test_dialogs() {
            note.show(CustomSmallDialog.Type.Crit, "The command failed", "details line 1\ndetails line 2")
            tryCompare(note, "opened", true)
            save(page.Window.contentItem, "dialog-error")
            note.close()
            tryCompare(note, "visible", false)
            confirm.showDialog("Delete the selected rules?", 1, ["%1", false], "Cascade")
            tryCompare(confirm, "opened", true)
            save(page.Window.contentItem, "dialog-confirm-cascade")
            confirm.close()
            tryCompare(confirm, "visible", false)
            note.show(CustomSmallDialog.Type.Logout, "", "")
            tryCompare(note, "opened", true)
            save(page.Window.contentItem, "dialog-logout")
            note.close()
            tryCompare(note, "visible", false)
            picker.minimumDate = new Date()
            picker.open()
            tryCompare(picker, "opened", true)
            save(page.Window.contentItem, "dialog-picker")
            picker.close()
        }
        function test_loadEveryDocument() {
            var folders = { "customItems": ["Clipboard", "CustomSpacer", "CustomSeparatorOfTableButtons",
                "CustomItemBackground", "CustomItemInputBackground", "CustomImage", "SimpleShader", "NoBackgroundImage",
                "CustomToolTip", "CustomScrollView", "CustomScrollIndicator", "CustomTabBarBackground",
                "CustomTabButtonText", "CustomTabButtonBackground", "CustomGridLayout", "CustomRowLayout",
                "CustomGridHeader", "CustomGroupLabel", "CustomControlsAboveTable", "CustomModelAdapter",
                "ApplyButtonOfPropertyPage", "ApplyButton", "BackButton", "CustomTextFieldWithLabelAbove",
                "CustomTextFieldWithPossibleEntries", "CustomTextArea", "CustomInfoList", "CustomItemLabel",
                "CustomComboBox", "CronTemplate", "TimeSetterTumblerDelegate", "CustomDateComboBox",
                "CustomMonthComboBox", "CustomYearComboBox", "NumberField"],
                "dialogs": ["CustomBigDialog", "TableSettingsDialog"] }
            for (var f in folders) {
                for (var i = 0; i < folders[f].length; ++i) {
                    var c = Qt.createComponent("qrc:/common_gui/qml/" + f + "/" + folders[f][i] + ".qml")
                    compare(c.status, Component.Ready, folders[f][i] + " " + c.errorString())
                    var o = createTemporaryObject(c, page)
                    verify(o !== null, folders[f][i])
                }
            }
        }
    }
}
