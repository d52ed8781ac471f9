import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A schedule's transfer buffer: its size in one of the catalogue's size units (`units`), within the
// server's limits, starting at its default.
CustomSizeWithLabel {
    property var units: []
    label: qsTranslate("RuleSettingsGroup", "Transfer buffer size")
    defaultIndex: 2
    minInBytes: Utils.transferBufferSizeLimits()[0]
    maxInBytes: Utils.transferBufferSizeLimits()[1]
    Layout.fillWidth: true
    Component.onCompleted: {
        setUnitList(units, units)
        setDefaultIndex()
        setValue(Utils.defaultTransferBufferSize())
    }
}
