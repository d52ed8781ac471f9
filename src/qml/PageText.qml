import QtQuick 2.15
import customItems 1.0

// A text of a page in the theme's font, size and colour.
ThemedText {
    color: GuiConfig.style.textColorOfEnabledItem2
}
