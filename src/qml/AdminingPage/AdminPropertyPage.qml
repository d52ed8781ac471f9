import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."
import "AdminPagesLogic.js" as Logic

// A property page of the administration: one block of labelled fields in the common frame, and
// the command seam. A refused or failed apply keeps the page and everything typed in it.
EditorPage {
    id: page
    default property alias fields: form.data
    property alias form: form
    property string headerText: qsTr("Properties")
    refusalContext: "AdminPagesLogic"
    function allowed(command) { return KSDb.checkUsersPermissions(command) }
    // Most pages here grey Apply only for the role's right to the command.
    roleRefuses: !applyEnabled
    // What the user should know before saving, above the fields; none when empty.
    property string notice: ""
    PageNotice {
        objectName: "pageNotice"
        visible: page.notice !== ""
        notice: page.notice
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: form
            headerText: page.headerText
        }
    }
}
