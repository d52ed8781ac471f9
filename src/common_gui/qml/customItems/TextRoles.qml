pragma Singleton
import QtQuick 2.15

// The kinds of text the theme draws, each a family and a size taken from the theme's item text:
// a theme with larger text enlarges every kind alike. ThemedText draws the body; a text of
// another kind names its role here rather than a size of its own.
QtObject {
    readonly property string family: GuiConfig.style.itemTextFont
    // A log whose columns line up.
    readonly property string monoFamily: "DejaVu Sans Mono"
    // The login screen's face, the platform's own where it is missing.
    readonly property string loginFamily: GuiConfig.style.installedFamily("Roboto")
    // The lettering set into the product logo.
    readonly property string logoFamily: "DejaVu Sans"

    readonly property real body: GuiConfig.style.itemTextSize
    // A note under a field, a page counter, a sort mark.
    readonly property real small: GuiConfig.style.itemTextSize - 2
    // A busy indicator's share done.
    readonly property real progress: GuiConfig.style.itemTextSize - 1
    // Names under figures and in legends, the status line.
    readonly property real caption: 0.9 * GuiConfig.style.itemTextSize
    // A chart axis's figures, and those of a small chart among many.
    readonly property real axis: 0.8 * GuiConfig.style.itemTextSize
    readonly property real denseAxis: 0.7 * GuiConfig.style.itemTextSize
    // The name above a value in the header.
    readonly property real label: GuiConfig.style.itemTextSize * 6 / 7
    // The version and build lines.
    readonly property real footnote: 0.75 * GuiConfig.style.itemTextSize
    // The rail's entries.
    readonly property real menu: GuiConfig.style.menuButtonTextSize
    // A block's or a tile's heading.
    readonly property real heading: GuiConfig.style.itemTextSize + 4
    // The hint panel's title.
    readonly property real panelTitle: 1.25 * GuiConfig.style.itemTextSize
    // A total inside a chart's ring, and a figure standing alone.
    readonly property real ringFigure: 1.4 * GuiConfig.style.itemTextSize
    readonly property real figure: 1.8 * GuiConfig.style.itemTextSize
    // A message dialog's title, a group of tiles' title.
    readonly property real dialogTitle: GuiConfig.style.itemTextSize + 8
    readonly property real groupTitle: GuiConfig.style.itemTextSize + 10
    // The login screen: its fields' names, and the product's name above them.
    readonly property real login: 16
    readonly property real loginTitle: 24
}
