import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."
import "../CatalogueNames.js" as CatalogueNames

// The per-user settings of this workstation; written back only on Apply.
PropertyPage {
    id: root
    pageName: "Local configuration"
    onApplyClicked: root.apply()
    readonly property alias themeBox: themeBox
    readonly property alias langBox: langBox
    readonly property alias experimentalSwitch: experimentalSwitch
    readonly property alias hintsSwitch: hintsSwitch
    readonly property alias oldMenuSwitch: oldMenuSwitch
    readonly property alias authTypeBox: authTypeBox
    readonly property alias exitSwitch: exitSwitch
    readonly property alias sslBox: sslBox
    readonly property alias recordsBox: recordsBox
    readonly property alias periodBox: periodBox
    readonly property alias logsBox: logsBox
    readonly property var languages: ["En", "Ru"]
    readonly property var sslModes: ["disable", "allow", "prefer", "require", "verify-ca", "verify-full"]

    // Every value is read before the first is stored: storing the language retranslates the whole
    // page, which would put the fields back to the stored values before the rest were stored.
    function apply() {
        applyButtonItem.forceActiveFocus()
        var chosen = {
            theme: themeBox.currentText, lang: langBox.currentText, logsLevel: logsBox.getCurrentIndex(),
            experimental: experimentalSwitch.checked, hints: hintsSwitch.checked, oldMenu: oldMenuSwitch.checked,
            msAdByDefault: authTypeBox.getCurrentIndex() === 1, exitWithoutConfirmation: exitSwitch.checked,
            ssl: sslBox.currentText, records: recordsBox.getValue(), period: periodBox.getValue()
        }
        GuiConfig.setTheme(chosen.theme)
        GuiConfig.setLang(chosen.lang)
        GuiConfig.setLogsLevel(chosen.logsLevel)
        GuiConfig.setExperimentalLogic(chosen.experimental)
        GuiConfig.setInfoHints(chosen.hints)
        GuiConfig.setOldMenu(chosen.oldMenu)
        GuiConfig.setUseMsAdAuthByDefault(chosen.msAdByDefault)
        GuiConfig.setExitWithoutConfirmation(chosen.exitWithoutConfirmation)
        GuiConfig.setSSLMode(chosen.ssl)
        GuiConfig.setRecordsPerPage(chosen.records)
        GuiConfig.setUpdateTablePeriod(chosen.period)
        GuiConfig.saveMain()
        closed()
    }

    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("User interface")
            CustomComboBoxWithLabel {
                Layout.fillWidth: true
                id: themeBox
                label: qsTr("Theme")
                // Names shown, file names stored.
                model: CatalogueNames.settingNames("theme", GuiConfig.themesList())
                untranslatedModel: GuiConfig.themesList()
                Component.onCompleted: setCurrentText(GuiConfig.theme())
            }
            CustomComboBoxWithLabel {
                Layout.fillWidth: true
                id: langBox
                label: qsTr("Language ")
                model: CatalogueNames.settingNames("language", root.languages)
                untranslatedModel: root.languages
                Component.onCompleted: setCurrentText(GuiConfig.lang())
            }
            CustomSwitchWithLabel {
                id: experimentalSwitch
                label: qsTr("Experimental mode")
                // The switches read their values once, as the boxes do: a binding would be read
                // again on every retranslation and drop the user's choice.
                Component.onCompleted: checked = GuiConfig.experimentalLogic()
                onToggled: if (checked && typeof window !== "undefined") window.showExperimentalModeInfo()
            }
            CustomSwitchWithLabel {
                id: hintsSwitch
                label: qsTr("Show info hints")
                Component.onCompleted: checked = GuiConfig.infoHints()
            }
            CustomSwitchWithLabel {
                id: oldMenuSwitch
                label: qsTr("Use outdated main menu")
                Component.onCompleted: checked = GuiConfig.oldMenu()
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("Authentication")
            CustomComboBoxWithLabel {
                Layout.fillWidth: true
                id: authTypeBox
                visible: GuiConfig.isUsedMsAd()
                label: qsTr("Default authentification type")
                promt: "#defaultAuthentificationTypeCombobox"
                model: ["Kestrova DB", qsTr("Domain controller")]
                Component.onCompleted: setCurrentIndex(GuiConfig.getUseMsAdAuthByDefault() ? 1 : 0)
            }
            CustomSwitchWithLabel {
                id: exitSwitch
                label: qsTr("Exit without confirmaiton")
                Component.onCompleted: checked = GuiConfig.exitWithoutConfirmation()
            }
            CustomComboBoxWithLabel {
                Layout.fillWidth: true
                id: sslBox
                label: qsTr("SSL connection mode with PostgreSQL: ")
                promt: "#ssl_mode"
                model: CatalogueNames.settingNames("ssl", root.sslModes)
                untranslatedModel: root.sslModes
                Component.onCompleted: setCurrentText(GuiConfig.getSSLMode())
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("Table browsing")
            CustomSpinBoxWithLabel {
                Layout.fillWidth: true
                id: recordsBox
                label: qsTr("Records per page")
                promt: "#recordsPerPage"
                min: 1
                max: 100000
                Component.onCompleted: setValue(GuiConfig.recordsPerPage())
            }
            CustomSpinBoxWithLabel {
                Layout.fillWidth: true
                id: periodBox
                label: qsTr("Page update period")
                promt: "#updateTablePeriod"
                mark: qsTr("Seconds", "", value)
                min: 1
                max: 999999
                Component.onCompleted: setValue(GuiConfig.updateTablePeriod())
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("Project settings")
            CustomComboBoxWithLabel {
                Layout.fillWidth: true
                id: logsBox
                label: qsTr("Logs level")
                promt: "#logsLevelPromt"
                model: [qsTr("No logging"), qsTr("Level ") + 1, qsTr("Level ") + 2, qsTr("Level ") + 3,
                        qsTr("Level ") + 4, qsTr("Level ") + 5]
                Component.onCompleted: setCurrentIndex(GuiConfig.getLogsLevel())
            }
        }
    }
}
