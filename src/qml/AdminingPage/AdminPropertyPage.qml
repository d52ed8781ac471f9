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
    readonly property alias refusalLine: refusal
    property string headerText: qsTr("Properties")
    refusalContext: "AdminPagesLogic"
    function allowed(command) { return KSDb.checkUsersPermissions(command) }
    // A greyed Apply says why. Most pages here grey it only for the role's right to the command;
    // a page that greys it for other reasons too says which part is the role's.
    property bool roleRefuses: !applyEnabled
    property string refusalText: qsTr("Your role does not allow saving changes on this page.")
    // What the user should know before saving, above the fields; none when empty.
    property string notice: ""
    PageNotice {
        objectName: "pageNotice"
        visible: page.notice !== ""
        notice: page.notice
    }
    PageNotice {
        id: refusal
        objectName: "roleRefusal"
        visible: page.hasApply && page.roleRefuses
        notice: page.refusalText
    }
    // A page whose block also holds buttons to other pages greys its own fields instead: the
    // pages they open are the role's to see.
    property bool refusalGreysBlock: true
    CustomGroup {
        Layout.fillWidth: true
        // What the role may not save it may not change either: the fields read, greyed.
        enabled: !(page.refusalGreysBlock && refusal.visible)
        CustomColumnLayout {
            id: form
            headerText: page.headerText
        }
    }
}
