import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qml/ExportImport"
import "qrc:/qml/Secrets"
import "qrc:/qml/ReportsPage"

// The window-sized item of an export, secret or report page document: the run's tag, client and
// rule, the errors and warnings shown, the pages opened, and the pages the documents open (each
// at the item's size).
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    readonly property string tag: "ep" + Catalogue.pid
    readonly property string sep: ":PWD_SEPARATE:"
    property int clientId: 0
    property int ruleId: 0
    property var errors: []
    property var warnings: []
    property var lastList: null
    property var pages: []

    Connections {
        target: Notifier
        function onHasError(msg, details) { harness.errors = harness.errors.concat([msg + " " + details]) }
        function onHasWarning(msg, details) { harness.warnings = harness.warnings.concat([msg + " " + details]) }
    }

    readonly property Component systemComp: Component {
        EISystemProperties { width: harness.width; height: harness.height }
    }
    readonly property Component systemListComp: Component {
        EISystemTableView { width: harness.width; height: harness.height }
    }
    readonly property Component exportComp: Component {
        ExportRuleProperties { width: harness.width; height: harness.height }
    }
    readonly property Component exportListComp: Component {
        ExportRulesTableView { width: harness.width; height: harness.height }
    }
    readonly property Component importComp: Component {
        ImportRuleProperties { width: harness.width; height: harness.height }
    }
    readonly property Component importListComp: Component {
        ImportRulesTableView { width: harness.width; height: harness.height }
    }
    readonly property Component taskListComp: Component {
        EITaskTableView { width: harness.width; height: harness.height }
    }
    readonly property Component taskComp: Component {
        CreateExportTask { width: harness.width; height: harness.height }
    }
    readonly property Component storageComp: Component {
        SecretStorageProperties { width: harness.width; height: harness.height }
    }
    readonly property Component storageListComp: Component {
        SecretStoragesTableView { width: harness.width; height: harness.height }
    }
    readonly property Component methodComp: Component {
        SecretMethodProperties { width: harness.width; height: harness.height }
    }
    readonly property Component methodListComp: Component {
        SecretMethodsTableView { width: harness.width; height: harness.height }
    }
    readonly property Component linkComp: Component {
        UserAccessToSecretsProperties { width: harness.width; height: harness.height }
    }
    readonly property Component linkListComp: Component {
        UserAccessToSecretsTableView { width: harness.width; height: harness.height }
    }
    readonly property Component reportComp: Component {
        ReportProperties { width: harness.width; height: harness.height }
    }
    readonly property Component reportListComp: Component {
        ReportsTableView { width: harness.width; height: harness.height }
    }
    readonly property Component reportObjectsComp: Component {
        ReportObjectsTableView { width: harness.width; height: harness.height }
    }
}
