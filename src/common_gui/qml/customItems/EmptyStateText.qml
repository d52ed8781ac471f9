import QtQuick 2.15

// The one line that stands in for a table, chart or card with nothing to show.
ThemedText {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    // The page's own text colour: the disabled grey all but vanishes on the page in both themes.
    color: GuiConfig.style.textColorOfEnabledItem2
}
