import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0

// Makes a user a maintainer of a media server; the pair is checked first, as a user may hold several.
AdminPropertyPage {
    id: page
    pageName: "Maintainers properties"
    title: qsTr("Maintainer properties")
    property var storedNames: []
    applyEnabled: allowed(KSDb.AddToMaintainers)

    function set(args) {
        if (storedNames.length === 0) {
            Notifier.showWarning(qsTr("No available users. View is closed."), "", [])
            closed()
        } else if (secondField.model.length === 0) {
            Notifier.showWarning(qsTr("No available media servers. View is closed."), "", [])
            closed()
        }
    }
    function apply() {
        var i = userField.getCurrentIndex()
        var second = secondField.currentText
        if (i < 0 || second === "") {
            Notifier.showWarning(qsTr("User name or media server's name fields can't be empty!"), "", [])
            return
        }
        var check = commands.run(KSDb.CheckMaintainer, [storedNames[i], second])
        if (!check.ok)
            return
        if (check.value === true) {
            Notifier.showWarning(qsTr("This user for such media_server is in maintainers list already!"), "", [])
            return
        }
        if (commands.run(KSDb.AddToMaintainers, [storedNames[i], second]).ok)
            closed()
    }
    onApplyClicked: apply()

    Component.onCompleted: {
        storedNames = commands.lookUp("SELECT username FROM users WHERE users.id>1", "username")
        userField.setModel(Authorizer.makeDomainUserNames(storedNames))
        secondField.setModel(commands.lookUp("SELECT hostname FROM media_servers", "hostname"))
    }

    CustomComboBoxWithLabel {
        id: secondField
        Layout.fillWidth: true
        label: qsTr("Media server: ")
    }
    CustomComboBoxWithLabel {
        id: userField
        Layout.fillWidth: true
        label: qsTr("User name: ")
    }
}
