import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The one group of fields of a storage property page.
CustomGroup {
    id: root
    property alias headerText: column.headerText
    default property alias fields: column.data
    readonly property alias column: column
    Layout.fillWidth: true
    CustomColumnLayout {
        id: column
    }
}
