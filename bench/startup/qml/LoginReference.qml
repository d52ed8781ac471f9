import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The smallest login form worth comparing with: Qt Quick Controls 2 fields and a button.
Rectangle {
    color: "white"
    ColumnLayout {
        anchors.centerIn: parent
        Label {
            text: "Kestrova manager"
        }
        TextField {
            placeholderText: "User"
            Layout.preferredWidth: 240
        }
        TextField {
            placeholderText: "Password"
            echoMode: TextInput.Password
            Layout.preferredWidth: 240
        }
        ComboBox {
            model: ["localhost"]
            Layout.preferredWidth: 240
        }
        Button {
            text: "Log in"
            Layout.alignment: Qt.AlignRight
        }
    }
}
