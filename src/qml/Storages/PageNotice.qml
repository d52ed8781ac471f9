import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A notice that holds while a state lasts (service mode off, a figure that cannot be trusted):
// one line above the page's tables instead of a dialog on every visit.
EmptyStateText {
    Layout.fillWidth: true
    horizontalAlignment: Text.AlignLeft
    // The notices' own texts break their line for a dialog; on the page they run on.
    property string notice: ""
    text: notice.replace(/\s*\n\s*/g, " ")
}
