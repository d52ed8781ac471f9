import QtQuick 2.15
import ".."

// The bare stack that the shell loads when a menu entry opens a single page.
CustomStackView {
    readonly property string pageName: "MenuStackView"
}
