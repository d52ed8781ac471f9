import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import ".."
import "../AdminingPage"
import "LogsLogic.js" as Logic

// The logs section: tiles of the journals, the logging settings and the report targets.
CustomStackView {
    id: hub
    property var loadParams: []

    PageSources { id: pageSources }
    Component {
        id: rootPage
        TileHubPage {
            id: page
            pageName: "Logs"
            readonly property bool auditExists: commands.lookUpValue(Logic.auditExistsQuery, "exists") === true
            groups: Logic.logGroups({
                perm: function (mask) { return Authorizer.checkUserPermission(mask) },
                experimental: GuiConfig.experimentalLogic(),
                purgeAllowed: KSDb.checkUsersPermissions(KSDb.DeleteLogsOlderThan, ""),
                superUser: Authorizer.isSuperUser(),
                developer: GuiConfig.isDeveloperMode(),
                auditExists: page.auditExists
            })
        }
    }
    Component.onCompleted: push(rootPage, qsTr("Logs"), loadParams)
}
