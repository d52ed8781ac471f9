import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."
import "AdminPagesLogic.js" as Logic

// A property page of the administration: one block of labelled fields centred at the top, the
// Apply button in the title bar, and the command seam. A refused or failed apply keeps the page
// and everything typed in it.
CustomPageInStackView {
    id: page
    default property alias fields: form.data
    property alias form: form
    property alias applyButtonItem: apply
    property string headerText: qsTr("Properties")
    property bool applyEnabled: true
    property bool hasApply: true
    // Runs a catalogue command; a test may wrap it to see the arguments.
    property var exec: function (command, args) { return KSDb.exec(command, args) }
    signal applyClicked()

    function run(command, args) {
        try {
            return { ok: true, value: page.exec(command, args) }
        } catch (e) {
            console.log(page.pageName + ": command", command, "failed:", e)
            return { ok: false }
        }
    }
    function allowed(command) { return KSDb.checkUsersPermissions(command) }
    // Shows a refusal of the page logic ([text, arguments...]); true when there was one.
    function refused(r) {
        if (!r)
            return false
        var text = qsTranslate("AdminPagesLogic", r[0])
        for (var i = 1; i < r.length; ++i)
            text = text.arg(r[i])
        Notifier.showWarning(text, "", [])
        return true
    }
    // The values of one column of an SQL look-up; the resource goes at once.
    function lookUp(query, column) {
        var res = ResourceContainer.createSqlQueryResource(query)
        if (!res)
            return []
        var values = res.get([column])
        ResourceContainer.remove(res.id())
        return values.length === 1 && values[0] === "Error" ? [] : values
    }
    function lookUpValue(query, column) {
        var res = ResourceContainer.createSqlQueryResource(query)
        if (!res)
            return undefined
        var value = res.get(column)
        ResourceContainer.remove(res.id())
        return value
    }

    ApplyButtonOfPropertyPage {
        id: apply
        visible: page.hasApply
        enabled: page.applyEnabled
        onClicked: page.applyClicked()
    }
    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true
        ScrollBar.vertical.policy: ScrollBar.AsNeeded
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        CustomGroup {
            id: block
            x: Math.max(GuiConfig.itemSpacing(), (scroll.availableWidth - width) / 2)
            y: GuiConfig.itemSpacing()
            width: Math.min(scroll.availableWidth - 2 * GuiConfig.itemSpacing(), 18 * GuiConfig.itemHeight())
            CustomColumnLayout {
                id: form
                width: parent.width
                headerText: page.headerText
            }
        }
    }
}
